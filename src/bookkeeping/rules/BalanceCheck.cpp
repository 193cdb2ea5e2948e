#include "bookkeeping/rules/BalanceCheck.h"

#include "platform/Locale.h"

namespace bx {
namespace {

/// Debit lines first, each side by account.
RowSet linesOf(Database& db, const UnbalancedBooking& booking) {
    const QString select = "SELECT rowid AS line, * FROM Tbl_FinGrootboek WHERE %1 "
                           "ORDER BY gbDC DESC, gbRekeningnummer, rowid";
    if (booking.entry) return db.select(select.arg("gbReferentie = ?"), *booking.entry);
    return db.select(select.arg("gbBoekingsdatum = ? AND EXISTS (SELECT 1 FROM Tbl_FinDagBoeking "
                                "WHERE fdnNummer = gbReferentie AND fdnDagboek = ?)"),
                     booking.date, booking.journal);
}

Decimal inCents(Decimal amount) {
    return amount.rounded(2, Rounding::HalfEven);
}

void logLines(const RowSet& lines, QStringList& log) {
    for (const Row& line : lines) {
        const bool debit = line["gbDC"].toInt() > 0;
        log << line["gbReferentie"].toString() + (debit ? "  " : "  aan ") + line["gbRekeningnummer"].toString() +
                   QString(debit ? 13 : 23, u' ') + displayText(line["gbBedrag"]);
    }
}

/// The last line with more than two decimals, or else the last of all.
const Row& chooseTarget(const RowSet& lines, QStringList& log) {
    for (int index = lines.size() - 1; index >= 0; --index) {
        const Decimal amount = lines[index]["gbBedrag"].toDecimal();
        if (amount == inCents(amount)) continue;
        log << "\nHet verschil wordt geboekt op " + lines[index]["gbRekeningnummer"].toString() +
                   " (heeft meer dan 2 decimalen)";
        return lines[index];
    }
    const Row& last = lines[lines.size() - 1];
    log << "\nHet verschil wordt op de rekening " + last["gbRekeningnummer"].toString() + " geboekt";
    return last;
}

}  // namespace

std::vector<UnbalancedBooking> unbalancedEntries(Database& db) {
    std::vector<UnbalancedBooking> found;
    // Summed before the join, so that only the faulty entries are looked up.
    for (const Row& row :
         db.select("SELECT fdDagboekNaam, balance, gbReferentie FROM ("
                   "  SELECT gbReferentie, sum(gbBedrag * gbDC) AS balance FROM Tbl_FinGrootboek "
                   "  GROUP BY gbReferentie HAVING balance <> 0) "
                   "CROSS JOIN Tbl_FinDagBoeking ON fdnNummer = gbReferentie "
                   "CROSS JOIN Tbl_FinDagboek ON fdDagboekNr = fdnDagboek WHERE fdType <> 'M' ORDER BY gbReferentie")) {
        found.push_back({.journalName = row[0].toString(), .balance = row[1].toDecimal(), .entry = row[2].toInt()});
    }
    return found;
}

std::vector<UnbalancedBooking> unbalancedMemorials(Database& db) {
    std::vector<UnbalancedBooking> found;
    for (const Row& row :
         db.select("SELECT fdDagboekNaam, sum(gbBedrag * gbDC) AS balance, fdDagboekNr, gbBoekingsdatum "
                   "FROM Tbl_FinDagboek CROSS JOIN Tbl_FinDagBoeking ON fdnDagboek = fdDagboekNr "
                   "CROSS JOIN Tbl_FinGrootboek ON gbReferentie = fdnNummer "
                   "WHERE fdType = 'M' AND gbBoekingsdatum IS NOT NULL GROUP BY fdDagboekNr, gbBoekingsdatum "
                   "HAVING balance <> 0 ORDER BY fdDagboekNaam, fdDagboekNr, gbBoekingsdatum")) {
        found.push_back({.journalName = row[0].toString(),
                         .balance = row[1].toDecimal(),
                         .journal = row[2].toInt(),
                         .date = row[3].toDate()});
    }
    return found;
}

bool RepairEntryBalance(Database& db, const UnbalancedBooking& booking, QStringList& log) {
    const RowSet lines = linesOf(db, booking);
    log << "\nDagboek: " + booking.journalName + ". Issue met de volgende journaalpost. Is " +
               formatNumber(booking.balance) + " uit balans\n"
        << "\nBoekingsdatum: " + displayText(lines[0]["gbBoekingsdatum"]) + "\n";
    logLines(lines, log);
    if (booking.balance.abs() > 0.02_dec) {
        log << "\nUPDATE IS NIET SUCCESVOL VERLOPEN, het verschil is meer dan alleen een afronding. Het kan echter ook "
               "zijn dat de memoriaal boeking over meerdere datums heen zit. Neem in ieder geval contact op met uw "
               "leverancier \n";
        return false;
    }

    const Row& target = chooseTarget(lines, log);
    log << "\nIndien dit niet correct is, kunt u met een memoriaalboeking het bedrag overboeken. ";
    Transaction transaction(db);
    for (const Row& line : lines) {
        Decimal amount = line["gbBedrag"].toDecimal();
        if (&line == &target) amount += line["gbDC"].toInt() < 0 ? booking.balance : -booking.balance;
        db.execute("UPDATE Tbl_FinGrootboek SET gbBedrag = ? WHERE rowid = ?", inCents(amount), line["line"]);
    }
    transaction.commit();

    const RowSet repaired = linesOf(db, booking);
    log << "\nNa verwerking is de journaalpost veranderd in (eventuele extra decimalen zijn nu afgerond):\n";
    logLines(repaired, log);
    Decimal left;
    for (const Row& line : repaired) left += net(line["gbBedrag"].toDecimal(), line["gbDC"].toCode<DCteken>());
    if (left.isZero()) {
        log << "\nUpdate is succesvol verlopen\n";
    } else {
        log << "\nUPDATE IS NIET SUCCESVOL VERLOPEN, er is nog een verschil van " + formatNumber(left) +
                   ". Neem contact op met uw leverancier \n";
    }
    log << LogRule;
    return left.isZero();
}

QStringList unbalancedYears(Database& db) {
    QStringList texts;
    // The inner sums come straight from the index by account, which saves sorting the whole ledger.
    for (const Row& year : db.select("SELECT substr(gbBoekingsdatum, 1, 4) AS jaar, sum(part) AS totaal FROM ("
                                     "  SELECT gbBoekingsdatum, sum(gbBedrag * gbDC) AS part FROM Tbl_FinGrootboek "
                                     "  GROUP BY gbRekeningnummer, gbBoekingsdatum) "
                                     "GROUP BY jaar HAVING totaal <> 0 ORDER BY jaar")) {
        texts << "Jaar: " + year["jaar"].toString() + " Verschil: " + displayText(year["totaal"]) + "\n";
    }
    return texts;
}

QStringList linesOnUnknownAccounts(Database& db) {
    QStringList texts;
    for (const Row& line :
         db.select("SELECT fdnDagboek, fdDagboekNaam, gbReferentie, gbBoekingsdatum, gbRekeningnummer "
                   "FROM Tbl_FinGrootboek CROSS JOIN Tbl_FinDagBoeking ON fdnNummer = gbReferentie "
                   "CROSS JOIN Tbl_FinDagboek ON fdDagboekNr = fdnDagboek WHERE gbRekeningnummer IN ("
                   "  SELECT used FROM (SELECT DISTINCT gbRekeningnummer AS used FROM Tbl_FinGrootboek) "
                   "  EXCEPT SELECT RekeningNummer FROM Tbl_Rekeningschema) "
                   "ORDER BY fdnDagboek, gbReferentie, Tbl_FinGrootboek.rowid")) {
        texts << QString("\nDagboek: %1 - %2. Referentienummer:  %3. Datum : %4. Rekening: %5\n")
                     .arg(line[0].toString(), line[1].toString(), line[2].toString(), displayText(line[3]),
                          line[4].toString());
    }
    return texts;
}

}  // namespace bx
