#include "invoicing/rules/Booking.h"

#include "invoicing/rules/Runs.h"

namespace bx {
namespace {

[[noreturn]] void refuse(const Row& invoice, const QString& reason) {
    throw Error(QString("De factuur met Volg Nr %1 kan niet worden geboekt: %2")
                    .arg(invoice["Factuurnummer"].toString(), reason));
}

LedgerLine credit(const Value& account, const Value& amount) {
    return {account.toInt(), amount.toDecimal().rounded(2, Rounding::HalfEven), DCteken::Credit};
}

struct Revenue {
    std::vector<LedgerLine> lines;
    size_t roundingLine = 0;  ///< the highest account with VAT on it, or else the highest
};

Revenue revenueOf(Database& db, const Row& invoice) {
    const RowSet accounts =
        db.select("SELECT fpgOmzetRekening, sum(d.Tarief * d.Aantal) AS net, max(ifnull(Percentage, 0) <> 0) AS taxed "
                  "FROM Tbl_FactuurDetail d JOIN Tbl_FinProducten p ON p.Productcode = d.Productcode "
                  "JOIN Tbl_FinProductGroep ON fpgCode = fpProductgroep LEFT JOIN Tbl_BTW ON Soort = fadBTWcode "
                  "WHERE factuurnummerD = ? GROUP BY fpgOmzetRekening ORDER BY fpgOmzetRekening",
                  invoice["Factuurnummer"]);
    if (accounts.isEmpty()) refuse(invoice, "er is geen regel met een product uit een productgroep");

    Revenue revenue{.roundingLine = static_cast<size_t>(accounts.size() - 1)};
    for (const Row& account : accounts) {
        if (account["fpgOmzetRekening"].toInt() == 0) refuse(invoice, "een productgroep heeft geen omzetrekening");
        if (account["taxed"].toBool()) revenue.roundingLine = revenue.lines.size();
        revenue.lines.push_back(credit(account["fpgOmzetRekening"], account["net"]));
    }
    return revenue;
}

std::vector<LedgerLine> vatOf(Database& db, const Row& invoice) {
    std::vector<LedgerLine> lines;
    for (const QString pair : {"0", "1"}) {
        const Value& amount = invoice["facBTWbedrag" + pair];
        if (amount.toDecimal().isZero()) continue;
        const Value& code = invoice["facBTWcode" + pair];
        const Value account = db.scalar("SELECT btwGrootboekTeBet FROM Tbl_BTW WHERE Soort = ?", code);
        if (account.toInt() == 0) refuse(invoice, "BTW code '" + code.toString() + "' heeft geen grootboekrekening");
        lines.push_back(credit(account, amount));
    }
    return lines;
}

/// Returns the difference that is left.
Decimal bookInvoice(Context& context, const Transaction& transaction, const Row& invoice, const Journal& journal,
                    const QString& remark) {
    const QDate date = invoice["Datum"].toDate();
    if (!date.isValid()) refuse(invoice, "de factuurdatum ontbreekt");
    const Decimal total = invoice["TotaalBedrag"].toDecimal().rounded(2, Rounding::HalfEven);
    const Revenue revenue = revenueOf(context.gcnMain, invoice);

    std::vector<LedgerLine> lines{{journal.account, total, DCteken::Debit}};
    std::ranges::copy(revenue.lines, std::back_inserter(lines));
    std::ranges::copy(vatOf(context.gcnMain, invoice), std::back_inserter(lines));

    Decimal difference;
    for (const LedgerLine& line : lines) difference += net(line.amount, line.sign);
    if (difference.abs() <= 0.02_dec) lines[1 + revenue.roundingLine].amount += std::exchange(difference, 0);

    PostEntry(context.gcnMain, transaction,
              {.journal = journal.number,
               .postedOn = context.today(),
               .bookedOn = date,
               .period = date.month(),
               .document = "",
               .remark = remark,
               .branch = invoice["Filiaal"],
               .invoice = invoice["FactuurnummerGen"].toLong(),
               .amount = total,
               .sign = DCteken::Debit,
               .lines = lines});
    return difference;
}

}  // namespace

UnbalancedInvoices SubBookRun(Context& context, RunNr run, const Journal& journal, const QString& remark) {
    Database& db = context.gcnMain;
    Transaction transaction(db);
    UnbalancedInvoices unbalanced;
    for (const Row& invoice : invoicesOfRun(db, run)) {
        const Decimal difference = bookInvoice(context, transaction, invoice, journal, remark);
        if (!difference.isZero()) unbalanced.push_back({invoice["FactuurnummerGen"].toLong(), difference});
    }
    transaction.commit();
    return unbalanced;
}

}  // namespace bx
