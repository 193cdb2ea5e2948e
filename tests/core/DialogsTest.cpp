#include "core/rules/Users.h"
#include "core/windows/FrmChangePass.h"
#include "core/windows/FrmText.h"
#include "core/windows/SendKeys.h"
#include "core/windows/dFrmDialog.h"
#include "core/windows/dFrmListing.h"
#include "core/windows/dFrmListview.h"
#include "support/Practice.h"

namespace bx::test {
namespace {

class Dialogs : public testing::Test {
protected:
    static dFrmListview::Setup appointments(dFrmListview::Mode mode) {
        RowSet rows({"Datum", "Naam", "Factureren"});
        rows.append({QDate(2024, 12, 15), "Bakker", true});
        rows.append({QDate(2024, 12, 20), "Abels", false});
        rows.append({QDate(2025, 1, 10), "Aarts", true});
        return {.mode = mode,
                .caption = "Verzamelfactuur",
                .explanation = "Kies de afspraken",
                .columns = {{"Datum", "Datum"}, {"Naam", "Naam"}},
                .rows = rows,
                .referenceDate = QDate(2024, 12, 31),
                .markField = "Factureren"};
    }

    static QStringList ticked(const dFrmListview& list) {
        QStringList names;
        for (const Row& row : list.ListView1->tickedRows()) names << row["Naam"].toString();
        return names;
    }

    Driver ui;
};

TEST_F(Dialogs, TheMessageDialogGivesItsButtonOrThePreset) {
    dFrmDialog dialog(nullptr, "Verschuiven", "Hoeveel dagen?", {"OK", "Annuleren"});
    NumberBox* days = dialog.addNumber(7);
    ui.expectDialog("dFrmDialog", [](const Window& shown) {
        EXPECT_LT(shown.find("CmdAction_1")->x(), shown.find("CmdAction_0")->x());
        shown.type("-1x.5");
        shown.click("CmdAction_0");
    });
    EXPECT_EQ(dialog.ask(1), 0);
    EXPECT_EQ(days->value(), -1.5_dec);
    ui.expectDialog("dFrmDialog", [](const Window& shown) { shown.close(); });
    EXPECT_EQ(dialog.ask(1), 1);
}

TEST_F(Dialogs, TheListingAcceptsOnlyASelectedRowAndFindsOneByTyping) {
    RowSet invoices({"key", "text"});
    for (const int number : {1, 10, 11, 12}) invoices.append({number * 100, QString("%1 - Jansen").arg(number)});
    ui.expectDialog("dFrmListing", [&](const Window& shown) {
        ui.expectMessage("U heeft niets geselecteerd, kies een item uit de lijst of druk op Annuleren");
        shown.click("CmdAction_1");
        shown.type("11");
        shown.click("CmdAction_2");
    });
    const ListChoice choice = ListSelect(nullptr, "Kies", invoices, "Zoek", "Extra").value();
    EXPECT_EQ(choice.key, 1100);
    EXPECT_TRUE(choice.byExtraButton);

    ui.expectDialog("dFrmListing", [](const Window& shown) {
        EXPECT_FALSE(shown.isVisible("CmdAction_2"));
        shown.clickRow("DataList1", 0);
        shown.close();
    });
    EXPECT_FALSE(ListSelect(nullptr, "Kies", invoices, "Zoek"));
}

TEST_F(Dialogs, TheListingIsWorkedWithTheKeysFromTheTopAsNoRowIsChosenWhenItOpens) {
    RowSet journals({"key", "text"});
    for (const int number : {1, 2, 999}) journals.append({number, QString("%1 - dagboek").arg(number)});
    ui.expectDialog("dFrmListing", [&](const Window& shown) {
        EXPECT_EQ(shown.focused(), "DataList1");
        ui.expectMessage("U heeft niets geselecteerd");
        shown.press(Qt::Key_Return);
        EXPECT_FALSE(shown.find<Grid>("DataList1")->currentIndex().isValid());
        shown.press(Qt::Key_Down);
        shown.press(Qt::Key_Down);
        shown.press(Qt::Key_Return);
    });
    EXPECT_EQ(ListSelect(nullptr, "Kies", journals, "Selecteer Dagboek").value().key, 2);
}

TEST_F(Dialogs, EnterAfterATypedDateAnswersTheDefaultButtonAtOnce) {
    dFrmDialog dialog(nullptr, "Kies datum", "Kies hieronder de boekingsdatum", {"OK"});
    DateBox* date = dialog.addDate("Datum:", {2025, 3, 10});
    ui.expectDialog("dFrmDialog", [&](const Window& shown) {
        EXPECT_EQ(shown.focused(), "DTPicker1_0");
        shown.type("20-11-");
        ui.expectPlainMessage("'20-11-' is geen geldige datum");
        shown.press(Qt::Key_Return);
        ASSERT_TRUE(shown.isOpen());
        EXPECT_EQ(shown.focused(), "DTPicker1_0");
        shown.type("20-11-2025\n");
        EXPECT_FALSE(shown.isOpen());
    });
    EXPECT_EQ(dialog.ask(0), 0);
    EXPECT_EQ(date->value(), QDate(2025, 11, 20));

    // The same in the checked list, whose ticks follow the date first.
    dFrmListview list(nullptr, appointments(dFrmListview::Mode::DueAndMarked));
    ui.expectDialog("dFrmListview", [&](const Window& shown) {
        shown.clickInto("DTPicker1");
        shown.type("10-1-2025\n");
        EXPECT_FALSE(shown.isOpen());
    });
    EXPECT_EQ(list.ask(), dFrmListview::Choice::Ok);
    EXPECT_THAT(ticked(list), ElementsAre("Bakker", "Aarts"));
}

TEST_F(Dialogs, TheCheckedListTicksByDateAndMark) {
    dFrmListview list(nullptr, appointments(dFrmListview::Mode::DueAndMarked));
    ui.expectDialog("dFrmListview", [&](const Window& shown) {
        EXPECT_THAT(ticked(list), ElementsAre("Bakker"));
        shown.setDate("DTPicker1", {2024, 12, 1});
        EXPECT_FALSE(shown.isEnabled("OKButton"));
        shown.setDate("DTPicker1", {2025, 1, 10});
        shown.clickRow("ListView1", 1);
        shown.clickTick("ListView1", 0);
        ui.expectMessage("ander programma");
        tell(&list, "ander programma");
        shown.click("OKButton");
    });
    EXPECT_EQ(list.ask(), dFrmListview::Choice::Ok);
    EXPECT_THAT(ticked(list), ElementsAre("Abels", "Aarts"));
}

TEST_F(Dialogs, OkTakesADateTypedIntoTheCheckedListWhenNothingIsTickedYet) {
    dFrmListview list(nullptr, appointments(dFrmListview::Mode::DueAndMarked));
    ui.expectDialog("dFrmListview", [&](const Window& shown) {
        shown.setDate("DTPicker1", {2024, 12, 1});
        EXPECT_FALSE(shown.isEnabled("OKButton"));
        shown.clickInto("DTPicker1");
        shown.type("10-1-2025");
        shown.press(Qt::Key_Tab);
        EXPECT_EQ(shown.focused(), "OKButton");
        EXPECT_THAT(ticked(list), ElementsAre("Bakker", "Aarts"));
        shown.clickInto("DTPicker1");
        shown.type("1-12-2024");
        shown.click("OKButton");
        EXPECT_FALSE(shown.isEnabled("OKButton"));
        shown.press(Qt::Key_Escape);
    });
    EXPECT_EQ(list.ask(), dFrmListview::Choice::Cancel);
}

TEST_F(Dialogs, TheCheckedListSortsAsTextAndSearchesTheSortColumn) {
    dFrmListview::Setup setup = appointments(dFrmListview::Mode::CallerTicks);
    setup.checkBoxes = false;
    dFrmListview list(nullptr, setup);
    ui.expectDialog("dFrmListview", [&](const Window& shown) {
        shown.clickHeading("ListView1", 0);
        EXPECT_THAT(shown.rows("ListView1"), ElementsAre("10-01-2025|Aarts", "15-12-2024|Bakker", "20-12-2024|Abels"));
        shown.clickHeading("ListView1", 1);
        EXPECT_TRUE(shown.text("LblFind_2").startsWith("Gesorteerd op kolom Naam\n"));
        shown.type("abx");
        EXPECT_TRUE(shown.text("LblFind_1").startsWith("Niet gevonden"));
        ui.expectMessage("U heeft niets geselecteerd");
        shown.click("OKButton");
        shown.press(Qt::Key_Backspace);
        EXPECT_EQ(list.ListView1->currentRow(), 1);
        shown.press(Qt::Key_Escape);
        EXPECT_EQ(shown.text("LblFind_0"), "");
        shown.clickRow("ListView1", 2);
        shown.click("OKButton");
    });
    EXPECT_EQ(list.ask(), dFrmListview::Choice::Ok);
    EXPECT_EQ(list.ListView1->current()->operator[]("Naam"), "Bakker");
}

TEST_F(Dialogs, TheSpaceBarOfAListWithoutTicksChoosesItsFirstRowRatherThanSearchForABlank) {
    // The pick list of a course opens with no row chosen, that of the invoices to print with the first.
    for (const dFrmListview::Mode mode : {dFrmListview::Mode::CallerTicks, dFrmListview::Mode::PickOne}) {
        SCOPED_TRACE(static_cast<int>(mode));
        dFrmListview::Setup setup = appointments(mode);
        setup.checkBoxes = false;
        dFrmListview list(nullptr, setup);
        ui.expectDialog("dFrmListview", [&](const Window& shown) {
            shown.press(Qt::Key_Space);
            EXPECT_EQ(list.ListView1->currentRow(), 0);
            EXPECT_EQ(shown.text("LblFind_1"), "");
            shown.press(Qt::Key_Down);
            shown.press(Qt::Key_Return);
        });
        EXPECT_EQ(list.ask(), dFrmListview::Choice::Ok);
        EXPECT_EQ(list.ListView1->current()->operator[]("Naam"), "Abels");
    }
}

TEST_F(Dialogs, TheTextWindowAsksAfterAnyChange) {
    ui.expectDialog("FrmText", [](const Window& shown) { shown.click("CancelButton"); });
    EXPECT_FALSE(FrmText(nullptr, "Behandelplan", "een\r\ntwee").ask());

    ui.expectDialog("FrmText", [&](const Window& shown) {
        shown.press(Qt::Key_Delete);
        ui.expectMessage("wijzigingen bewaren", Answer::Cancel);
        shown.close();
        ui.expectMessage("wijzigingen bewaren", Answer::Yes);
        shown.click("CancelButton");
    });
    EXPECT_EQ(FrmText(nullptr, "Behandelplan", "een\r\ntwee").ask(), "en\r\ntwee");
}

TEST_F(Dialogs, ChangingAPasswordNeedsTheCurrentOneAndTheNewOneTwice) {
    ui.expectDialog("FrmChangePass", [&](const Window& shown) {
        shown.type("fout\nnieuw\nNieuw");
        // A click into a box selects what it holds, so that typing replaces it.
        QTest::mouseClick(shown.find<QLineEdit>("TxtPass_1"), Qt::LeftButton);
        shown.type("nieuw");
        EXPECT_EQ(shown.text("TxtPass_1"), "nieuw");
        ui.expectMessage("komt niet overeen met het huidige");
        shown.click("OKButton");
        shown.type("TxtPass_0", " oud");
        ui.expectMessage("niet hetzelfde nieuwe password");
        shown.click("OKButton");
        shown.type("TxtPass_2", "nieuw");
        shown.click("OKButton");
    });
    EXPECT_TRUE(passwordMatches("nieuw", FrmChangePass(nullptr, storedPassword("oud")).ask().value()));
}

TEST_F(Dialogs, KeySequencesAreReadByTheirSyntax) {
    const std::pair<const char*, const char*> cases[] = {{"{home}+{END}", "Home Shift+End"},
                                                         {"+^{end}%f", "Ctrl+Shift+End Alt+F"},
                                                         {"{TAB 2.5}{TAB 0}", "Tab Tab Tab"},
                                                         {"~{~}{}}{+}", "Return ~ } +"},
                                                         {"{XYZ x}{F16}", "Shift+X F16"},
                                                         {"+(ab)c", "Shift+A Shift+B C"},
                                                         {"()(a{b", ") A B"},
                                                         {"€+", "€"}};
    for (const auto& [keys, expected] : cases) {
        QStringList names;
        for (const KeyStroke& stroke : parseKeys(keys))
            names << QKeySequence(stroke.modifiers | Qt::Key(stroke.key)).toString();
        EXPECT_EQ(names.join(' '), expected) << keys;
    }
}

TEST_F(Dialogs, SentKeysGoAtOnceToTheFocusOfTheirOwnWindow) {
    dFrmDialog dialog(nullptr, "Toetsen", "", {"OK"});
    QLineEdit* text = dialog.addText("oud");
    NumberBox* number = dialog.addNumber(1);
    dialog.show();
    Window(&dialog).focus("Text1_0");
    Form other("frmOther", "Anders", nullptr);
    auto* elsewhere = named("TxtOther", new QLineEdit(&other));
    other.show();
    Window(&other).focus("TxtOther");

    SendKeys(&dialog, "{home}+{end}Nieuw{tab}{end}{0 2}");
    EXPECT_EQ(text->text(), "Nieuw");
    EXPECT_EQ(number->value(), 100);
    EXPECT_EQ(elsewhere->text(), "");
}

}  // namespace
}  // namespace bx::test
