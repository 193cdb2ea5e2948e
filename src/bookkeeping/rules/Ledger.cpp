#include "bookkeeping/rules/Ledger.h"

namespace bx {
namespace {

std::optional<Journal> toJournal(const std::optional<Row>& found) {
    if (!found) return std::nullopt;
    const Row& row = *found;
    const QChar letter = row["fdType"].toString().toUpper().leftJustified(1).front();
    return Journal{row["fdDagboekNr"].toInt(), row["fdDagboekNaam"].toString(), DagboekType{letter.unicode()},
                   row["fdgrootboekrekening"].toInt()};
}

}  // namespace

std::optional<Journal> GetJournal(Database& db, JournalNr number) {
    return toJournal(db.selectFirst("SELECT * FROM Tbl_FinDagboek WHERE fdDagboekNr = ? AND Courant", number));
}

std::optional<Journal> GetJournal(Database& db, DagboekType type) {
    const QString letter = QChar(static_cast<char16_t>(type));
    return toJournal(
        db.selectFirst("SELECT * FROM Tbl_FinDagboek WHERE fdType = ? AND Courant ORDER BY fdDagboekNr", letter));
}

Journal ReadJournal(Database& db, JournalNr number) {
    const auto journal = toJournal(db.selectFirst("SELECT * FROM Tbl_FinDagboek WHERE fdDagboekNr = ?", number));
    if (!journal) throw Error(QString("Dagboek %1 bestaat niet").arg(number));
    return *journal;
}

RowSet currentJournals(Database& db, std::initializer_list<DagboekType> types) {
    QString letters;
    for (const DagboekType type : types) letters += QChar(static_cast<char16_t>(type));
    return db.select("SELECT fdDagboekNr, fdDagboekNr || ' - ' || coalesce(fdDagboekNaam, '') AS Dagboek "
                     "FROM Tbl_FinDagboek WHERE Courant AND upper(fdType) GLOB ? ORDER BY fdDagboekNr",
                     QString('[' + letters + ']'));
}

Decimal JournalBalance(Database& db, JournalNr number) {
    const Journal journal = ReadJournal(db, number);
    if (journal.type == DagboekType::Memorial) {
        return db.scalar("SELECT sum(fdnBedrag * fdnDC) FROM Tbl_FinDagBoeking WHERE fdnDagboek = ?", number)
            .toDecimal();
    }
    return db.scalar("SELECT sum(gbBedrag * gbDC) FROM Tbl_FinGrootboek WHERE gbRekeningnummer = ?", journal.account)
        .toDecimal();
}

EntryNr PostEntry(Database& db, const JournalEntry& entry) {
    Transaction transaction(db);
    const EntryNr number = PostEntry(db, transaction, entry);
    transaction.commit();
    return number;
}

EntryNr PostEntry(Database& db, const Transaction&, const JournalEntry& entry,
                  const std::function<void(int)>& beforeLine) {
    const EntryNr number = db.insert("Tbl_FinDagBoeking", {{"fdnDagboek", entry.journal},
                                                           {"fdnDagboekdatum", entry.postedOn},
                                                           {"fdnBoekdatum", entry.bookedOn},
                                                           {"fdnBoekstuknr", entry.document},
                                                           {"fdnBedrag", entry.amount.rounded(2, Rounding::HalfEven)},
                                                           {"fdnDC", entry.sign},
                                                           {"fdnOpmerking", entry.remark},
                                                           {"fdnFiliaal", entry.branch},
                                                           {"fdnFactuurnummer", entry.invoice},
                                                           {"fdnAfboekingscode", entry.settlement}});
    for (int position = 0; const LedgerLine& line : entry.lines) {
        if (beforeLine) beforeLine(position++);
        db.execute(
            "INSERT INTO Tbl_FinGrootboek (gbBoekingsdatum, gbRekeningnummer, gbBedrag, gbDC, gbPeriode, gbReferentie) "
            "VALUES (?, ?, ?, ?, ?, ?)",
            entry.bookedOn, line.account, line.amount.rounded(2, Rounding::HalfEven), line.sign, entry.period, number);
    }
    return number;
}

void RepairEntryBranches(Database& db, const QString& defaultBranch) {
    db.execute("UPDATE Tbl_FinDagBoeking SET fdnFiliaal = ? WHERE fdnFiliaal IS NULL", defaultBranch);
}

void RepairLedgerPeriods(Database& db) {
    db.execute("UPDATE Tbl_FinGrootboek SET gbPeriode = CAST(strftime('%m', gbBoekingsdatum) AS INTEGER) "
               "WHERE gbPeriode = 0 AND gbBoekingsdatum IS NOT NULL AND EXISTS ("
               "  SELECT 1 FROM Tbl_FinDagBoeking WHERE fdnNummer = gbReferentie AND fdnOpmerking IS NOT ?)",
               OpeningBalanceRemark);
}

}  // namespace bx
