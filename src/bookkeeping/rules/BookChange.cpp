#include "bookkeeping/rules/BookChange.h"

#include <algorithm>

namespace bx {
namespace {

/// The paid amount never passes 0, which for a credit note is its upper limit.
void reopenInvoice(Database& db, const Reopening& reopening) {
    db.execute("UPDATE Tbl_FactuurKop SET Statusnr = ?, facBetaaldBedrag = round(CASE WHEN TotaalBedrag < 0 "
               "THEN min(facBetaaldBedrag - ?, 0) ELSE max(facBetaaldBedrag - ?, 0) END, 4) WHERE FactuurnummerGen = ?",
               reopening.status, reopening.payment, reopening.payment, reopening.invoice);
}

}  // namespace

RowSet replacementAccounts(Database& db) {
    return db.select("SELECT RekeningNummer, printf('%04d - %s', RekeningNummer, OmschrijvingPost) AS Post "
                     "FROM Tbl_Rekeningschema WHERE RekeningNummer > 0 AND Courant ORDER BY RekeningNummer");
}

QStringList allBranchCodes(Database& db) {
    QStringList codes;
    for (const Row& branch : db.select("SELECT AgendacodePt FROM tbl_PraktijkAdres ORDER BY 1")) {
        codes << branch[0].toString();
    }
    return codes;
}

RowSet changeableEntries(Database& db, JournalNr journal, QDate closingDate) {
    return db.select("SELECT Tbl_FinDagBoeking.*, CASE fdnDC WHEN 1 THEN 'D' ELSE 'C' END AS DCtxt, fdDagboekNaam "
                     "FROM Tbl_FinDagBoeking JOIN Tbl_FinDagboek ON fdDagboekNr = fdnDagboek "
                     "WHERE fdnDagboek = ? AND fdnBoekdatum > ? ORDER BY fdnBoekdatum, fdnNummer",
                     journal, closingDate);
}

PostedLines postedLines(Database& db, const QList<EntryNr>& entries) {
    PostedLines lines;
    // One entry at a time: a memorial booking may have more of them than a statement has room for values.
    for (const EntryNr entry : entries) {
        const RowSet rows =
            db.select("SELECT Tbl_FinGrootboek.*, CASE WHEN gbDC = 1 THEN gbBedrag END AS Debet, "
                      "CASE WHEN gbDC <> 1 THEN gbBedrag END AS Credit, CASE gbDC WHEN 1 THEN '' ELSE 'Aan ' END || "
                      "gbRekeningnummer || ' ' || coalesce(OmschrijvingPost, '') AS Journaalpost "
                      "FROM Tbl_FinGrootboek LEFT JOIN Tbl_Rekeningschema ON RekeningNummer = gbRekeningnummer "
                      "WHERE gbReferentie = ? ORDER BY Tbl_FinGrootboek.rowid",
                      entry);
        if (lines.rows.isEmpty()) lines.rows = RowSet(rows.columns());
        for (const Row& row : rows) {
            lines.rows.append(row);
            lines.total += net(row["gbBedrag"].toDecimal(), row["gbDC"].toCode<DCteken>());
            lines.datesDiffer |= row["gbBoekingsdatum"] != lines.rows[0]["gbBoekingsdatum"];
        }
    }
    std::stable_partition(lines.rows.begin(), lines.rows.end(), [](const Row& row) { return !row["Debet"].isNull(); });
    lines.total = lines.total.rounded(2, Rounding::HalfEven);
    return lines;
}

void ChangeEntries(Database& db, const QList<EntryNr>& entries, const EntryBasics& basics) {
    Transaction transaction(db);
    for (const EntryNr entry : entries) {
        db.update("Tbl_FinGrootboek", {{"gbBoekingsdatum", basics.bookedOn}}, {{"gbReferentie", entry}});
        db.update("Tbl_FinDagBoeking",
                  {{"fdnBoekdatum", basics.bookedOn},
                   {"fdnBoekstuknr", basics.document},
                   {"fdnOpmerking", basics.remark},
                   {"fdnFiliaal", basics.branch}},
                  {{"fdnNummer", entry}});
    }
    transaction.commit();
}

void ChangeLineAccount(Database& db, const Row& line, AccountNr account) {
    Fields key;
    for (const char* column : {"gbReferentie", "gbRekeningnummer", "gbBedrag", "gbDC"}) {
        key.push_back({column, line[column]});
    }
    db.update("Tbl_FinGrootboek", {{"gbRekeningnummer", account}}, key);
}

bool isLiveInvoice(Database& db, PrintedNr invoice) {
    return db.exists("SELECT 1 FROM Tbl_FactuurKop WHERE FactuurnummerGen = ?", invoice);
}

void UndoEntries(Database& db, const Undo& undo) {
    EntryBasics basics = undo.basics;
    basics.remark.prepend("BOEKING VERVALLEN, reden: " + undo.reason + ". ");
    Fields cleared{{"fdnBedrag", 0}};
    if (undo.journalType != DagboekType::Memorial) cleared.push_back({"fdnFactuurnummer", 0});

    Transaction transaction(db);
    ChangeEntries(db, undo.entries, basics);
    for (const EntryNr entry : undo.entries) {
        db.update("Tbl_FinGrootboek", {{"gbBedrag", 0}}, {{"gbReferentie", entry}});
        db.update("Tbl_FinDagBoeking", cleared, {{"fdnNummer", entry}});
    }
    if (undo.reopening) reopenInvoice(db, *undo.reopening);
    transaction.commit();
}

}  // namespace bx
