#include "bookkeeping/rules/Staging.h"
#include "bookkeeping/rules/VatReturn.h"
#include "support/Books.h"
#include "support/Reports.h"

namespace bx::test {
namespace {

class VatReturn : public Books {
protected:
    Window open() {
        main.trigger("moBTWaangifte");
        return ui.window("FrmBTWaangifte");
    }
    static void next(const Window& wizard, int steps = 1) {
        while (steps-- > 0) wizard.click("CmdSteps_0");
    }
    static QString period(const Window& wizard) {
        return wizard.text("DTPicker1_0") + " " + wizard.text("DTPicker1_1");
    }

    /// 210 + 9 to pay and 98,50 to reclaim in the first quarter.
    void bookQuarter() {
        book(Sales, {2025, 1, 1}, {{1300, 1319}, {8000, -1100}, {1800, -210}, {1810, -9}});
        book(Sales, {2025, 2, 1}, {{1300, -121}, {8000, 100}, {1800, 21}});
        book(Bank, {2025, 3, 31}, {{1100, -446.55_dec}, {4000, 369.05_dec}, {1820, 77.5_dec}});
        book(Sales, {2025, 4, 1}, {{1300, 121}, {8000, -100}, {1800, -21}});
        addInvoice(1, {2025, 2, 3}, InvoiceStatus::Proposal, 75);
    }
};

TEST_F(VatReturn, AQuarterIsListedPrintedBookedAndLocked) {
    bookQuarter();
    const Window wizard = open();
    EXPECT_EQ(period(wizard), "01-01-2025 31-03-2025");
    wizard.snapshot("vat-1");
    ui.expectMessage("nu afdrukken", Answer::Yes);
    const PdfPrint pdf(ui);
    next(wizard);
    EXPECT_THAT(
        wizard.rows("ListView1"),
        ElementsAre("0|BTW nul tarief|geen|0|75,00|0,00|", "1800|Te betalen btw hoog|hoog|21|1.000,00||210,00",
                    "1810|Te betalen btw laag|laag|9|100,00||9,00", "1800|Te betalen btw hoog|hoog|21|100,00|21,00|",
                    "1820|Te vorderen btw hoog|hoog|21|369,05|77,50|"));
    EXPECT_EQ(wizard.text("Label1_8") + " " + wizard.text("TxtSaldo_0"), "Totaal af te dragen BTW 120,5");
    EXPECT_TRUE(holds(pdf.text(), {"01 januari 2025 t/m 31 maart 2025", "1.000,00", "369,05", "120,50"}));
    wizard.snapshot("vat-2");

    next(wizard);
    wizard.type("-121");
    wizard.snapshot("vat-3");
    ui.expectMessage("verschil in teken", Answer::Yes);
    next(wizard);
    EXPECT_EQ(wizard.text("Label1_10") + " " + wizard.text("TxtSaldo_2"), "Saldo ten LASTE van het resultaat -0,50");
    wizard.pick("DataCombo1_2", "8300 - Overige opbrengsten");
    wizard.snapshot("vat-4");
    next(wizard, 2);
    wizard.snapshot("vat-6");

    EXPECT_TRUE(holds(wizard.text("Label1_12"), {"1850 - Af te dragen btw ten bedrage van €", "121,00 (Credit)."}));
    EXPECT_EQ(ledger("gbReferentie > 4 AND gbBoekingsdatum = '2025-03-31'"),
              "1800:189 1810:9 1820:-77.5 1850:-120.5 1850:-0.5 8300:0.5");
    EXPECT_THAT(closings(), ElementsAre("2024-12-31|0", "2025-03-31|1", "2025-03-31|2"));
    EXPECT_EQ(context.gdatClosingDate, QDate(2025, 3, 31));
    next(wizard);

    const Window again = open();
    EXPECT_EQ(period(again), "01-04-2025 30-06-2025");
    EXPECT_EQ(again.text("DataCombo1_2"), "8300 - Overige opbrengsten");
}

TEST_F(VatReturn, AFailedBookingLeavesNothingAndCanBeTriedAgain) {
    bookQuarter();
    context.WriteIni("Dagboeken", "BTWdagboek", "77");
    const QString before = ledger();
    const Window wizard = open();
    ui.expectMessage("nu afdrukken", Answer::No);
    next(wizard, 3);
    ui.expectMessage("Kies eerst");
    next(wizard);
    EXPECT_EQ(wizard.focused(), "DataCombo1_1");
    wizard.pick("DataCombo1_1", "999 - Memoriaal");
    next(wizard);
    for (const char* statement : {"INSERT ON Tbl_FinGrootboek", "INSERT ON ScrGeneral"}) {
        failOn(statement);
        ui.expectMessage("module: CmdOperate, index: 0");
        next(wizard);
        stopFailing();
        EXPECT_TRUE(wizard.text("Label1_6").startsWith("Stap 5"));
        EXPECT_EQ(ledger(), before);
        EXPECT_EQ(count("Tmp_FinBoekingen"), 0);
        EXPECT_EQ(context.gdatClosingDate, QDate(2024, 12, 31));
    }
    wizard.setChecked("Check1", false);
    next(wizard);
    EXPECT_EQ(ledger("gbRekeningnummer = 1850"), "1850:-120.5");
    EXPECT_THAT(closings(), ElementsAre("2024-12-31|0", "2025-03-31|2"));
}

TEST_F(VatReturn, VatPostedMeanwhileIsShownBeforeAnythingIsBooked) {
    bookQuarter();
    const Window wizard = open();
    ui.expectMessage("nu afdrukken", Answer::No);
    next(wizard, 4);
    book(Sales, Today, {{1300, 121}, {8000, -100}, {1800, -21}});
    ui.expectMessage("intussen BTW geboekt");
    ui.expectMessage("nu afdrukken", Answer::No);
    next(wizard);
    EXPECT_EQ(wizard.text("TxtSaldo_0"), "141,5");
    EXPECT_THAT(closings(), ElementsAre("2024-12-31|0"));
}

TEST_F(VatReturn, AnEmptyPeriodShowsNoOldFiguresAndIsStillClosed) {
    bookQuarter();
    const Window wizard = open();
    ui.expectMessage("nu afdrukken", Answer::No);
    next(wizard);
    wizard.click("CmdSteps_1");
    wizard.setDate("DTPicker1_0", {2025, 7, 1});
    ui.expectMessage("geen BTW om aan te geven");
    next(wizard);
    EXPECT_THAT(wizard.rows("ListView1"), IsEmpty());
    EXPECT_EQ(wizard.text("TxtSaldo_0"), "0");
    EXPECT_FALSE(context.openReportDb().exists("SELECT 1 FROM RptTbl_BTW"));
    {
        const PdfPrint pdf(ui);
        wizard.click("CmdOperate_1");
        EXPECT_TRUE(holds(pdf.text(), {"Periode: 01 juli 2025 t/m 30 september 2025", "Totaal 0,00 0,00",
                                       "Totaal terug te vorderen BTW € 0,00"}));
    }
    next(wizard);
    wizard.type("5");
    next(wizard, 3);
    EXPECT_EQ(count("Tbl_FinDagBoeking"), 4);
    EXPECT_THAT(closings(), ElementsAre("2024-12-31|0", "2025-09-30|1", "2025-09-30|2"));
}

TEST_F(VatReturn, AnEndThatTheStartHasJustSetIsTypedOverAfterTab) {
    const Window wizard = open();
    wizard.clickInto("DTPicker1_0");
    wizard.type("1-4-2017");
    wizard.press(Qt::Key_Tab);
    EXPECT_EQ(wizard.find<QLineEdit>("DTPicker1_1")->selectedText(), "30-06-2017");
    wizard.type("31-5-2017");
    wizard.press(Qt::Key_Tab);
    EXPECT_EQ(period(wizard), "01-04-2017 31-05-2017");
}

TEST_F(VatReturn, ThePeriodFollowsThePreviousReturn) {
    context.gdatClosingDate = {2025, 5, 15};
    EXPECT_EQ(previousVatReturn(context).next().last, QDate(2025, 7, 31));
    db.execute("INSERT INTO ScrGeneral VALUES ('2025-03-31', 2)");
    const Window wizard = open();
    ui.expectMessage("vóór de eindatum", Answer::No);
    wizard.setDate("DTPicker1_0", {2025, 3, 15});
    EXPECT_EQ(period(wizard), "01-04-2025 30-06-2025");
    ui.expectMessage("vóór de eindatum", Answer::Yes);
    ui.expectMessage("niet de eerste dag");
    wizard.setDate("DTPicker1_0", {2025, 3, 15});
    EXPECT_EQ(period(wizard), "15-03-2025 14-06-2025");
    wizard.setDate("DTPicker1_1", {2025, 3, 1});
    ui.expectMessage("einddatum ligt vóór de begindatum");
    next(wizard);

    StageLine(db, {.journal = Memorial, .date = Today});
    ui.expectMessage("er staan nog boekingen klaar");
    next(wizard);
    EXPECT_FALSE(wizard.isOpen());
}

TEST_F(VatReturn, OddMasterDataCountsEveryLineOnce) {
    db.execute("INSERT INTO Tbl_BTW VALUES ('aaa', 6, 0, 1, 1899, 1800), ('oud', 19, 0, 1, 1800, 0)");
    db.execute("UPDATE Tbl_BTW SET Percentage = 0 WHERE Soort = 'laag'");
    book(Sales, Today, {{1300, 29}, {1800, -21}, {1810, -3}, {1899, -5}});
    const VatPeriod quarter = VatPeriod::startingOn({2025, 1, 1});
    const VatOverview overview = PrepareVatOverview(context, quarter);
    EXPECT_EQ(overview.saldo, 24);
    EXPECT_EQ(overview.totals[0]["Grondslag"].toDecimal(), 100);
    EXPECT_EQ(overview.totals[1]["Grondslag"].toDecimal(), 0);
    BookVatReturn(context, {quarter, Memorial, 1850, 8400, 3});
    EXPECT_EQ(ledger("gbReferentie > 1"), "1800:21 1810:3 1850:-24 1850:3 8400:-3");
}

}  // namespace
}  // namespace bx::test
