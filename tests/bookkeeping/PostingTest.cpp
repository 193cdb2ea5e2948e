#include "bookkeeping/rules/BookingChart.h"
#include "bookkeeping/rules/OpenInvoices.h"
#include "bookkeeping/rules/Staging.h"
#include "support/Practice.h"

namespace bx::test {
namespace {

using enum DCteken;
using testing::HasSubstr;

class Posting : public Practice {
protected:
    void addInvoice(PrintedNr number, int status, RelationNr relation = 0) {
        db.insert("Tbl_FactuurKop",
                  {{"FactuurnummerGen", number}, {"Statusnr", status}, {"Relatie", relation}, {"TotaalBedrag", 121}});
    }
    void stagePayment(PrintedNr invoice, Decimal amount) {
        StageBooking(db, {.journal = 2,
                          .date = {2025, 2, 3},
                          .period = 2,
                          .invoice = {invoice},
                          .own = {1100, amount, Debit},
                          .contra = {1300, amount, Credit}});
    }
    QStringList invoices() { return rows("SELECT Statusnr, facBetaaldBedrag FROM Tbl_FactuurKop"); }
};

TEST_F(Posting, RoundsTiesToEvenAndSkipsUnusedAmounts) {
    addInvoice(7, 11);
    stagePayment(7, 12.345_dec);
    StageLine(db, {999, {2025, 12, 31}, 13, 8000, -5, Credit, "Resultaat", "afsluiting"});
    StageBooking(db,
                 {.journal = 2, .own = {1100, 0, Debit}, .contra = {4000, 9, Unused}, .difference = {4100, 0, Debit}});

    PostBookings(db, Today, PaidInvoices::Update);

    EXPECT_THAT(
        rows("SELECT gbReferentie, gbRekeningnummer, gbBedrag, gbDC, gbPeriode FROM Tbl_FinGrootboek ORDER BY rowid"),
        ElementsAre("1|1100|12.34|1|2", "1|1300|12.34|-1|2", "2|8000|-5|-1|13", "3|1100|0|1|0"));
    EXPECT_THAT(
        rows("SELECT fdnDagboek, fdnDagboekdatum, fdnBoekdatum, fdnBoekstuknr, fdnBedrag, fdnOpmerking, "
             "fdnFactuurnummer FROM Tbl_FinDagBoeking WHERE fdnNummer < 3"),
        ElementsAre("2|2025-03-10|2025-02-03||12.34||7", "999|2025-03-10|2025-12-31|afsluiting|-5|Resultaat|0"));
    EXPECT_THAT(invoices(), ElementsAre("99|12.345"));
    EXPECT_FALSE(HasStagedLines(db));
}

TEST_F(Posting, AFailureNamesItsStepAndChangesNothing) {
    addInvoice(7, 11);
    stagePayment(7, 121);
    BookingLine expense{.journal = 2, .own = {1100, 121, Credit}, .contra = {4000, 100, Debit}};
    expense.vat[0] = {{1820, 21, Debit}};
    StageBooking(db, expense);

    const std::array<const char*, 3> cases[] = {
        {"INSERT ON Tbl_FinDagBoeking", "NEW.fdnDC = -1", "\nStap 1: update dagboek\n"},
        {"INSERT ON Tbl_FinGrootboek", "NEW.gbRekeningnummer = 1820", "\nStap 2: Journaalposten BTW1. Regel: 2\n"},
        {"UPDATE ON Tbl_FactuurKop", "NEW.Statusnr = 99", "\nStap 3: Bijwerken factuurtabel\n"},
        {"DELETE ON Tmp_FinBoekingen", "1", "\nStap 5: verwijderen tijdelijke tabel\n"}};
    for (const auto& [statement, when, step] : cases) {
        failOn(statement, when);
        EXPECT_THAT([&] { PostBookings(db, Today, PaidInvoices::Update); },
                    testing::ThrowsMessage<Error>(HasSubstr(step)));
        stopFailing();
        EXPECT_EQ(count("Tmp_FinBoekingen"), 2);
        EXPECT_EQ(count("Tbl_FinDagBoeking") + count("Tbl_FinGrootboek"), 0);
        EXPECT_THAT(invoices(), ElementsAre("11|0"));
    }
}

TEST_F(Posting, TheMaintenanceCommandLeavesInvoicesAloneAndIsOnlyDoneAfterSuccess) {
    addInvoice(7, 11);
    stagePayment(7, 121);
    const Window main = logIn();
    const auto run = [&](const QString& outcome) {
        ui.expectMessage("PAS OP");
        ui.expectMessage("U wilt zeker doorgaan");
        ui.expectMessage(outcome);
        main.trigger("MoJournaal");
    };
    failOn("INSERT ON Tbl_FinGrootboek");
    run("Er is een fout onstaan");
    stopFailing();
    run("Klaar");
    run("Klaar");
    EXPECT_EQ(count("Tbl_FinGrootboek"), 2);
    EXPECT_THAT(invoices(), ElementsAre("11|0"));
}

TEST_F(Posting, OnlyOpenInvoicesOfKnownRelationsWithoutAStagedPaymentArePayable) {
    const RelationNr relation = addCard("An", "Bos");
    for (const int status : {31, 10, 11, 15, 19, 20, 21, 30, 32, 99}) addInvoice(status, status, relation);
    addInvoice(5, 11, relation + 1);
    stagePayment(15, 50);

    QList<int> numbers;
    for (const Row& invoice : PayableInvoices(db)) numbers << invoice[0].toInt();
    EXPECT_THAT(numbers, ElementsAre(11, 19, 31));
}

TEST_F(Posting, DefaultAccountsFollowTheChartAndTheCurrentSalesJournal) {
    db.executeScript("UPDATE Tbl_Rekeningschema SET Courant = 0, standaard = 0;"
                     "INSERT INTO Tbl_Rekeningschema (RekeningNummer, Courant, standaard) "
                     "  VALUES (120, 1, 0), (401, 1, 0), (450, 1, 1), (800, 1, 1);"
                     "INSERT INTO Tbl_FinDagboek VALUES (3, 'Oud', 'V', 1600, 0)");
    const BookingChart chart = BookingChart::read(context);
    EXPECT_THAT((std::array{chart.cash, chart.costs, chart.revenue, chart.debtors}), ElementsAre(120, 450, 800, 1300));
}

}  // namespace
}  // namespace bx::test
