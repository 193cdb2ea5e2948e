#include "invoicing/rules/CreditNote.h"
#include "invoicing/rules/Placeholders.h"
#include "invoicing/rules/PrintRows.h"
#include "invoicing/rules/Runs.h"
#include "support/Invoicing.h"

namespace bx::test {
namespace {

class InvoiceRules : public Practice {
protected:
    UnbalancedInvoices numberAll() {
        const auto run = createRun(db, dueSteps(db, Today)[0], Today);
        return executeNumberingRun(context, run, 0, sales, nextInvoiceNumber(db).value_or(1));
    }
    QStringList ledger() {
        return rows("SELECT gbRekeningnummer, gbBedrag * gbDC FROM Tbl_FinGrootboek ORDER BY rowid");
    }
    QStringList totals() {
        return rows("SELECT TotaalBedrag, facBTWcode0, facBTWbedrag0, facBTWcode1, facBTWbedrag1 FROM Tbl_FactuurKop");
    }

    RelationNr client = addCard("Jan", "Dijk", {{"VOEG", "van"}, {"Aanspreekcode", 1}});
    Journal sales = GetJournal(db, DagboekType::Sales).value();
};

TEST_F(InvoiceRules, AProposalGoesToTheBillingCard) {
    const RelationNr employer = addCard("", "Bouw BV", {{"PLAATS", "Ede"}});
    db.execute("INSERT INTO Tbl_KoppelAdres VALUES (?1, ?2, 'factuuradres', ''), (?2, ?1, 'Huisarts', '')", client,
               employer);
    SubAddInvoice(context, {.relation = client, .date = {2025, 3, 3}, .tag = 57});
    EXPECT_THAT(rows("SELECT Relatie, RelatieLev, Naam, PC_Woonplaats, Patient, Statusnr, Datum, DatumAanmaning, "
                     "AfspraakNr FROM Tbl_FactuurKop"),
                ElementsAre("2|1|Bouw BV|1234 AB  Ede|Dhr. J. Van Dijk|10||2025-03-03|570303"));
    EXPECT_THROW(SubAddInvoice(context, {.relation = 99, .date = Today}), Error);
}

TEST_F(InvoiceRules, TotalsRoundOncePerCodeHalfToEvenAndRefuseAThirdCode) {
    const InvoiceNr invoice = addProposal(
        context, client,
        {invoiceLine("BOEK", 2, 20, "laag"), invoiceLine("CONSULT", 1, 10.50_dec), invoiceLine("BEH", 1, 75, "geen")});
    EXPECT_THAT(totals(), ElementsAre("131.3|hoog|2.2|laag|3.6"));

    db.execute("INSERT INTO Tbl_BTW (Soort, Percentage) VALUES ('oud', 6)");
    addInvoiceLine(db, invoice, {.DetailID = 4, .quantity = 1, .price = 100, .vatCode = "oud"});
    EXPECT_THROW(SubInvoiceTotals(db, invoice), Error);
    EXPECT_THAT(totals(), ElementsAre("131.3|hoog|2.2|laag|3.6"));
}

TEST_F(InvoiceRules, ARoundingCentGoesToTheHighestTaxedRevenueAccountOrElseTheHighest) {
    // Each account rounds its half cent down to even, which leaves the total a cent higher.
    addProposal(context, client, {invoiceLine("CONSULT", 1, 10.005_dec), invoiceLine("BOEK", 1, 20.005_dec, "geen")});
    addProposal(context, client,
                {invoiceLine("BEH", 1, 10.005_dec, "geen"), invoiceLine("BOEK", 1, 20.005_dec, "geen")});
    EXPECT_THAT(numberAll(), IsEmpty());
    EXPECT_THAT(ledger(), ElementsAre("1300|32.11", "8000|-10.01", "8200|-20", "1800|-2.1", "1300|30.01", "8000|-10",
                                      "8200|-20.01"));
}

TEST_F(InvoiceRules, ALargerDifferenceIsReportedAndStaysBooked) {
    addProposal(context, client, {invoiceLine("CONSULT", 1, 100), invoiceLine("WEG", 1, 0.03_dec, "geen")});
    const UnbalancedInvoices unbalanced = numberAll();
    ASSERT_EQ(unbalanced.size(), 1);
    EXPECT_EQ(unbalanced[0].difference, 0.03_dec);
    EXPECT_THAT(ledger(), ElementsAre("1300|121.03", "8000|-100", "1800|-21"));
}

TEST_F(InvoiceRules, ACreditNoteCancelsToTheCentAlsoAfterARateChange) {
    const InvoiceNr invoice = addProposal(context, client, {invoiceLine("CONSULT", 1, 10.50_dec)});
    db.execute("UPDATE Tbl_FactuurKop SET TotaalBedrag = 12.71, facBTWbedrag0 = 2.21");  // as the card rounds
    numberAll();
    db.execute("UPDATE Tbl_BTW SET Percentage = 25 WHERE Soort = 'hoog'");
    context.gdatClosingDate = Today;

    const CreditNote credit = draftCreditNote(context, invoice);
    completeCreditNote(context, credit, sales, 2);
    EXPECT_THAT(ledger(),
                ElementsAre("1300|12.71", "8000|-10.5", "1800|-2.21", "1300|-12.71", "8000|10.5", "1800|2.21"));
    EXPECT_THAT(rows("SELECT FactuurnummerGen, Statusnr, Datum FROM Tbl_FactuurKop"),
                ElementsAre("1|99|2025-03-10", "2|99|2025-03-11"));
    EXPECT_TRUE(
        readInvoice(db, credit.note)["Omschrijving"].toString().contains("nummer 1 en factuurdatum 10-mrt-2025"));
}

TEST_F(InvoiceRules, NumbersGoOnAfterTheArchiveAndTheFirstIsAWholeNumberFromOne) {
    EXPECT_FALSE(nextInvoiceNumber(db));
    db.execute("INSERT INTO xTbl_FactuurKop (FactuurnummerGen) VALUES (2100)");
    db.execute("INSERT INTO Tbl_FactuurKop (FactuurnummerGen) VALUES (2040)");
    EXPECT_EQ(nextInvoiceNumber(db), 2101);
    for (const auto& [answer, number] : {std::pair("abc", 1), {"0", 1}, {"-25", 25}, {"7,9", 7}}) {
        EXPECT_EQ(firstInvoiceNumber(answer), number) << answer;
    }
}

TEST_F(InvoiceRules, PlaceholdersAreFilledPerRow) {
    EXPECT_EQ(GetTemplateText("Cursus {2} voor {1} {7}{a} {1", {"Jan", "Yoga"}), "Cursus Yoga voor Jan {{a} Jan");

    context.WriteIni("factuur", "omschrijving4", "'t Moet in {4} dagen op {5}{1}", AppFile::Factuur);
    context.WriteIni("factuur", "omschrijving5", "Nummer {6}", AppFile::Factuur);
    const InvoiceNr invoice = addProposal(context, client, {invoiceLine("CONSULT", 1, 80)});
    numberAll();
    RowSet normal = invoicePrintRows(db, invoice);
    RowSet counter = normal;
    sInvoiceLine(context, normal, ClosingLines::Normal);
    sInvoiceLine(context, counter, ClosingLines::Counter);
    EXPECT_EQ(normal[0]["regel1"], "'t Moet in 14 dagen op NL00 BANK 0000 0000 00");
    EXPECT_EQ(counter[0]["regel1"], "");
    EXPECT_EQ(counter[0]["regel2"], "Nummer 1");
}

}  // namespace
}  // namespace bx::test
