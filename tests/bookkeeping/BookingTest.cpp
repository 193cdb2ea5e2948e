#include "bookkeeping/rules/Staging.h"
#include "support/Practice.h"

namespace bx::test {
namespace {

class Booking : public Practice {
protected:
    void SetUp() override { main = logIn(); }

    void openJournal(int position = 1, const QString& document = "B12") {
        ui.expectDialog("dFrmListing", [=](const Window& list) {
            list.clickRow("DataList1", position);
            list.click("CmdAction_1");
        });
        ui.expectInput("eerste Boekstuknummer", document);
        main.trigger("moBookInvoice");
    }
    Window entry() { return ui.window("frmFinBoeking"); }
    Window review() { return ui.window("FrmFinBoekKop"); }
    bool isLocked() { return !main.isEnabled("CmdToolbar_3"); }

    void addInvoice(PrintedNr number, Decimal costs = 0, Decimal paid = 0) {
        db.insert("Tbl_FactuurKop", {{"FactuurnummerGen", number},
                                     {"Relatie", addCard("An", "Bos")},
                                     {"Patient", "Tim Bos"},
                                     {"Filiaal", "Zeist"},
                                     {"Statusnr", 12},
                                     {"Datum", QDate(2025, 1, 6)},
                                     {"DatumAanmaning", QDate(2025, 2, 1)},
                                     {"TotaalBedrag", 121},
                                     {"facKosten", costs},
                                     {"facBetaaldBedrag", paid}});
    }
    void pickInvoice(PrintedNr number) {
        ui.expectPick("ListView1", QString::number(number));
        entry().click("CmdShowOpenInvoice");
    }
    void enter(const QString& amount, const QString& box = "TxtBoekBedrag") { entry().type(box, amount + '\n'); }
    void post() {
        if (ui.isOpen("frmFinBoeking")) entry().click("cmdClose");
        ui.expectMessage("definitief verwerkt");
        review().click("cmdClose");
        EXPECT_FALSE(isLocked());
        EXPECT_EQ(db.scalar("SELECT sum(gbBedrag * gbDC) FROM Tbl_FinGrootboek").toDecimal(), 0);
    }

    /// "account:net" for each ledger line.
    QString ledger() {
        return rows("SELECT gbRekeningnummer, gbBedrag * gbDC FROM Tbl_FinGrootboek ORDER BY rowid")
            .join(' ')
            .replace('|', ':');
    }
    QString invoices() {
        return rows("SELECT Statusnr, facBetaaldBedrag, DatumAanmaning FROM Tbl_FactuurKop").join(' ');
    }

    Window main{nullptr};
};

TEST_F(Booking, ExpensesReceiptsAndTransfersAreEnteredReviewedAndPosted) {
    openJournal(1, "afschrift 12 van het jaar");
    EXPECT_TRUE(isLocked());
    entry().click("CmdSoortBoek_1");
    entry().type("10\n");
    for (const char* next : {"DataCombo1_1", "DataCombo3_0", "TxtFields_7", "DataCombo3_1", "txtFieldsMem_9"}) {
        EXPECT_EQ(entry().focused(), next);
        entry().press(Qt::Key_Return);
    }
    EXPECT_FALSE(entry().isEnabled("CmdSoortBoek_2"));
    entry().pick("DataCombo1_1", "4200 - Kantoorkosten");
    entry().type("txtFieldsMem_9", "Papier");
    entry().snapshot("booking-expense");
    entry().click("CmdAdd");

    entry().click("CmdSoortBoek_2");
    entry().pick("DataCombo3_0", "laag");
    enter("109");
    ui.expectDate({2024, 12, 31});
    ui.expectMessage("afgesloten periode");
    entry().click("CmdGetDate");
    entry().click("CmdAdd");

    entry().click("CmdSoortBoek_3");
    enter("1250");
    entry().click("CmdWisselOverboek");
    const QString transfer = "    1000 - Kas" + QString(38, u' ') + "1.250,00\nAan 1100 - Bank" + QString(47, u' ') +
                             "1.250,00\n\n(Ten laste van 1100 - Bank)";
    EXPECT_EQ(entry().text("LblOverboek"), transfer);
    EXPECT_EQ(entry().text("lblLabels_27"), "-1151,00");
    entry().snapshot("booking-transfer");
    entry().click("cmdClose");

    EXPECT_TRUE(isLocked());
    EXPECT_EQ(review().rows("MSHFlexGrid1").first(),
              "10-03-2025|afschrift 12 van het||Praktijk|-10,00|Papier|1100: -10,00|4200: 8,26|1820: 1,74||");
    review().snapshot("booking-review");
    review().doubleClickRow("MSHFlexGrid1", 2);
    EXPECT_EQ(entry().text("LblOverboek"), transfer);
    EXPECT_EQ(entry().text("lblLabels_26"), "-1151,00");
    post();
    EXPECT_EQ(ledger(), "1100:-10 4200:8.26 1820:1.74 1100:109 8000:-100 1810:-9 1100:-1250 1000:1250");
    EXPECT_THAT(rows("SELECT DISTINCT gbBoekingsdatum, gbPeriode FROM Tbl_FinGrootboek ORDER BY rowid"),
                ElementsAre("2025-03-10|3", "2025-01-01|1"));
}

TEST_F(Booking, TwoVatRatesBalanceOnceTheirAmountsAreTypedAndSurviveAdjusting) {
    openJournal();
    entry().click("CmdSoortBoek_1");
    enter("230");
    entry().pick("DataCombo3_1", "laag");
    EXPECT_FALSE(entry().isEnabled("CmdAdd"));
    enter("21", "TxtFields_7");
    enter("9", "TxtFields_8");
    entry().click("cmdClose");

    review().click("cmdAdjustBooking");
    EXPECT_EQ(entry().text("DataCombo3_1"), "laag");
    post();
    EXPECT_EQ(ledger(), "1100:-230 4000:200 1820:21 1830:9");
}

TEST_F(Booking, AMemorialBookingHasOneOpenDateAndPostsOnlyAtZero) {
    ui.expectDialog("dFrmDialog", [](const Window& dialog) {
        dialog.setDate("DTPicker1_0", {2024, 12, 31});
        dialog.click("CmdAction_0");
    });
    ui.expectMessage("De datum wordt nu gezet op");
    openJournal(2);
    enter("100");
    ui.expectPick("ListView2", "0");
    entry().click("CmdShowPeriod");
    entry().click("CmdAdd");
    entry().pick("DataCombo1_0", "400 - Eigen vermogen");
    enter("40");
    entry().click("CmdWisselOverboek");
    entry().snapshot("booking-memorial");
    entry().click("cmdClose");
    EXPECT_TRUE(review().text("Label1").endsWith("saldo van: 60,00"));
    EXPECT_FALSE(review().isEnabled("cmdClose"));

    review().click("CmdBack");
    entry().pick("DataCombo1_0", "700 - Leningen");
    entry().click("CmdWisselOverboek");
    entry().click("CmdCopySaldo");
    EXPECT_EQ(entry().text("lblLabels_26"), "0,00");
    entry().click("CmdAdd");
    enter("5");
    entry().click("cmdClose");

    review().clickRow("MSHFlexGrid1", 3);
    ui.expectMessage("verwijderen?", Answer::Yes);
    review().click("cmdDeleteBooking");
    EXPECT_TRUE(review().text("Label1").startsWith("Onderstaande"));
    post();
    EXPECT_EQ(ledger(), "100:100 400:-40 700:-60");
    EXPECT_THAT(rows("SELECT gbBoekingsdatum, gbPeriode FROM Tbl_FinGrootboek ORDER BY rowid"),
                ElementsAre("2025-01-01|0", "2025-01-01|1", "2025-01-01|1"));
}

struct Payment {
    const char* name;
    Decimal costs;
    Decimal paidBefore;
    QStringList steps;  ///< amounts to type and buttons to press
    const char* ledger;
    const char* invoice;
    const char* remark = "";  ///< what the entry says of the difference
};

void PrintTo(const Payment& payment, std::ostream* out) {
    *out << payment.name;
}

class BookingPayment : public Booking, public testing::WithParamInterface<Payment> {};

TEST_P(BookingPayment, ReachesTheLedgerAndTheInvoice) {
    addInvoice(250001, GetParam().costs, GetParam().paidBefore);
    openJournal();
    pickInvoice(250001);
    for (const QString& step : GetParam().steps) {
        if (step.startsWith("Cmd")) {
            EXPECT_FALSE(entry().isEnabled("cmdClose"));
            entry().click(step);
        } else {
            enter(step);
        }
    }
    post();
    EXPECT_EQ(ledger(), GetParam().ledger);
    EXPECT_EQ(invoices(), GetParam().invoice);
    EXPECT_THAT(rows("SELECT fdnOpmerking FROM Tbl_FinDagBoeking"), ElementsAre(GetParam().remark));
}

const QString WriteOffButton = "CmdAfboeken_0";
const QString LeaveOpenButton = "CmdAfboeken_3";

INSTANTIATE_TEST_SUITE_P(
    Invoices, BookingPayment,
    testing::Values(
        Payment{"InFull", 0, 0, {}, "1100:121 1300:-121", "99|121|2025-03-10"},
        Payment{"InPart",
                0,
                0,
                {"50", LeaveOpenButton},
                "1100:50 1300:-50",
                "12|50|2025-02-01",
                "Deelbetaling, factuur blijft open staan"},
        Payment{"TheRest", 0, 21, {}, "1100:100 1300:-100", "99|121|2025-03-10"},
        Payment{"Short",
                0,
                0,
                {"120", WriteOffButton},
                "1100:120 1300:-121 4000:1",
                "99|120|2025-03-10",
                "Verschil is afgeboekt. "},
        Payment{"Nothing",
                0,
                0,
                {"0", WriteOffButton},
                "1100:0 1300:-121 4000:121",
                "99|0|2025-03-10",
                "Gehele factuur is afgeboekt. "},
        Payment{"WithCosts",
                7.5_dec,
                0,
                {WriteOffButton},
                "1100:128.5 1300:-121 4000:-6.2 1800:-1.3",
                "99|128.5|2025-03-10",
                "Verschil is bijgeboekt. "},
        // Another amount undoes the settlement, and with it what the remark said of it.
        Payment{"PartCorrected", 0, 0, {"50", LeaveOpenButton, "121"}, "1100:121 1300:-121", "99|121|2025-03-10"},
        Payment{"PartWrittenOff",
                0,
                0,
                {"50", LeaveOpenButton, "120", WriteOffButton},
                "1100:120 1300:-121 4000:1",
                "99|120|2025-03-10",
                "Verschil is afgeboekt. "},
        Payment{"ExcessCorrected",
                0,
                0,
                {"130", WriteOffButton, "120", WriteOffButton},
                "1100:120 1300:-121 4000:1",
                "99|120|2025-03-10",
                "Verschil is afgeboekt. "}));

TEST_F(Booking, EscapeFromTheMemorialDateTakesTheDateThatItHolds) {
    ui.expectDialog("dFrmDialog", [&](const Window& dialog) {
        dialog.clickInto("DTPicker1_0");
        dialog.type("20-11-");
        ui.expectPlainMessage("'20-11-' is geen geldige datum");
        dialog.clickWithMouse("CmdAction_0");
        dialog.type("20-11-");
        dialog.press(Qt::Key_Escape);
    });
    openJournal(2);
    EXPECT_EQ(entry().caption(), "Memoriaalboekingen ");
    EXPECT_EQ(entry().text("TxtFields_4"), "10-03-2025");

    // The close box of the booking window, with an amount that is no number.
    entry().type("TxtBoekBedrag", "-");
    entry().close();
    EXPECT_FALSE(ui.isOpen("frmFinBoeking"));
    EXPECT_FALSE(isLocked());
}

TEST_F(Booking, TheJournalAndTheMemorialDateAreChosenWithTheKeys) {
    const auto openByKeys = [&](std::vector<Qt::Key> keys) {
        ui.expectDialog("dFrmListing", [=](const Window& list) {
            // No row has the focus frame, since none is chosen yet.
            EXPECT_FALSE(list.find<Grid>("DataList1")->currentIndex().isValid());
            list.snapshot("booking-journals");
            for (const Qt::Key key : keys) list.press(key);
            list.press(Qt::Key_Return);
        });
        ui.expectInput("eerste Boekstuknummer", "B12");
        main.trigger("moBookInvoice");
    };
    openByKeys({Qt::Key_Down, Qt::Key_Down});
    EXPECT_EQ(entry().text("lblLabels_24"), "2 - Bank");
    entry().close();

    ui.expectDialog("dFrmDialog", [&](const Window& dialog) {
        ui.expectPlainMessage("'20-11-' is geen geldige datum");
        dialog.type("20-11-\n");
        ASSERT_TRUE(dialog.isOpen());
        dialog.type("12-3-2025\n");
        EXPECT_FALSE(dialog.isOpen());
    });
    openByKeys({Qt::Key_End});
    EXPECT_EQ(entry().text("lblLabels_24"), "999 - Memoriaal");
    EXPECT_EQ(entry().text("TxtFields_4"), "12-03-2025");
}

TEST_F(Booking, TheVatOfAnExcessComesOutOfTheExcess) {
    addInvoice(250001);
    addInvoice(360002);
    openJournal();
    ui.expectDialog("ListView1", [](const Window& list) { list.press(Qt::Key_Return); });
    entry().type("3");
    EXPECT_EQ(entry().text("TxtFields_0"), "360002");
    enter("131");
    ui.expectMessage("geen creditnota's");
    entry().click(LeaveOpenButton);
    entry().click(WriteOffButton);
    enter("2", "TxtFields_7");
    entry().snapshot("booking-excess");
    post();
    EXPECT_EQ(ledger(), "1100:131 1300:-121 4000:-8 1800:-2");
}

TEST_F(Booking, NeitherARefusedPickNorAnotherKindPaysAnInvoice) {
    addInvoice(250001);
    addInvoice(250002);
    openJournal();
    ui.expectDialog("ListView1", [&](const Window& list) {
        StageBooking(db, {.invoice = {250002}});
        ui.expectMessage("vorige sessie al ingeboekt");
        ui.expectDialog("ListView1", [](const Window& again) { again.press(Qt::Key_Escape); });
        list.clickRow("ListView1", 1);
    });
    entry().click("CmdShowOpenInvoice");
    EXPECT_EQ(entry().text("TxtFields_0"), "");
    db.execute("DELETE FROM Tmp_FinBoekingen");

    pickInvoice(250001);
    enter("0");
    entry().click(WriteOffButton);
    entry().click("CmdSoortBoek_1");
    enter("121");
    post();
    EXPECT_EQ(ledger(), "1100:-121 4000:100 1820:21");
    EXPECT_EQ(invoices(), "12|0|2025-02-01 12|0|2025-02-01");
    EXPECT_THAT(rows("SELECT fdnOpmerking FROM Tbl_FinDagBoeking"), ElementsAre(""));
}

TEST_F(Booking, AnInvoiceNumberTypedFasterThanTheListFillsPaysThatInvoiceOrNone) {
    const RelationNr card = addCard("An", "Bos");
    Transaction transaction(db);
    for (PrintedNr number = 10001; number <= 11000; ++number) {
        db.insert("Tbl_FactuurKop",
                  {{"FactuurnummerGen", number}, {"Relatie", card}, {"Statusnr", 11}, {"TotaalBedrag", 121}});
    }
    transaction.commit();
    openJournal();
    // Each key after the first waits in the window system while the first opens and fills the list.
    for (const QString number : {"10020", "10100", "10017", "11000", "10999", "10001"}) {
        SCOPED_TRACE(number.toStdString());
        ASSERT_EQ(entry().focused(), "TxtFields_0");
        typeFast(number + '\n');
        EXPECT_EQ(entry().text("TxtFields_0"), number);
        EXPECT_EQ(entry().focused(), "TxtBoekBedrag");
        ui.expectMessage("geannuleerd", Answer::Yes);
        entry().click("cmdCancel");
    }
    // A number that no open invoice begins with chooses none, not the 11000 that its beginning found.
    ui.expectMessage("U heeft een factuurnummer ingevoerd welke niet openstaat");
    ui.expectDialog("ListView1", [](const Window& again) {
        EXPECT_EQ(again.find<Grid>("ListView1")->currentRow(), 0);
        again.press(Qt::Key_Escape);
    });
    typeFast("110001\n");
    EXPECT_EQ(entry().text("TxtFields_0"), "");
    EXPECT_FALSE(HasStagedLines(db));
}

TEST_F(Booking, CancellingDropsOnlyTheCurrentLineAndMoreLinesLeaveTheFirstAlone) {
    context.gdatClosingDate = {2025, 3, 31};
    openJournal(1, "");
    entry().click("CmdSoortBoek_1");
    entry().pick("DataCombo1_1", "4100 - Huisvesting");
    enter("121");
    ui.expectMessage("geen boekstuknummer", Answer::Yes);
    entry().click("CmdAdd");

    entry().pick("DataCombo1_1", "4500 - Reclame");
    ui.expectPlainMessage("'-' is geen geldig getal");
    enter("-");
    ui.expectMessage("geannuleerd", Answer::Yes);
    entry().click("cmdCancel");
    EXPECT_EQ(entry().text("DataCombo1_1"), "4100 - Huisvesting");
    EXPECT_EQ(entry().text("lblLabels_26"), "-121,00");

    ui.expectDate({2025, 5, 2});
    entry().click("CmdGetDate");
    entry().type("TxtFields_3", "B13");
    entry().click("cmdClose");
    review().click("CmdBack");
    entry().type("TxtBoekBedrag", "10");
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        ui.expectMessage("Wilt u nu afsluiten?", answer);
        entry().close();
    }
    EXPECT_FALSE(isLocked());
    EXPECT_THAT(rows("SELECT Datum, tbfPeriode, Rek1, Bedrag0 FROM Tmp_FinBoekingen"),
                ElementsAre("2025-04-01|4|4100|121", "2025-05-02|5|4100|10"));
}

TEST_F(Booking, TheReviewWantsExactBalancesAndStaysOpenAfterAFailure) {
    for (const Decimal amount : {10.001_dec, 10_dec}) {
        StageBooking(db, {.journal = 2,
                          .date = Today,
                          .kind = SoortBoek::Transfer,
                          .own = {1100, amount, DCteken::Debit},
                          .contra = {1000, 10, DCteken::Credit}});
    }
    ui.expectMessage("nog boekingen klaar staan");
    ui.expectMessage("Het saldo in regel(s) 1,  is ongelijk aan nul");
    main.trigger("moBookInvoice");
    EXPECT_FALSE(review().isEnabled("cmdClose"));
    ui.expectMessage("verwijderen?", Answer::Yes);
    review().click("cmdDeleteBooking");

    failOn("INSERT ON Tbl_FinGrootboek");
    ui.expectMessage("definitief verwerkt");
    ui.expectMessage("REK0. Regel: 1");
    review().click("cmdClose");
    ui.expectMessage("dit is de laatste boeking", Answer::Yes);
    review().click("cmdDeleteBooking");
    EXPECT_FALSE(isLocked());
    EXPECT_FALSE(HasStagedLines(db));
}

TEST_F(Booking, ClosesWithoutAJournalOrWithoutItsMasterData) {
    ui.expectDialog("dFrmListing", [](const Window& list) { list.click("CmdAction_0"); });
    main.trigger("moBookInvoice");
    EXPECT_FALSE(isLocked());

    db.execute("UPDATE Tbl_Rekeningschema SET standaard = 0 WHERE RekeningNummer = 8000");
    ui.expectMessage("standaardrekening van 8000 tot en met 8999");
    main.trigger("moBookInvoice");
    EXPECT_FALSE(ui.isOpen("frmFinBoeking"));
    EXPECT_FALSE(isLocked());
}

}  // namespace
}  // namespace bx::test
