#include "bookkeeping/rules/Staging.h"

namespace bx {
namespace {

/// The columns of one of a line's five amounts, and its name in a failure message.
struct AmountColumns {
    const char* account;
    const char* amount;
    const char* sign;
    const char* name;
};
constexpr std::array Amounts{
    AmountColumns{"Rek0", "Bedrag0", "tfbDC0", "REK0"}, AmountColumns{"Rek1", "Bedrag1", "tfbDC1", "REK1"},
    AmountColumns{"Rek2", "Bedrag2", "tfbDC2", "REK2"}, AmountColumns{"BTWrek1", "BTWbedrag1", "tfbDC_BTW1", "BTW1"},
    AmountColumns{"BTWrek2", "BTWbedrag2", "tfbDC_BTW2", "BTW2"}};

BookingLine toLine(const Row& row, const RowSet& vatCodes) {
    const auto amount = [&](int index) {
        const AmountColumns& columns = Amounts.at(index);
        return LedgerLine{row[columns.account].toInt(), row[columns.amount].toDecimal(),
                          row[columns.sign].toCode<DCteken>()};
    };
    const auto code = [&](const Value& name) {
        const Row* found = vatCodes.find("Soort", name);
        return found ? toVatCode(*found) : VatCode{name.toString()};
    };
    return {.key = row["Volgnummer"].toInt(),
            .journal = row["tfbDagboek"].toInt(),
            .date = row["Datum"].toDate(),
            .period = row["tbfPeriode"].toInt(),
            .document = row["Boekstuknummer"].toString(),
            .branch = row["FiliaalBk"].toString(),
            .remark = row["OpmerkingBk"].toString(),
            .kind = row["InboekStatus"].toCode<SoortBoek>(),
            .settlement = row["AfbCode"].toCode<AfboekSoort>(),
            .invoice = {row["Factuurnummer"].toLong(), row["ClientNr"].toInt(), row["Naam"].toString(),
                        row["adres"].toString(), row["plaats"].toString(), row["Client"].toString(),
                        row["factuurbedrag"].toDecimal()},
            .own = amount(0),
            .contra = amount(1),
            .difference = amount(2),
            .vat = {VatLine{amount(3), code(row["BTW1Code"])}, VatLine{amount(4), code(row["BTW2Code"])}}};
}

Fields toFields(const BookingLine& line) {
    Fields fields{{"tfbDagboek", line.journal},
                  {"Datum", line.date},
                  {"tbfPeriode", line.period},
                  {"Boekstuknummer", nullIfEmpty(line.document)},
                  {"FiliaalBk", nullIfEmpty(line.branch)},
                  {"OpmerkingBk", nullIfEmpty(line.remark)},
                  {"InboekStatus", line.kind},
                  {"AfbCode", line.settlement},
                  {"Factuurnummer", line.invoice.number},
                  {"ClientNr", line.invoice.relation},
                  {"Naam", nullIfEmpty(line.invoice.name)},
                  {"adres", nullIfEmpty(line.invoice.street)},
                  {"plaats", nullIfEmpty(line.invoice.town)},
                  {"Client", nullIfEmpty(line.invoice.client)},
                  {"factuurbedrag", line.invoice.open},
                  {"Verschil", line.invoiceDifference()},
                  {"BTW1Code", nullIfEmpty(line.vat[0].code.name)},
                  {"BTW2Code", nullIfEmpty(line.vat[1].code.name)}};
    for (size_t index = 0; const LedgerLine& amount : line.amounts()) {
        const AmountColumns& columns = Amounts.at(index++);
        fields.push_back({columns.account, amount.account});
        fields.push_back({columns.amount, amount.amount});
        fields.push_back({columns.sign, amount.sign});
    }
    return fields;
}

/// `step` follows the work, so that a failure can be placed.
void postLine(Database& db, const Transaction& run, QDate today, const BookingLine& line, int number, QString& step) {
    JournalEntry entry{.journal = line.journal,
                       .postedOn = today,
                       .bookedOn = line.date,
                       .period = line.period,
                       .document = nullIfEmpty(line.document),
                       .remark = nullIfEmpty(line.remark),
                       .branch = nullIfEmpty(line.branch),
                       .invoice = line.invoice.number,
                       .settlement = static_cast<int>(line.settlement),
                       .amount = line.own.amount,
                       .sign = line.own.sign};
    QStringList names;
    for (size_t index = 0; const LedgerLine& amount : line.amounts()) {
        if (index == 0 || !net(amount.amount, amount.sign).isZero()) {
            entry.lines.push_back(amount);
            names << Amounts.at(index).name;
        }
        ++index;
    }
    step = "Stap 1: update dagboek";
    PostEntry(db, run, entry, [&](int position) {
        step = QString("Stap 2: Journaalposten %1. Regel: %2").arg(names[position]).arg(number);
    });
}

void registerPayment(Database& db, const BookingLine& line) {
    db.execute("UPDATE Tbl_FactuurKop SET facBetaaldBedrag = round(facBetaaldBedrag + ?, 4) WHERE FactuurnummerGen = ?",
               Values{line.own.amount, line.invoice.number});
    if (line.settlement == AfboekSoort::LeftOpen) return;
    db.execute("UPDATE Tbl_FactuurKop SET Statusnr = ?, DatumAanmaning = ? WHERE FactuurnummerGen = ?",
               Values{InvoiceStatus::Closed, line.date, line.invoice.number});
}

}  // namespace

void StageLine(Database& db, const SingleLine& single) {
    StageBooking(db, {.journal = single.journal,
                      .date = single.date,
                      .period = single.period,
                      .document = single.document,
                      .branch = single.branch,
                      .remark = single.remark,
                      .kind = SoortBoek::Memorial,
                      .own = {single.account, single.amount, single.sign}});
}

int StageBooking(Database& db, const BookingLine& line) {
    if (line.key == 0) return db.insert("Tmp_FinBoekingen", toFields(line));
    db.update("Tmp_FinBoekingen", toFields(line), {{"Volgnummer", line.key}});
    return line.key;
}

void DeleteStagedLine(Database& db, int key) {
    db.execute("DELETE FROM Tmp_FinBoekingen WHERE Volgnummer = ?", key);
}

bool HasStagedLines(Database& db) {
    return db.exists("SELECT 1 FROM Tmp_FinBoekingen");
}

std::vector<BookingLine> StagedLines(Database& db) {
    const RowSet vatCodes = db.select("SELECT * FROM Tbl_BTW");
    std::vector<BookingLine> lines;
    for (const Row& row : db.select("SELECT * FROM Tmp_FinBoekingen ORDER BY Volgnummer")) {
        lines.push_back(toLine(row, vatCodes));
    }
    return lines;
}

Decimal Mutation(const std::vector<BookingLine>& lines) {
    Decimal total;
    for (const BookingLine& line : lines) total += line.ownNet();
    return total;
}

Imbalance FindImbalance(const std::vector<BookingLine>& lines) {
    if (!lines.empty() && lines.front().kind == SoortBoek::Memorial) return {.memorialSaldo = Mutation(lines)};
    Imbalance found;
    for (int number = 1; const BookingLine& line : lines) {
        if (!line.exactBalance().isZero()) found.lines << number;
        ++number;
    }
    return found;
}

void PostBookings(Database& db, QDate today, PaidInvoices invoices) {
    QString step = "Stap 1: update dagboek";
    try {
        Transaction transaction(db);
        const std::vector<BookingLine> lines = StagedLines(db);
        for (int number = 1; const BookingLine& line : lines) postLine(db, transaction, today, line, number++, step);

        step = "Stap 3: Bijwerken factuurtabel";
        for (const BookingLine& line : lines) {
            if (invoices == PaidInvoices::Update && line.invoice.number != 0) registerPayment(db, line);
        }

        step = "Stap 5: verwijderen tijdelijke tabel";
        db.execute("DELETE FROM Tmp_FinBoekingen");
        transaction.commit();
    } catch (const Error& error) {
        throw Error("Er is een fout onstaan, hierdoor kan het zijn dat de financiele administratie niet is bijgewerkt. "
                    "Roep de hulp in van de leverancier en geef het volgende door:\n" +
                    step + "\nSysteem foutmelding: " + describe(error));
    }
}

}  // namespace bx
