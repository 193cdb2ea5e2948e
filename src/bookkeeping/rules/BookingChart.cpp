#include "bookkeeping/rules/BookingChart.h"

#include "core/rules/MasterTables.h"

namespace bx {
namespace {

enum class Among { All, Standard };

/// The lowest account whose number begins with that digit, in a chart of three or of four digits.
AccountNr firstOfSeries(const RowSet& accounts, int digit, Among among) {
    const bool fourDigits =
        !accounts.isEmpty() && accounts[accounts.size() - 1]["RekeningNummer"].toString().size() == 4;
    const int size = fourDigits ? 1000 : 100;
    for (const Row& account : accounts) {
        const AccountNr number = account["RekeningNummer"].toInt();
        if (number / size == digit && (among == Among::All || account["standaard"].toBool())) return number;
    }
    throw InputError(QString("Er is geen actuele %1 van %2 tot en met %3. Vul het rekeningschema aan bij Onderhoud")
                         .arg(among == Among::All ? "rekening" : "standaardrekening")
                         .arg(digit * size)
                         .arg((digit + 1) * size - 1));
}

}  // namespace

BookingChart BookingChart::read(Context& context) {
    Database& db = context.gcnMain;
    BookingChart chart;
    chart.accounts = currentAccounts(db);
    chart.accounts.addColumn("Post");
    for (Row& account : chart.accounts) {
        account.set("Post",
                    QString(account["RekeningNummer"].toString() + " - " + account["OmschrijvingPost"].toString()));
    }
    chart.cash = firstOfSeries(chart.accounts, 1, Among::All);
    chart.costs = firstOfSeries(chart.accounts, 4, Among::Standard);
    chart.revenue = firstOfSeries(chart.accounts, 8, Among::Standard);

    const auto sales = GetJournal(db, DagboekType::Sales);
    if (!sales) throw InputError("Er is geen actueel verkoopdagboek. Vul de dagboeken aan bij Onderhoud");
    chart.debtors = sales->account;

    chart.vatCodes = currentVatCodes(db);
    if (const Row* code = chart.vatCodes.find("Soort", context.gstrDefaultBTWSoort))
        chart.defaultVat = toVatCode(*code);
    if (const Row* code = chart.vatCodes.find("Percentage", 0)) chart.zeroVat = toVatCode(*code);
    return chart;
}

AccountNr BookingChart::defaultContra(SoortBoek kind) const {
    switch (kind) {
        case SoortBoek::InvoicePayment: return debtors;
        case SoortBoek::Expense: return costs;
        case SoortBoek::Receipt: return revenue;
        case SoortBoek::Transfer: return cash;
        case SoortBoek::Memorial: break;
    }
    return 0;
}

QString BookingChart::accountText(AccountNr account) const {
    const Row* found = accounts.find("RekeningNummer", account);
    return found ? (*found)["Post"].toString() : QString::number(account);
}

QString journalText(const Journal& journal) {
    return QString::number(journal.number) + " - " + journal.name;
}

}  // namespace bx
