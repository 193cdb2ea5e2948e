#include "bookkeeping/rules/Ledger.h"
#include "support/Practice.h"

namespace bx::test {

using Ledger = Practice;

TEST_F(Ledger, OnlyCurrentJournalsAreFound) {
    EXPECT_EQ(GetJournal(db, DagboekType::Sales).value().account, 1300);
    EXPECT_EQ(GetJournal(db, 999).value().type, DagboekType::Memorial);
    db.execute("UPDATE Tbl_FinDagboek SET Courant = 0 WHERE fdDagboekNr = 10");
    EXPECT_FALSE(GetJournal(db, DagboekType::Sales));
    EXPECT_FALSE(GetJournal(db, 10));
}

TEST_F(Ledger, ABankJournalsBalanceIsItsAccountsAndAMemorialsIsItsEntries) {
    db.executeScript(
        "INSERT INTO Tbl_FinDagBoeking (fdnDagboek, fdnBedrag, fdnDC) VALUES (2, 100.10, 1), (1, 30, 1), (999, 5, -1);"
        "INSERT INTO Tbl_FinGrootboek (gbReferentie, gbRekeningnummer, gbBedrag, gbDC) VALUES"
        "  (1, 1100, 100.10, 1), (1, 8000, 100.10, -1), (2, 1000, 30, 1), (2, 1100, 30, -1)");
    EXPECT_EQ(JournalBalance(db, 2), 70.10_dec);
    EXPECT_EQ(JournalBalance(db, 999), -5);
    EXPECT_EQ(JournalBalance(db, 10), 0);
}

}  // namespace bx::test
