#include "support/Books.h"
#include "support/Reports.h"
#include "support/Steps.h"

namespace bx::test {
namespace {

class BookChange : public Books {
protected:
    Window open(const QString& journal) {
        expectChoice(ui, journal);
        main.trigger("moBookChange");
        return ui.window("frmBookChange");
    }
    void changeAccount(const Window& window, int line, const QString& account) {
        window.clickRow("ListView2", line);
        EXPECT_FALSE(window.isEnabled("CmdSelectAccountnr_1"));
        expectChoice(ui, account);
        window.click("CmdSelectAccountnr_0");
        window.snapshot("change-account");
        ui.expectMessage("veranderen in", Answer::Yes);
        window.click("CmdSelectAccountnr_1");
    }
};

TEST_F(BookChange, APaymentIsChangedAndUndone) {
    addInvoice(7, {2025, 1, 6}, InvoiceStatus::Closed, 121);
    db.execute("UPDATE Tbl_FactuurKop SET facBetaaldBedrag = 121");
    book(Bank, {2024, 12, 31}, {{1100, 1}, {8000, -1}});
    book(Bank, {2025, 1, 1}, {{1100, 50}, {1300, -50}}, 7);
    book(Bank, {2025, 2, 3}, {{1100, 71}, {1300, -71}}, 7);
    const Window window = open("2 - Bank");
    EXPECT_THAT(window.rows("ListView1"), ElementsAre("01-01-2025|10-03-2025||50,00|D|oud|Praktijk|Bank|7|2",
                                                      "03-02-2025|10-03-2025||71,00|D|oud|Praktijk|Bank|7|3"));
    window.press(Qt::Key_Down);
    EXPECT_THAT(window.rows("ListView2"), ElementsAre("1100 Bank|71,00|", "Aan 1300 Debiteuren||71,00"));
    changeAccount(window, 0, "0400 - Eigen vermogen");
    window.type("TxtField_0", "'s avonds");
    ui.expectDate({2024, 12, 31});
    ui.expectMessage("afgesloten periode");
    window.click("CmdGetDate");
    ui.expectMessage("Wilt u de boeking aanpassen", Answer::Yes);
    window.click("CmdButtons_1");
    EXPECT_EQ(ledger("gbBoekingsdatum = '2025-01-01' AND gbPeriode = 2"), "400:71 1300:-71");

    window.clickRow("ListView1", 1);
    ui.expectMessage("Doorgaan?", Answer::Yes);
    ui.expectDialog("dFrmFactStatus", [](const Window& statuses) {
        EXPECT_EQ(statuses.rows("List1").size(), 4);
        statuses.doubleClickRow("List1", 1);
    });
    ui.expectInput("reden", "storno");
    ui.expectMessage("Weet u zeker", Answer::Yes);
    window.click("CmdButtons_3");
    EXPECT_EQ(window.rows("ListView1").back(),
              "01-01-2025|10-03-2025||0,00|D|BOEKING VERVALLEN, reden: storno. 's avonds|Praktijk|Bank|0|3");
    EXPECT_EQ(ledger("gbReferentie > 1"), "1100:50 1300:-50 400:0 1300:0");
    EXPECT_THAT(rows("SELECT Statusnr, facBetaaldBedrag FROM Tbl_FactuurKop"), ElementsAre("12|50"));
}

TEST_F(BookChange, ClosedUnderItsOwnQuestionItGoesWhenTheQuestionHasBeenAnswered) {
    book(Bank, {2025, 1, 1}, {{1100, 50}, {1300, -50}});
    const Window window = open("2 - Bank");
    ui.expectMessage("Doorgaan?", [&window](QMessageBox& question) {
        // No key or click reaches the window now, but the program itself may close it.
        window.find<QPushButton>("CmdButtons_0")->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        question.button(QMessageBox::No)->click();
    });
    window.click("CmdButtons_3");
    EXPECT_FALSE(window.isOpen());
    EXPECT_TRUE(main.widget()->isEnabled());
    EXPECT_EQ(ledger("gbReferentie = 1"), "1100:50 1300:-50");
}

TEST_F(BookChange, UndoingThePaymentOfAnArchivedInvoiceSaysSo) {
    book(Bank, Today, {{1100, 50}, {1300, -50}}, 7);
    const Window window = open("2 - Bank");
    ui.expectMessage("Doorgaan?", Answer::Yes);
    ui.expectMessage("Factuur 7 is bij de jaarafsluiting gearchiveerd");
    ui.expectInput("reden", std::nullopt);
    ui.expectMessage("Weet u zeker", Answer::Yes);
    window.click("CmdButtons_3");
    EXPECT_EQ(ledger(), "1100:0 1300:0");
}

TEST_F(BookChange, AMemorialBookingIsChangedOnlyAsAWhole) {
    book(Memorial, Today, {{400, -10}});
    book(Memorial, Today.addDays(1), {{4765, 10}});
    book(Memorial, Today.addDays(2), {{4000, 3}});
    ui.expectDialog("dFrmListing", [](const Window& list) { list.click("CmdAction_0"); });
    ui.expectMessage("geen boekingen te wijzigen");
    main.trigger("moBookChange");
    const Window window = ui.window("frmBookChange");
    EXPECT_FALSE(window.isEnabled("CmdButtons_1"));

    expectChoice(ui, "999 - Memoriaal");
    window.click("CmdButtons_2");
    EXPECT_TRUE(holds(window.text("LblMessage_1"), {"is -10,00", "moet tot 0,00 salderen"}));
    EXPECT_FALSE(window.isEnabled("CmdButtons_3"));
    window.press(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_THAT(window.rows("ListView2"), ElementsAre("4765 |10,00|", "Aan 400 Eigen vermogen||10,00"));
    EXPECT_TRUE(window.text("LblMessage_1").contains("verschillende boekingsdatums"));
    window.snapshot("change-memorial");
    changeAccount(window, 0, "4700 - Afschrijvingskosten");
    ui.expectMessage("Wilt u de boeking aanpassen", Answer::Yes);
    window.click("CmdButtons_1");
    EXPECT_EQ(ledger("gbBoekingsdatum = '2025-03-11'"), "400:-10 4700:10");

    window.click("CmdButtons_0");
    ui.expectDialog("dFrmListing", [](const Window& list) { list.click("CmdAction_0"); });
    main.trigger("moBookChange");
    EXPECT_EQ(ui.window("frmBookChange").rows("ListView1").size(), 3);
}

}  // namespace
}  // namespace bx::test
