#include "relations/CardFixture.h"

namespace bx::test {
namespace {

using LinkPanel = CardFixture;
using ClientList = CardFixture;

TEST_F(LinkPanel, AddsALinkOnlyWhenItIsCompleteAndNew) {
    link({aalders, zwart, "Familie"});
    logIn();
    ui.expectDialog("dFrmAddKoppel", [&](const Window& dialog) {
        dialog.snapshot("dFrmAddKoppel-list");
        ui.expectMessage("U moet een adres kiezen");
        dialog.click("OKButton");
        dialog.focus("ListView1");
        dialog.type("zw\n");
        dialog.find<QComboBox>("DataCombo1")->hidePopup();
        ui.expectMessage("U moet een soort koppeling kiezen");
        dialog.click("OKButton");
        dialog.pick("DataCombo1", "Familie");
        ui.expectMessage("U heeft deze koppeling al");
        dialog.click("OKButton");
        dialog.click("CmdWissel");
        dialog.click("OKButton");
    });
    const Window panel = ui.window("FrmKoppelAdres");
    panel.click("CmdControlButton_2");
    EXPECT_THAT(panel.rows("MSHFlexGrid1"), ElementsAre("Zwart, Piet : is Familie", "Familie van: Zwart, Piet "));
}

TEST_F(LinkPanel, DeletesOneDirectionAndFollowsALink) {
    link({zwart, aalders, "Familie"});
    link({aalders, zwart, "Familie"});
    const Window card = openCard();
    const Window panel = ui.window("FrmKoppelAdres");
    panel.clickRow("MSHFlexGrid1", 1);
    ui.expectMessage("Familie van: Zwart", Answer::Yes);
    panel.press(Qt::Key_Delete);
    EXPECT_THAT(links(), ElementsAre("2|1|Familie"));

    panel.doubleClickRow("MSHFlexGrid1", 0);
    EXPECT_EQ(card.text(Surname), "Zwart");
    EXPECT_THAT(panel.rows("MSHFlexGrid1"), ElementsAre("Familie van: Aalders, Anna "));

    card.press(Qt::Key_PageUp);
    panel.click("CmdControlButton_1");
    panel.click("CmdControlButton_0");
    EXPECT_EQ(ui.window("FrmMDI").text("LblMessage"), "Er zijn geen gekoppelde adressen om te openen");
}

TEST_F(ClientList, SortsSearchesAndGoesToTheCard) {
    for (int filler = 5; filler <= 10; ++filler) addCard("", "Mol");
    const Window main = logIn();
    ui.expectDialog("frmAdresZoek", [](const Window& list) {
        // The names keep the blank before a missing infix.
        EXPECT_EQ(list.rows("MSHFlexGrid1").at(1), "Élias|Peter || |Kerkweg 2|1234 AB|Zeist|3|Actueel");
        for (int click = 0; click < 2; ++click) list.clickHeading("MSHFlexGrid1", 7);
        EXPECT_EQ(list.text("CmdSelect"), "Ga naar adresnummer: 10");

        list.clickHeading("MSHFlexGrid1", 1);
        list.type("pix");
        EXPECT_TRUE(list.text("LblText").startsWith("PIX -> niet gevonden in kolom Naam"));
        EXPECT_EQ(list.text("CmdSelect"), "Ga naar adresnummer: 1");
        list.snapshot("frmAdresZoek-search");
        list.press(Qt::Key_Escape);
        list.type("pe");
        list.press(Qt::Key_Tab);
        list.press(Qt::Key_Return);
    });
    main.press(Qt::Key_F3);
    EXPECT_EQ(context.gintAdresnummer, elias);
}

TEST_F(ClientList, TypingGoesOnFromTheLastMatchUpwardsAndStartsAtTheTopDownwards) {
    const RelationNr baan = addCard("", "Baan");
    const RelationNr bakker = addCard("", "Bakker");
    const RelationNr bos = addCard("", "Bos");
    const Window main = logIn();
    ui.expectDialog("frmAdresZoek", [&](const Window& list) {
        // Keys to type, "<" for Backspace, and the card that is then selected.
        const auto afterTyping = [&](const QString& keys) {
            for (const QChar key : keys) key == u'<' ? list.press(Qt::Key_Backspace) : list.type(key);
            return list.text("CmdSelect").section(' ', -1).toInt();
        };
        // By surname: Aalders, Baan, Bakker, Bos, Élias, Zwart. A shorter text still matches where the longer one was
        // found, and a text that matches nothing leaves the search where it was.
        for (const auto& [keys, card] :
             {std::pair{"bak", bakker}, {"<", bakker}, {"o", bakker}, {"<<", bakker}, {"o", bos}}) {
            EXPECT_EQ(afterTyping(keys), card) << keys;
        }
        list.press(Qt::Key_Escape);
        for (int click = 0; click < 2; ++click) list.clickHeading("MSHFlexGrid1", 0);
        for (const auto& [keys, card] : {std::pair{"baa", baan}, {"<", bakker}}) {
            EXPECT_EQ(afterTyping(keys), card) << "descending " << keys;
        }
        list.click("cmdClose");
    });
    main.trigger("moClientlijst");
}

TEST_F(ClientList, ACharacterOutsideTheBasicPlaneIsSearchedAndErasedWhole) {
    const RelationNr smile = addCard("", "😀 Blij");
    const Window main = logIn();
    ui.expectDialog("frmAdresZoek", [&](const Window& list) {
        list.type("😀");
        EXPECT_EQ(list.text("CmdSelect"), QString("Ga naar adresnummer: %1").arg(smile));
        list.type("x");
        list.press(Qt::Key_Backspace);
        EXPECT_TRUE(list.text("LblText").startsWith("😀 -> gevonden")) << list.text("LblText").toStdString();
        list.press(Qt::Key_Backspace);
        EXPECT_TRUE(list.text("LblText").endsWith("leeggemaakt")) << list.text("LblText").toStdString();
        list.click("cmdClose");
    });
    main.trigger("moClientlijst");
}

TEST_F(ClientList, OpensWideEnoughForLongNamesFarDownTheList) {
    const QString stichting = "Stichting Gezondheidscentrum Utrecht-Overvecht";
    const QString wolfsbergen = "Wolfsbergen-Vanderhoeven-Schimmelpenninck";
    // By surname: Aalders, 1,700 times Bakker, Élias, the foundation, 250 times Veen, Wolfsbergen, Zwart.
    db.execute(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1950) "
        "INSERT INTO Tbl_ADRES (ACHTERNAAM, opnemen) SELECT CASE WHEN i <= 1700 THEN 'Bakker' ELSE 'Veen' END, 1 "
        "FROM n");
    addCard("", stichting);
    addCard("", wolfsbergen);
    const Window main = logIn();
    ui.expectDialog("frmAdresZoek", [&](const Window& list) {
        auto* grid = list.find<Grid>("MSHFlexGrid1");
        ASSERT_EQ(grid->textAt(1702, 0), stichting);
        ASSERT_EQ(grid->textAt(1953, 0), wolfsbergen);
        EXPECT_GT(list.widget()->width(), 1020);
        for (const QString& name : {stichting, wolfsbergen})
            EXPECT_GT(grid->columnWidth(0), grid->fontMetrics().horizontalAdvance(name)) << name.toStdString();
        list.click("cmdClose");
    });
    main.trigger("moClientlijst");
}

TEST_F(ClientList, FollowsTheFilterAndSelectsNothingWhenEmpty) {
    db.execute("UPDATE Tbl_ADRES SET opnemen = 1");
    const Window main = logIn();
    main.trigger("moAdressSel_2");
    ui.expectDialog("frmAdresZoek", [](const Window& list) {
        EXPECT_THAT(list.rows("MSHFlexGrid1"), IsEmpty());
        list.click("CmdSelect");
        list.click("cmdClose");
    });
    main.trigger("moClientlijst");
}

TEST_F(ClientList, LiesOnTheDesktopAtItsLeftAndLeavesTheToolbarInView) {
    const Window main = logIn();
    const auto* area = main.widget()->findChild<QMdiArea*>();
    const QRect desktop(area->mapToGlobal(QPoint()), area->size());
    ASSERT_GT(desktop.top(), main.widget()->findChild<QWidget*>("PicToolbar")->mapToGlobal(QPoint()).y());
    ui.expectDialog("frmAdresZoek", [&](const Window& list) {
        const QRect place = list.widget()->frameGeometry();
        EXPECT_EQ(place.topLeft(), desktop.topLeft() + QPoint(10, 0));
        EXPECT_EQ(place.height(), desktop.height() - 20);
        list.click("cmdClose");
    });
    main.trigger("moClientlijst");
}

TEST_F(ClientList, OpensWiderWhereItsNamesWouldBeCutAsFarAsTheScreenAllowsAndThenScrollsSideways) {
    const QString anna = "Anna-Maria Wilhelmina Johanna";
    struct Case {
        QString firstName;
        bool wider;
        bool fits;
    };
    const Window main = logIn();
    // To the right of its place, 10 from the desktop's left, less the frame.
    const int left = main.widget()->findChild<QMdiArea*>()->mapToGlobal(QPoint()).x() + 10;
    const int room = QGuiApplication::primaryScreen()->availableGeometry().right() + 1 - left - 16;
    // Names that fit the designed widths; a name that fits a wider list; one that no screen holds beside the others.
    for (const Case& fit : {Case{"Anna", false, true}, Case{anna, true, true}, Case{anna.repeated(5), true, false}}) {
        SCOPED_TRACE(fit.firstName);
        db.execute("UPDATE Tbl_ADRES SET VOORNAAM = ?, VOEG = 'van den' WHERE adresnummer = ?", fit.firstName, aalders);
        ui.expectDialog("frmAdresZoek", [&](const Window& list) {
            auto* grid = list.find<Grid>("MSHFlexGrid1");
            ASSERT_EQ(grid->textAt(0, 1), fit.firstName + " van den");
            const int width = list.widget()->width();
            EXPECT_GE(width, 1020);
            EXPECT_EQ(width > 1020, fit.wider);
            EXPECT_EQ(width < room, fit.fits);
            // The name is whole, beside the scroll bar where the screen is too narrow for it.
            EXPECT_GT(grid->columnWidth(1), grid->fontMetrics().horizontalAdvance(grid->textAt(0, 1)));
            EXPECT_EQ(grid->horizontalScrollBar()->isVisible(), !fit.fits);
            // The related person's name holds nothing but a blank, and keeps its designed width.
            EXPECT_EQ(grid->columnWidth(3), 100);
            list.click("cmdClose");
        });
        main.trigger("moClientlijst");
    }
}

TEST_F(ClientList, KeepsTheDesignedWidthOfEveryColumnAndScrollsSidewaysWhereTheScreenIsNarrow) {
    // At 15 twips to a pixel.
    const std::vector<std::pair<QString, int>> designed{{"Achternaam", 167}, {"Naam", 100},  {"Achternaam_2", 100},
                                                        {"Naam_2", 100},     {"Adres", 133}, {"PC", 67},
                                                        {"Plaats", 100},     {"Nr", 40},     {"Status", 53}};
    const Window main = logIn();
    for (const bool narrow : {false, true}) {
        SCOPED_TRACE(narrow ? "narrow" : "wide");
        // Further to the right, the main window leaves the list less room than its columns need, even once the surname
        // and the address have given theirs.
        if (narrow) {
            main.widget()->setWindowState(Qt::WindowNoState);
            main.widget()->setGeometry(800, 0, 566, 740);
            QCoreApplication::processEvents();
        }
        ui.expectDialog("frmAdresZoek", [&](const Window& list) {
            auto* grid = list.find<Grid>("MSHFlexGrid1");
            ASSERT_EQ(grid->columns().size(), designed.size());
            for (int column = 0; column < static_cast<int>(designed.size()); ++column) {
                const auto& [caption, width] = designed[column];
                EXPECT_EQ(grid->columns()[column].caption, caption);
                // The surname, which takes the rest of the width, gives its room back first.
                if (!grid->columns()[column].stretch) {
                    EXPECT_GE(grid->columnWidth(column), width) << caption.toStdString();
                }
            }
            EXPECT_LE(list.widget()->frameGeometry().right(), 1366);
            EXPECT_EQ(grid->horizontalScrollBar()->isVisible(), narrow);
            list.click("cmdClose");
        });
        main.trigger("moClientlijst");
    }
}

TEST_F(ClientList, TheSurnameAndALongAddressGiveTheirRoomSoThatTheStatusShowsWholeAt150Percent) {
    const QString address = "Burgemeester van Reenenlaan 117 achterhuis";
    db.update("Tbl_ADRES", {{"ADRES", address}, {"POSTCODE", "3723 AB"}, {"PLAATS", "Driebergen"}},
              {{"adresnummer", elias}});
    const Window main = logIn();
    main.widget()->setWindowState(Qt::WindowNoState);
    // As on these screens at 150 %: the list has what the screen has right of its place.
    for (const auto& [name, size] :
         {std::pair{"1366 x 768", QSize(910, 493)}, std::pair{"1280 x 720", QSize(853, 461)}}) {
        SCOPED_TRACE(name);
        main.widget()->setGeometry(QRect(QPoint(1366 - size.width(), 0), size));
        QCoreApplication::processEvents();
        ui.expectDialog("frmAdresZoek", [&](const Window& list) {
            list.snapshot(QString("frmAdresZoek-%1").arg(size.width()));
            auto* grid = list.find<Grid>("MSHFlexGrid1");
            const int adres = 4;
            ASSERT_EQ(grid->columns()[adres].caption, "Adres");
            EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
            int widths = 0;
            for (int column = 0; column < grid->model()->columnCount(); ++column) widths += grid->columnWidth(column);
            EXPECT_EQ(widths, grid->viewport()->width());
            const auto whole = [&](const QString& text) {
                return grid->fontMetrics().horizontalAdvance(text) +
                       2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
            };
            EXPECT_GE(grid->columnWidth(8), whole("Actueel"));
            EXPECT_GE(grid->columnWidth(6), whole("Driebergen"));
            // The address gives what its long text needs beyond its designed width, and keeps that width.
            EXPECT_LT(grid->columnWidth(adres), whole(address));
            EXPECT_GE(grid->columnWidth(adres), 133);
            // Only the cut address has its whole text in a tool tip: the surnames and the other addresses show whole.
            const auto toolTipOf = [&](int position, int column) {
                return toolTipAt(*grid->viewport(), grid->visualRect(grid->model()->index(position, column)).center());
            };
            for (int position = 0; position < grid->rowCount(); ++position) {
                const bool cut = grid->textAt(position, 0) == "Élias";
                EXPECT_EQ(toolTipOf(position, adres), cut ? address : "") << position;
                for (const int shown : {0, 6}) EXPECT_EQ(toolTipOf(position, shown), "") << position;
            }
            list.click("cmdClose");
        });
        main.trigger("moClientlijst");
    }
}

}  // namespace
}  // namespace bx::test
