#include "support/Practice.h"
#include "support/Steps.h"

#include <QTest>

namespace bx::test {
namespace {

class Purchases : public Practice {
protected:
    Purchases() {
        db.insert("Tbl_Project", {{"HulpverleningID", 7},
                                  {"ClientID", addCard("Els", "Bos", {{"VOEG", "ten"}})},
                                  {"StartDatum", QDate(2025, 1, 6)},
                                  {"Status", 1}});
    }

    Window newCard() {
        main = logIn();
        main.press(Qt::Key_I, Qt::ControlModifier);
        return ui.window("FrmInkoop");
    }

    void chooseCreditor(const Window& card) {
        ui.expectPick("ListView2", "Smit");
        card.click("CmdShowListFactAdres");
    }

    Window cardWithCreditor() {
        const Window card = newCard();
        chooseCreditor(card);
        return card;
    }

    /// Stores the open line, if any, and leaves the new one open.
    void addLine(const Window& card, const QString& product, const QString& quantity, const QString& price) {
        startLine(ui, card, product);
        card.type("txtDetFields_1", quantity);
        card.type("txtDetFields_2", price);
    }

    Window openList() {
        main.press(Qt::Key_J, Qt::ControlModifier);
        return ui.window("frmInkoopKop");
    }

    void reopen(const std::function<void(Window)>& work) {
        const Window list = openList();
        ui.expectDialog("FrmInkoop", [&](Window card) {
            work(card);
            card.close();
        });
        list.click("CmdSelect");
        list.click("cmdClose");
    }

    /// Into the room below the rows of the window's grid.
    void clickBelowTheRows(const Window& window, bool twice = false) {
        QWidget* viewport = window.find<Grid>("MSHFlexGrid1")->viewport();
        const QPoint below(20, viewport->height() - 5);
        QTest::mouseClick(viewport, Qt::LeftButton, {}, below);
        if (twice) QTest::mouseDClick(viewport, Qt::LeftButton, {}, below);
        settle();
    }

    QStringList lines() {
        return rows("SELECT IDDetailID, IDProductcode, IDAantal, IDkostprijs, IDBTW, IDBTWcode, IDRekening, IDProject "
                    "FROM Tbl_InkoopDetail ORDER BY IDInkoopVolgNr, IDDetailID");
    }

    QStringList totals() {
        return rows(
            "SELECT IKTotaalBedrag, IKfacBTWcode0, IKfacBTWbedrag0, IKfacBTWcode1, IKfacBTWbedrag1 FROM Tbl_InkoopKop");
    }

    const QString Project = "Bos, Els ten - 7. Start: 06-01-2025";
    const RelationNr supplier = addCard("Piet", "Smit");
    Window main{nullptr};
};

TEST_F(Purchases, AreStoredReopenedChangedAndLocked) {
    const Window card = cardWithCreditor();
    EXPECT_EQ(card.text("txtFactNr"), "<Nieuwe order>");
    EXPECT_EQ(card.text("TxtFields_3"), "10-03-2025");
    EXPECT_EQ(card.text("TxtFields_10"), "maart");
    card.snapshot("FrmInkoop-new");
    card.type("TxtFields_7", "F-881");
    ui.expectDate({2025, 2, 27});
    card.click("CmdGetDate");
    addLine(card, "BOEK", "3", "12,50");
    card.pick("DataCombo2_1", Project);
    addLine(card, "CURSUS", "1", "1000");
    card.pick("DataCombo1_0", "4400 - Opleiding en vakliteratuur");
    card.snapshot("FrmInkoop-line");
    card.click("CmdOKdet");

    EXPECT_THAT(lines(), ElementsAre("1|BOEK|3|12.5|9|laag|7000|0", "2|CURSUS|1|1000|21|hoog|4400|7"));
    EXPECT_THAT(totals(), ElementsAre("1250.88|hoog|210|laag|3.38"));
    EXPECT_THAT(rows("SELECT IKStatusnr, IKRelatie, IKAdres, IKPC_Woonplaats, IKDatum, IKPeriode, IKFiliaal "
                     "FROM Tbl_InkoopKop"),
                ElementsAre(QString("210|%1|Dorpsstraat 1|1234 AB Zeist|2025-02-27|februari|Praktijk").arg(supplier)));
    EXPECT_TRUE(card.text("TxtFields_6").endsWith("Smit"));
    card.type("TxtFields_7", "dropped on closing");
    card.close();

    db.execute("UPDATE Tbl_InkoopKop SET IKNaam = ?, IKfacBetaaldBedrag = 5", "Smit BV\r\nt.a.v. Piet");
    reopen([&](Window stored) {
        EXPECT_THAT(ui.window("frmInkoopKop").rows("MSHFlexGrid1"),
                    ElementsAre("1|27-02-2025|F-881|Smit BV t.a.v. Piet|1.250,88|Inkoop ontvangen"));
        EXPECT_THAT(stored.rows("MSHFlexGrid1"),
                    ElementsAre("BOEK|Boek|12,50|stuk|3,00|9,00|37,50|7000|0",
                                "CURSUS|Cursusgeld|1000,00|keer|1,00|21,00|1000,00|4400|7"));
        stored.clickRow("MSHFlexGrid1", 0);
        stored.type("txtDetFields_1", "4");
        stored.clickRow("MSHFlexGrid1", 1);
        EXPECT_EQ(stored.text("TxtProductcode"), "CURSUS");
        stored.click("CmdCancelRow");
        stored.pick("DataCombo0", "Inkoop afgehandeld");
        stored.click("Command1");
    });
    EXPECT_THAT(totals(), ElementsAre("1264.5|hoog|210|laag|4.5"));
    EXPECT_THAT(rows("SELECT IKNaam, IKfacBetaaldBedrag FROM Tbl_InkoopKop"), ElementsAre("Smit BV\r\nt.a.v. Piet|0"));

    reopen([&](Window locked) {
        locked.clickRow("MSHFlexGrid1", 0);
        locked.snapshot("FrmInkoop-locked");
        EXPECT_FALSE(locked.isVisible("picDetailregel"));
        EXPECT_FALSE(locked.isEnabled("CmdAddDetail_0"));
        EXPECT_FALSE(locked.isVisible("CmdGetDate"));
        EXPECT_TRUE(locked.find<QLineEdit>("TxtFields_10")->isReadOnly());
        locked.pick("DataCombo0", "Inkoop goedgekeurd");
        locked.clickRow("MSHFlexGrid1", 0);
        EXPECT_TRUE(locked.isVisible("picDetailregel"));
    });
}

TEST_F(Purchases, TheDateIsShownWholeInANarrowWindow) {
    const Window card = newCard();
    card.widget()->window()->resize(300, 400);
    QCoreApplication::processEvents();
    const auto* date = card.find<QLineEdit>("TxtFields_3");
    ASSERT_EQ(date->text(), "10-03-2025");
    EXPECT_GT(date->width(), date->fontMetrics().horizontalAdvance("10-03-2025") + 8);
}

TEST_F(Purchases, TheDateIsTakenAsTypedWithDashesSlashesOrNoSeparatorsAndStoredAsADate) {
    main = logIn();
    for (const QString keys : {"20-11-2026", "20112026", "201126", "20/11/2026"}) {
        SCOPED_TRACE(keys.toStdString());
        main.press(Qt::Key_I, Qt::ControlModifier);
        const Window card = ui.window("FrmInkoop");
        chooseCreditor(card);
        card.press(Qt::Key_Tab);
        ASSERT_EQ(card.focused(), "TxtFields_3");
        card.type(keys);
        card.click("Command1");
        EXPECT_EQ(card.text("TxtFields_3"), "20-11-2026");
        card.close();
    }
    EXPECT_THAT(rows("SELECT IKDatum, IKPeriode FROM Tbl_InkoopKop"), testing::Each(QString("2026-11-20|maart")));
    EXPECT_EQ(count("Tbl_InkoopKop"), 4);
}

TEST_F(Purchases, ADateThatIsNoneOrOutOfRangeIsRefusedAndTheFormerOneComesBackWhole) {
    const Window card = cardWithCreditor();
    card.clickInto("TxtFields_3");
    card.type("20-11-2026");
    card.press(Qt::Key_Tab);
    for (const auto& [keys, message] :
         std::vector<std::pair<QString, QString>>{{"20-11-1899", "Geef een datum in de jaren 1900 tot en met 2099"},
                                                  {"99-99-9999", "'99-99-9999' is geen geldige datum"}}) {
        SCOPED_TRACE(keys.toStdString());
        card.clickInto("TxtFields_3");
        card.type(keys);
        ui.expectPlainMessage(message);
        card.clickWithMouse("Command1");
        EXPECT_EQ(card.text("TxtFields_3"), "20-11-2026");
        EXPECT_EQ(card.focused(), "TxtFields_3");
        EXPECT_EQ(count("Tbl_InkoopKop"), 0);
    }
    // Typing on after the message replaces the date that came back.
    card.type("21-11-2026");
    card.click("Command1");
    EXPECT_THAT(rows("SELECT IKDatum FROM Tbl_InkoopKop"), ElementsAre("2026-11-21"));
}

TEST_F(Purchases, AClickIntoTheDateIsForTypingOverIt) {
    const Window card = cardWithCreditor();
    card.type("TxtFields_7", "F-12");
    card.clickInto("TxtFields_3", 0.8);
    card.type("5-3-2025");
    card.click("Command1");
    EXPECT_THAT(rows("SELECT IKReferentie, IKDatum FROM Tbl_InkoopKop"), ElementsAre("F-12|2025-03-05"));
}

TEST_F(Purchases, ALineStoredAgainKeepsItsDecimalsAndAnAccountAndProjectNoLongerOffered) {
    const Window card = cardWithCreditor();
    card.pick("DataCombo2_1", Project);
    addLine(card, "BOEK", "0,125", "8,005");
    card.click("CmdOKdet");
    card.close();
    db.execute("UPDATE Tbl_Rekeningschema SET Courant = 0 WHERE RekeningNummer = 7000");
    db.execute("UPDATE Tbl_Project SET Status = 9");

    reopen([&](Window stored) {
        EXPECT_EQ(stored.find<PickList>("DataCombo2_1")->findText(Project), -1);
        stored.clickRow("MSHFlexGrid1", 0);
        EXPECT_EQ(stored.text("DataCombo1_0"), "7000 - Inkoop");
        EXPECT_EQ(stored.text("DataCombo2_0"), Project);
        stored.click("CmdOKdet");
    });
    EXPECT_THAT(lines(), ElementsAre("1|BOEK|0.125|8.005|9|laag|7000|7"));
}

TEST_F(Purchases, TotalsAreRoundedPerLineAndStoredWithEachLine) {
    const Window card = cardWithCreditor();
    addLine(card, "CURSUS", "1", "0,50");  // 0,105 VAT
    card.type("TxtFields_7", "not saved");
    addLine(card, "CURSUS", "1", "0,50");
    addLine(card, "BOEK", "1", "99");
    card.close();
    EXPECT_THAT(totals(), ElementsAre("1.22|hoog|0.22||0"));
    EXPECT_THAT(rows("SELECT IKReferentie FROM Tbl_InkoopKop"), ElementsAre(""));
}

TEST_F(Purchases, VatPairsFollowTheTaxedLines) {
    const Window card = cardWithCreditor();
    addLine(card, "BEH", "1", "50");
    card.click("CmdOKdet");
    EXPECT_THAT(totals(), ElementsAre("50|BTW 1|0|BTW 2|0"));

    addLine(card, "BOEK", "1", "100");
    card.click("CmdOKdet");
    card.clickRow("MSHFlexGrid1", 1);
    card.type("txtDetFields_4", "0");
    card.click("CmdOKdet");
    EXPECT_THAT(totals(), ElementsAre("150|laag|0||0"));

    addLine(card, "BOEK", "1", "100");
    card.type("txtDetFields_4", "6");
    card.type("txtDetFields_9", "Oud");
    addLine(card, "BOEK", "1", "100");
    addLine(card, "CURSUS", "1", "100");
    ui.expectMessage("De BTW codes: hoog, laag zijn verwerkt");
    card.click("CmdOKdet");
    EXPECT_THAT(totals(), ElementsAre("486|hoog|21|laag|9"));
}

TEST_F(Purchases, NoLineStartsBeforeTheHeaderIsStored) {
    const Window card = newCard();
    const auto clickEmptyGrid = [&] {
        QTest::mouseClick(card.find<Grid>("MSHFlexGrid1")->viewport(), Qt::LeftButton);
        settle();
    };
    ui.expectMessage("U dient een crediteur te kiezen");
    clickEmptyGrid();

    chooseCreditor(card);
    card.type("TxtFields_3", "30-2-2025");
    ui.expectPlainMessage("'30-2-2025' is geen geldige datum");
    card.clickWithMouse("CmdAddDetail_0");

    card.type("TxtFields_3", "28-2-2025");
    failOn("INSERT ON Tbl_InkoopKop");
    ui.expectMessage("Module: AddDetail.click");
    card.click("CmdAddDetail_0");
    EXPECT_FALSE(card.isVisible("picDetailregel"));
    EXPECT_EQ(count("Tbl_InkoopKop"), 0);

    stopFailing();
    ui.expectPick("ListView1", "BOEK");
    clickEmptyGrid();
    card.click("CmdOKdet");
    EXPECT_EQ(card.text("txtFactNr"), "1");
    EXPECT_THAT(lines(), ElementsAre("1|BOEK|1|12|9|laag|7000|0"));
}

TEST_F(Purchases, ARefusedOrFailedLineStaysOpen) {
    const Window card = cardWithCreditor();
    addLine(card, "BOEK", "1", "10");
    addLine(card, "BOEK", "0", "20");
    card.type("TxtProductcode", "eigen'code");
    ui.expectMessage("Aantal mag niet 0 zijn");
    card.clickRow("MSHFlexGrid1", 0);

    card.type("txtDetFields_1", "90000000");
    ui.expectPlainMessage("Het getal is te groot");
    card.click("CmdOKdet");
    EXPECT_EQ(count("Tbl_InkoopDetail"), 1);
    // Each below the limit, but together more than any amount can hold.
    card.type("txtDetFields_1", "999999");
    card.type("txtDetFields_2", "999999");
    ui.expectPlainMessage("Het getal is te groot");
    card.click("CmdOKdet");
    EXPECT_EQ(count("Tbl_InkoopDetail"), 1);
    card.type("txtDetFields_2", "20");

    card.type("txtDetFields_1", "2");
    failOn("UPDATE ON Tbl_InkoopKop");
    for (const char* action : {"CmdOKdet", "CmdAddDetail_1"}) {
        ui.expectMessage("Module SaveRegel");
        card.click(action);
        EXPECT_EQ(count("Tbl_InkoopDetail"), 1) << action;
    }
    stopFailing();
    card.click("CmdOKdet");
    EXPECT_THAT(lines(), ElementsAre("1|BOEK|1|10|9|laag|7000|0", "2|eigen'code|2|20|9|laag|7000|0"));

    card.clickRow("MSHFlexGrid1", 1);
    card.type("txtDetFields_2", "0");
    ui.expectMessage("Het bedrag is 0", Answer::No);
    card.clickRow("MSHFlexGrid1", 0);
    EXPECT_EQ(card.find<Grid>("MSHFlexGrid1")->currentRow(), 1);
}

TEST_F(Purchases, TheListBringsForwardTheSeparateCardThatHasThePurchaseWithWhatWasTypedThere) {
    const Window card = cardWithCreditor();
    card.type("TxtFields_7", "F-1");
    addLine(card, "BEH", "1", "10");
    card.click("CmdOKdet");
    card.type("TxtFields_7", "F-2");
    main.press(Qt::Key_F2);
    ASSERT_FALSE(card.isOpen()) << "it has stepped aside for the address card";

    // No second card: a dialog that nobody expects fails the test.
    const Window list = openList();
    list.click("CmdSelect");
    EXPECT_TRUE(card.isOpen());
    EXPECT_EQ(QApplication::activeWindow(), card.widget());
    EXPECT_TRUE(list.isOpen());
    EXPECT_EQ(card.text("TxtFields_7"), "F-2");
    EXPECT_THAT(rows("SELECT IKReferentie FROM Tbl_InkoopKop"), ElementsAre("F-1"));

    addLine(card, "BEH", "1", "20");
    card.click("CmdOKdet");
    EXPECT_THAT(rows("SELECT IKReferentie, IKTotaalBedrag FROM Tbl_InkoopKop"), ElementsAre("F-2|30"));
}

TEST_F(Purchases, ANewPurchaseIsOnTheSeparateCardOnlyAndTheListsCardKeepsItsPurchaseToItself) {
    main = logIn();
    main.press(Qt::Key_I, Qt::ControlModifier);
    Window card = ui.window("FrmInkoop");
    chooseCreditor(card);
    card.click("Command1");
    card.close();
    main.press(Qt::Key_I, Qt::ControlModifier);
    card = ui.window("FrmInkoop");
    chooseCreditor(card);
    card.type("TxtFields_7", "nieuw");

    const Window list = openList();
    ui.expectDialog("FrmInkoop", [&](const Window& stored) {
        EXPECT_EQ(stored.text("txtFactNr"), "1");
        // The main window and the separate card wait until it closes.
        EXPECT_EQ(QApplication::activeModalWidget(), stored.widget());
        stored.press(Qt::Key_I, Qt::ControlModifier);
        EXPECT_EQ(QApplication::activeWindow(), stored.widget());
        EXPECT_EQ(card.text("txtFactNr"), "<Nieuwe order>");
        stored.close();
    });
    list.click("CmdSelect");
    list.click("cmdClose");

    card.click("Command1");
    ASSERT_EQ(card.text("txtFactNr"), "2");
    const Window again = openList();
    again.clickRow("MSHFlexGrid1", 1);
    again.click("CmdSelect");
    EXPECT_EQ(QApplication::activeWindow(), card.widget());
    EXPECT_THAT(rows("SELECT IKvolgnummer, IKReferentie FROM Tbl_InkoopKop"), ElementsAre("1|", "2|nieuw"));
}

TEST_F(Purchases, AnEmptyListOpensNothing) {
    db.insert("Tbl_InkoopKop", {{"IKStatusnr", 250}});
    main = logIn();
    openList().click("CmdSelect");
    EXPECT_TRUE(main.text("LblMessage").startsWith("Er zijn geen inkopen om te openen"));
}

TEST_F(Purchases, AClickBelowTheLinesOpensTheSelectedOne) {
    const Window card = cardWithCreditor();
    addLine(card, "BEH", "1", "10");
    addLine(card, "BOEK", "1", "20");
    card.click("CmdOKdet");
    card.clickRow("MSHFlexGrid1", 1);
    card.click("CmdOKdet");
    clickBelowTheRows(card);
    EXPECT_TRUE(card.isVisible("picDetailregel"));
    EXPECT_EQ(card.text("TxtProductcode"), "BOEK");
    EXPECT_EQ(card.find<Grid>("MSHFlexGrid1")->currentRow(), 1);
}

TEST_F(Purchases, BelowTheRowsOfTheListAClickKeepsThePurchaseChosenAndADoubleClickOpensIt) {
    main = logIn();
    Window list = openList();
    clickBelowTheRows(list, true);
    EXPECT_TRUE(main.text("LblMessage").startsWith("Er zijn geen inkopen om te openen"));
    list.click("cmdClose");

    for (const char* reference : {"A-1", "A-2"}) {
        db.insert("Tbl_InkoopKop", {{"IKStatusnr", 210},
                                    {"IKRelatie", supplier},
                                    {"IKReferentie", reference},
                                    {"IKDatum", QDate(2025, 3, 1)}});
    }
    list = openList();
    list.clickRow("MSHFlexGrid1", 1);
    const auto expectSecond = [&] {
        ui.expectDialog("FrmInkoop", [](const Window& card) {
            EXPECT_EQ(card.text("TxtFields_7"), "A-2");
            card.close();
        });
    };
    clickBelowTheRows(list);
    expectSecond();
    list.click("CmdSelect");
    expectSecond();
    clickBelowTheRows(list, true);
}

}  // namespace
}  // namespace bx::test
