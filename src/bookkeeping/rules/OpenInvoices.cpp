#include "bookkeeping/rules/OpenInvoices.h"

namespace bx {
namespace {

constexpr int LastReminderStatus = 19;

RowSet selectPayable(Database& db, const QString& ending, const Values& values = {}) {
    return db.select(
        "SELECT k.FactuurnummerGen, k.Factuurnummer, k.Datum, round_away(k.TotaalBedrag, 2) AS Bedrag, "
        "  round_away(k.facKosten, 2) AS kosten, round_away(k.facBetaaldBedrag, 2) AS Betaald, k.Relatie, "
        "  a.ACHTERNAAM, ifnull(a.VOORNAAM, '') || ' ' || ifnull(a.voeg, '') AS NAAM, k.Patient AS Client, k.Periode, "
        "  s.Status, k.Filiaal, a.ADRES, ifnull(a.postcode, '') || ' ' || ifnull(a.plaats, '') AS PWplaats "
        "FROM Tbl_FactuurKop k JOIN Tbl_ADRES a ON a.adresnummer = k.Relatie "
        "LEFT JOIN Tbl_Factuurstatus s ON s.StatusNr = k.Statusnr "
        "WHERE (k.Statusnr BETWEEN ? AND ? OR k.Statusnr = ?) "
        "  AND k.FactuurnummerGen NOT IN (SELECT Factuurnummer FROM Tmp_FinBoekingen) " +
            ending,
        InvoiceStatus::Invoiced, LastReminderStatus, InvoiceStatus::Declared, values);
}

}  // namespace

RowSet PayableInvoices(Database& db) {
    return selectPayable(db, "ORDER BY k.FactuurnummerGen");
}

std::optional<OpenInvoice> FindPayableInvoice(Database& db, PrintedNr number) {
    const RowSet found = selectPayable(db, "AND k.FactuurnummerGen = ? ORDER BY k.Factuurnummer", {number});
    if (found.isEmpty()) return std::nullopt;
    const Row& row = found[0];
    const Decimal paid = row["Betaald"].toDecimal();
    return OpenInvoice{{.number = number,
                        .relation = row["Relatie"].toInt(),
                        .name = (row["NAAM"].toString() + ' ' + row["ACHTERNAAM"].toString()).simplified(),
                        .street = row["ADRES"].toString(),
                        .town = row["PWplaats"].toString(),
                        .client = row["Client"].toString(),
                        .open = row["Bedrag"].toDecimal() - paid},
                       row["kosten"].toDecimal(),
                       paid,
                       row["Filiaal"].toString()};
}

bool IsPaymentStaged(Database& db, PrintedNr number) {
    return db.exists("SELECT 1 FROM Tmp_FinBoekingen WHERE Factuurnummer = ?", number);
}

}  // namespace bx
