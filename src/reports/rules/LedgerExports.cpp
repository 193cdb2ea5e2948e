#include "reports/rules/Exports.h"

namespace bx {
namespace {

constexpr int ResultTransferAccount = 9999;

constexpr char Debit[] = "CASE WHEN gbDC >= 0 THEN gbBedrag ELSE 0 END";
constexpr char Credit[] = "CASE WHEN gbDC < 0 THEN gbBedrag ELSE 0 END";

/// The ledger lines of a year with their account and, if wanted, their entry and journal. The chart and the journals
/// are never archived, so an archived line may have lost them and is then listed without.
RowSet linesOfYear(Database& db, int year, const QString& columns, bool withEntries, const QString& tail) {
    RowSet rows;
    for (const auto& [archive, join] : {std::pair("", "JOIN"), std::pair("x", "LEFT JOIN")}) {
        QString tables = "%1Tbl_FinGrootboek g %2 Tbl_Rekeningschema ON RekeningNummer = gbRekeningnummer";
        if (withEntries) {
            tables +=
                " JOIN %1Tbl_FinDagBoeking ON fdnNummer = gbReferentie %2 Tbl_FinDagboek ON fdDagboekNr = fdnDagboek";
        }
        rows = db.select("SELECT " + columns + " FROM " + tables.arg(archive, join) +
                             " WHERE gbBoekingsdatum BETWEEN ? AND ? " + tail,
                         QDate(year, 1, 1), QDate(year, 12, 31));
        if (!rows.isEmpty()) break;
    }
    return rows;
}

Csv listing(const Values& header, const RowSet& rows) {
    Csv csv;
    csv.WriteCsvRow(header);
    for (const Row& row : rows) csv.WriteCsvRow(row);
    return csv;
}

}  // namespace

RowSet ledgerYears(Database& db) {
    return db.select("SELECT jaar, jaar AS gbJaar FROM ("
                     "SELECT CAST(substr(gbBoekingsdatum, 1, 4) AS INTEGER) AS jaar FROM ("
                     "SELECT DISTINCT gbBoekingsdatum FROM Tbl_FinGrootboek UNION ALL SELECT DISTINCT gbBoekingsdatum "
                     "FROM xTbl_FinGrootboek)) "
                     "WHERE jaar IS NOT NULL GROUP BY jaar ORDER BY jaar");
}

Csv columnBalanceExport(Database& db, int year) {
    const RowSet accounts =
        linesOfYear(db, year,
                    QString("gbRekeningnummer, OmschrijvingPost, Balans_VW, sum(%1) AS debit, sum(%2) AS credit")
                        .arg(Debit, Credit),
                    false, "GROUP BY gbRekeningnummer ORDER BY gbRekeningnummer");
    Csv csv;
    csv.WriteCsvRow({"Rekening", "Omschrijving", "Soort (Balans/Resultatenrekening)", "Proefbalans D", "Proefbalans C",
                     "Resultaat D", "Resultaat C", "Balans D", "Balans C"});
    if (accounts.isEmpty()) return csv;

    Decimal result;
    for (const Row& account : accounts) {
        const Decimal debit = account["debit"].toDecimal();
        const Decimal credit = account["credit"].toDecimal();
        const bool inResult = sameKey(account["Balans_VW"], "RR");
        const Decimal balance = sameKey(account["Balans_VW"], "B") ? debit - credit : 0;
        csv.WriteCsvRow({account[0], account[1], account[2], debit, credit, inResult ? debit : 0, inResult ? credit : 0,
                         std::max<Decimal>(balance, 0), std::max<Decimal>(-balance, 0)});
        result += balance;
    }
    const auto closingLine = [&](const char* text, size_t column) {
        Values line{ResultTransferAccount, text};
        line.resize(column);
        line.push_back(result.abs());
        csv.WriteCsvRow(line);
    };
    const bool profit = result > 0;
    closingLine(profit ? "Resultaat (positief)" : "Resultaat (negatief)", profit ? 5 : 6);
    closingLine(profit ? "Verhoging eigen vermogen" : "Verlaging eigen vermogen", profit ? 8 : 7);
    return csv;
}

Csv ledgerCardExport(Database& db, int year) {
    const QString columns =
        QString("gbRekeningnummer, OmschrijvingPost, gbBoekingsdatum, fdDagboekNaam, fdnBoekstuknr, fdnOpmerking, "
                "fdnFactuurnummer, %1, %2, gbDC * gbBedrag")
            .arg(Debit, Credit);
    return listing({"Rekening", "Omschrijving", "Boekingsdatum", "Dagboek", "Boekstuknummer", "Opmerking",
                    "Factuurnummer", "Debit", "Credit", "Saldo"},
                   linesOfYear(db, year, columns, true, "ORDER BY gbRekeningnummer, gbBoekingsdatum, g.rowid"));
}

Csv journalExport(Database& db, int year) {
    const QString columns =
        QString("gbBoekingsdatum, CASE WHEN gbDC > 0 THEN '' ELSE 'Aan: ' END || ifnull(OmschrijvingPost, ''), "
                "gbRekeningnummer, "
                "fdnOpmerking, fdnFactuurnummer, %1, %2, gbDC * gbBedrag, fdnDagboek, fdDagboekNaam")
            .arg(Debit, Credit);
    return listing({"Boekingsdatum", "Rekening", "Rekeningnummer", "Opmerking", "Factuurnummer", "Debet", "Credit",
                    "Saldo", "Dagboeknummer", "Dagboek"},
                   linesOfYear(db, year, columns, true, "ORDER BY gbBoekingsdatum, fdnNummer, gbDC DESC, g.rowid"));
}

}  // namespace bx
