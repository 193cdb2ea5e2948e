#include "invoicing/rules/PrintRows.h"

#include "invoicing/rules/Placeholders.h"
#include "invoicing/rules/Runs.h"
#include "platform/Files.h"

namespace bx {
namespace {

constexpr PrintedNr DummyNumber = 99999;

/// `status` and `condition` are SQL.
QString printQuery(const QString& status, const QString& condition) {
    return QString("SELECT k.*, p.*, d.*, s.Status, s.OmschrijvingSts, ifnull(s.FacuurTxt, ' ') AS FacuurTxt, s.dagen "
                   "FROM Tbl_FactuurKop k JOIN Tbl_FactuurDetail d ON d.factuurnummerD = k.Factuurnummer "
                   "JOIN tbl_PraktijkAdres p ON p.AgendacodePt = k.Filiaal JOIN Tbl_Factuurstatus s ON s.StatusNr = %1 "
                   "WHERE %2 ORDER BY k.Factuurnummer, d.DetailID")
        .arg(status, condition);
}

QString closingLine(const QString& text, const Row& row) {
    return fillPlaceholders(text, [&](int digit) {
        switch (digit) {
            case 4: return row["dagen"].toString();
            case 5: return row["PraktijkRekening"].toString();
            case 6: return row["FactuurnummerGen"].toString();
            default: return QString();
        }
    });
}

constexpr char RunTarget[] = "(SELECT facturstatusGen FROM Tbl_FactuurGenKop WHERE RunNr = ?1)";

}  // namespace

RowSet runPrintRows(Database& db, RunNr run) {
    return db.select(printQuery(RunTarget, "k.Factuurnummer IN (" + issuedByRun() + ")"), run);
}

RowSet testPrintRows(Database& db, RunNr run, QDate day) {
    RowSet rows = db.select(
        printQuery(RunTarget,
                   "k.Factuurnummer IN (SELECT FactuurnummerRun FROM Tbl_FactuurGenDetail WHERE RunNrD = ?1)"),
        run);
    for (Row& row : rows) {
        row.set("Datum", day);
        row.set("DatumAanmaning", day);
        row.set("FactuurnummerGen", DummyNumber);
    }
    return rows;
}

RowSet invoicePrintRows(Database& db, InvoiceNr invoice, std::optional<int> status) {
    return db.select(printQuery("ifnull(?, k.Statusnr)", "k.Factuurnummer = ?"), status, invoice);
}

RowSet copyPrintRows(Database& db, InvoiceNr invoice, int status, bool withCosts) {
    RowSet rows = invoicePrintRows(db, invoice, status);
    if (withCosts) return rows;
    for (Row& row : rows) {
        row.set("facKosten", 0);
        row.set("DatumAanmaning", row["Datum"]);
    }
    return rows;
}

void sInvoiceLine(const Context& context, RowSet& rows, ClosingLines kind) {
    for (const int line : {0, 1}) {
        const QString text = context.ReadIni("factuur", QString("omschrijving%1").arg(line + 4), "", AppFile::Factuur);
        const bool shown = kind == ClosingLines::Normal ||
                           context.ReadIniFlag("Defaults", QString("Show%1Counter").arg(line), "1", AppFile::Factuur);
        const QString column = QString("regel%1").arg(line + 1);
        rows.addColumn(column);
        for (Row& row : rows) row.set(column, shown ? closingLine(text, row) : QString());
    }
}

Fields exemptionTexts(const Context& context) {
    const auto read = [&](const char* key) { return context.ReadIni("Vrijstelling", key, "", AppFile::Factuur); };
    return {{"VrijgesteldCode", read("Btwcode")}, {"Vrijgesteld", read("Tekst")}, {"VrijgesteldGrond", read("Grond")}};
}

QString documentName(const QString& title, const Row& invoice) {
    return title + " " + invoice["FactuurnummerGen"].toString() + " " + SafeFileName(invoice["Naam"].toString());
}

QString letterClosing(Database& db) {
    return db.scalar("SELECT Briefafsluit FROM tbl_PraktijkAdres WHERE Standaard ORDER BY AgendacodePt").toString();
}

}  // namespace bx
