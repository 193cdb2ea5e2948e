#include "relations/CardFixture.h"
#include "support/Invoicing.h"

#include <QGroupBox>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTest>

namespace bx::test {
namespace {

using CardDesktop = CardFixture;

QRect placeOf(const Window& window) {
    return window.widget()->parentWidget()->geometry();
}

/// What a cell of the list needs to show the text whole, with the margins around it.
int cellWidth(const Grid& grid, const QString& text) {
    return grid.fontMetrics().horizontalAdvance(text) +
           2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
}

/// The tool tip that shows while the mouse rests on a cell; empty when none shows.
QString toolTipOf(Grid& grid, int position, int column) {
    return toolTipAt(*grid.viewport(), grid.visualRect(grid.model()->index(position, column)).center());
}

TEST_F(CardDesktop, TheCardGrowsForEditingAndLocksThePanels) {
    db.update("Tbl_ADRES",
              {{"KoppelReleatie", 1}, {"VOORNAAMrel", "Kees"}, {"ACHTERNAAMrel", "Boer"}, {"GebJr", "1980"}},
              {{"adresnummer", aalders}});
    give(aalders, {"030-1234567", "Telefoon"});
    link({aalders, elias, "Huisarts"});
    link({zwart, aalders, "Factuuradres"});
    const Window main = logIn();
    const Window card = ui.window("frmAdres");
    const Window panel = ui.window("FrmKoppelAdres");
    main.snapshot("desktop");
    const QRect viewing = placeOf(card);
    EXPECT_TRUE(QRect(0, 0, 810, 400).contains(viewing));
    EXPECT_EQ(placeOf(panel).topLeft(), viewing.topRight() + QPoint(11, 0));
    EXPECT_EQ(placeOf(panel).height(), viewing.height());
    EXPECT_TRUE(card.isVisible("FraNaamRel"));

    card.click("cmdEdit");
    EXPECT_TRUE(desktop().window().area->viewport()->rect().contains(placeOf(card)));
    EXPECT_FALSE(panel.isEnabled("MSHFlexGrid1") || main.isEnabled("moClientlijst"));
    card.click("cmdCancel");
    EXPECT_EQ(placeOf(card), viewing);
    EXPECT_TRUE(panel.isEnabled("MSHFlexGrid1") && main.isEnabled("moClientlijst"));

    panel.focus("MSHFlexGrid1");
    panel.press(Qt::Key_PageDown);
    EXPECT_EQ(context.gintAdresnummer, elias);
    EXPECT_EQ(desktop().window().area->activeSubWindow()->widget(), card.widget());
    EXPECT_THAT(panel.rows("MSHFlexGrid1"), ElementsAre("Huisarts van: Aalders, Anna "));
}

TEST_F(CardDesktop, APageDownHeldInAPanelGoesOnPagingTheCardThatItBroughtForward) {
    logIn();
    ui.window("FrmKoppelAdres").focus("MSHFlexGrid1");
    holdKey(Qt::Key_PageDown, "", 1);
    // From Aalders past Élias to Zwart.
    EXPECT_EQ(context.gintAdresnummer, zwart);
}

TEST_F(CardDesktop, ReturnsToTheRelationWithTheStoredPanelsAndTheFirstFilter) {
    const Window main = logIn();
    main.trigger("moView_7");
    ui.expectMessage("als standaard instellen?", Answer::Yes);
    main.trigger("moStandaardSchermen");
    main.trigger("moView_7");
    main.trigger("moAdressSel_1");
    desktop().showRelation(zwart);

    ASSERT_TRUE(desktop().sUnloadAll());
    EXPECT_FALSE(ui.isOpen("FrmKoppelAdres") || main.isEnabled("moClientlijst"));
    main.trigger("MoPatientKrt");
    EXPECT_EQ(ui.window("frmAdres").text(Surname), "Zwart");
    EXPECT_TRUE(main.isChecked("moAdressSel_0") && !main.isChecked("moAdressSel_1"));
    EXPECT_FALSE(ui.isOpen("FrmKoppelAdres"));

    ui.expectMessage("<4> niet gevonden in Adresnummer");
    desktop().showRelation(old);
    EXPECT_EQ(context.gintAdresnummer, zwart);
}

TEST_F(CardDesktop, AWayBackSearchesNothingAndTellsNothing) {
    const Window main = logIn();
    const auto escape = [](const Window& window) { window.press(Qt::Key_Escape); };
    const auto closeBox = [](const Window& window) { window.close(); };
    const std::vector<std::tuple<QString, QString, std::function<void(const Window&)>>> ways = {
        {"moCompact", "FrmCompacting", [](const Window& window) { window.click("CancelButton"); }},
        {"moStandaards", "FrmStamDefaults", escape},
        {"moCleanUp", "FrmCleanup",
         [this](const Window& window) {
             ui.expectMessage("Wilt u stoppen met de opschoonfunctie?", Answer::Yes);
             window.press(Qt::Key_Escape);
         }},
        {"moPeriodLock", "FrmPeriodeSluiting", escape},
        {"moBTWaangifte", "FrmBTWaangifte", escape},
        {"moStamgegevens", "frmStamgegevensX", closeBox},
        {"moGenereerFinCor", "FrmGenereren", closeBox},
    };
    for (const auto& [command, name, leave] : ways) {
        SCOPED_TRACE(command.toStdString());
        for (const RelationNr shown : {old, zwart}) {
            main.trigger("moAdressSel_1");
            desktop().showRelation(shown);
            main.trigger(command);
            leave(ui.window(name));
            ASSERT_FALSE(ui.isOpen(name));
            // The card comes back with the current cards only; an old one is not among them.
            const Window card = ui.window("frmAdres");
            EXPECT_EQ(card.text(Surname), shown == old ? "Aalders" : "Zwart");
            EXPECT_EQ(context.gintAdresnummer, shown == old ? aalders : zwart);
            EXPECT_EQ(card.caption(), "Cliëntkaart");
        }
    }
}

TEST_F(CardDesktop, AWindowThatOpensBelowTheToolbarStaysBelowItAndShrinksWhereTheScreenIsShort) {
    const Window main = logIn();
    main.trigger("moView_8");
    const Window panel = ui.window("FrmProjectKop");
    // Lower on the screen, the main window leaves less room below its toolbar than these windows would take.
    QWidget& window = *main.widget();
    window.setWindowState(Qt::WindowNoState);
    window.setGeometry(0, 260, 1366, 480);
    QCoreApplication::processEvents();
    const int bottom = window.screen()->availableGeometry().bottom();
    const auto expectBelow = [&](const Window& opened, int left, const char* button) {
        const QPoint desktopCorner = desktop().window().area->mapToGlobal(QPoint());
        const QRect frame = opened.widget()->frameGeometry();
        EXPECT_EQ(frame.topLeft(), desktopCorner + QPoint(left, 0));
        EXPECT_LE(frame.bottom(), bottom);
        const auto* stays = opened.widget()->findChild<QWidget*>(button);
        EXPECT_TRUE(opened.widget()->rect().contains({stays->mapTo(opened.widget(), QPoint()), stays->size()}));
    };

    ui.expectDialog("frmAdresZoek", [&](const Window& list) {
        expectBelow(list, 10, "cmdClose");
        list.click("cmdClose");
    });
    main.trigger("moClientlijst");

    ui.expectDialog("dFrmDialog", [](const Window& question) { question.click("CmdAction_2"); });
    ui.expectDialog("dFrmListview", [&](const Window& courses) {
        expectBelow(courses, 10, "CancelButton");
        courses.click("CancelButton");
    });
    panel.click("CmdControlButton_2");

    // It closes the card, and with it the panel buttons: the desktop begins right below the main toolbar.
    main.trigger("moPeriodLock");
    const Window wizard = ui.window("FrmPeriodeSluiting");
    EXPECT_FALSE(main.isVisible("PictoolbarScreens"));
    expectBelow(wizard, 20, "CmdSteps_3");
    EXPECT_EQ(wizard.widget()->width(), 1366 - 2 * 20);
    EXPECT_LT(wizard.widget()->height(), 560);  // as high as it would be
    wizard.press(Qt::Key_Escape);
}

TEST_F(CardDesktop, ASeparateWindowStepsAsideForADesktopWindowThatItCoversAndComesBackAsItWas) {
    const Window main = logIn();
    main.press(Qt::Key_I, Qt::ControlModifier);
    const Window purchase = ui.window("FrmInkoop");
    purchase.type("TxtFields_7", "F-881");
    main.press(Qt::Key_P, Qt::ControlModifier);
    const Window reports = ui.window("FrmPrinten");
    const QWidget& card = *ui.window("frmAdres").widget()->parentWidget();
    reports.widget()->move(card.mapToGlobal(QPoint(0, card.height() + 40)));

    main.press(Qt::Key_F2);
    EXPECT_FALSE(purchase.isOpen());
    EXPECT_TRUE(reports.isOpen()) << "it lies below the card";
    main.press(Qt::Key_F4);
    const Window runs = ui.window("FrmGenereren");
    EXPECT_FALSE(reports.isOpen());
    EXPECT_EQ(QApplication::activeWindow(), main.widget());
    EXPECT_EQ(desktop().window().area->activeSubWindow()->widget(), runs.widget());
    EXPECT_TRUE(runs.widget()->isAncestorOf(QApplication::focusWidget()));

    main.press(Qt::Key_I, Qt::ControlModifier);
    EXPECT_TRUE(purchase.isOpen());
    EXPECT_EQ(QApplication::activeWindow(), purchase.widget());
    EXPECT_EQ(purchase.text("TxtFields_7"), "F-881");
}

TEST(PanelPlaces, ShareTheRoomAroundTheCard) {
    const QSize card(780, 380);
    EXPECT_EQ(panelPlace(PanelKind::Invoices, {1366, 600}, card), QRect(10, 400, 780, 190));
    EXPECT_EQ(panelPlace(PanelKind::Projects, {1366, 600}, card), QRect(800, 400, 406, 190));
    EXPECT_EQ(panelPlace(PanelKind::Projects, {900, 500}, card), QRect(800, 400, 256, 233));
}

TEST_F(CardDesktop, EveryPanelKeepsItsPlaceAndItsDesignedColumnsButForOneThatYields) {
    link({aalders, elias, "Huisarts"});
    db.update("Tbl_FactuurKop", {{"Statusnr", 11}, {"Periode", "maart 2025"}, {"Omschrijving", "Behandeling in maart"}},
              {{"Factuurnummer", addProposal(context, aalders, {invoiceLine("CONSULT", 1, 100)})}});
    // Its status is wider than designed, and the description gives that room.
    addProposal(context, aalders, {invoiceLine("CONSULT", 1, 100)});
    db.insert("Tbl_ConsultDetail", {{"DatumConsult", Today},
                                    {"TijdConsult", QTime(9, 0)},
                                    {"Eindtijd", QTime(10, 0)},
                                    {"RelatieNrC", aalders},
                                    {"ConsultCode", "CONSULT"},
                                    {"Doelstelling", "Intake"}});
    db.insert("Tbl_Project", {{"ClientID", aalders}, {"StartDatum", QDate(2025, 1, 6)}, {"Status", 1}});
    context.WriteIni("Screens", "Facturen", "1");
    context.WriteIni("Screens", "Projecten", "1");
    const Window main = logIn();

    // At 15 twips to a pixel; the appointment's date has the width of every list of appointments.
    const std::map<PanelKind, std::pair<QString, std::vector<int>>> designed{
        {PanelKind::Invoices, {"frmFactuurkop", {47, 70, 80, 333, 67, 67, 20}}},
        {PanelKind::Appointments, {"FrmAfspraakKop", {90, 57, 57, 323, 167}}},
        {PanelKind::Links, {"FrmKoppelAdres", {205}}},
        {PanelKind::Projects, {"FrmProjectKop", {20, 33, 73, 92, 60}}}};
    // The main window as large as each screen's desktop, in logical pixels. The project panel, at its least width on
    // the scaled screen, is narrower than its columns, and its category gives the room.
    for (const auto& [name, size] :
         {std::pair{"1366 x 768", QSize(1366, 740)}, std::pair{"1280 x 720", QSize(1280, 692)},
          std::pair{"1366 x 768 at 150 %", QSize(910, 493)}, std::pair{"1920 x 1080", QSize(1920, 1052)}}) {
        SCOPED_TRACE(name);
        main.widget()->setWindowState(Qt::WindowNoState);
        main.widget()->setGeometry({{0, 0}, size});
        QCoreApplication::processEvents();
        for (const PanelKind below : {PanelKind::Invoices, PanelKind::Appointments}) {
            if (!ui.isOpen(designed.at(below).first)) main.trigger(element("moView", static_cast<int>(below)));
            const std::array kinds{below, PanelKind::Links, PanelKind::Projects};
            // Zwart has nothing in any panel: his places are those of the desktop alone.
            desktop().showRelation(zwart);
            settle();
            std::map<PanelKind, QRect> places;
            for (const PanelKind kind : kinds) places[kind] = placeOf(ui.window(designed.at(kind).first));
            const QRect card = placeOf(ui.window("frmAdres"));
            EXPECT_EQ(places[below], QRect(card.left(), card.bottom() + 11, card.width(), places[below].height()));
            desktop().showRelation(aalders);
            settle();
            main.snapshot(QString("panels-%1-%2").arg(size.width()).arg(static_cast<int>(below)));
            for (const PanelKind kind : kinds) {
                const auto& [panelName, widths] = designed.at(kind);
                SCOPED_TRACE(panelName.toStdString());
                const Window panel = ui.window(panelName);
                // The list neither widens nor narrows the place that the desktop gives its panel.
                EXPECT_EQ(placeOf(panel), places[kind]);
                const auto* grid = panel.find<Grid>("MSHFlexGrid1");
                ASSERT_EQ(grid->columns().size(), widths.size());
                int columns = 0;
                for (int column = 0; column < static_cast<int>(widths.size()); ++column) {
                    if (!grid->columns()[column].yields) {
                        EXPECT_GE(grid->columnWidth(column), widths[column])
                            << grid->columns()[column].caption.toStdString();
                    }
                    columns += grid->columnWidth(column);
                }
                if (kind == PanelKind::Invoices) {
                    EXPECT_GE(grid->columnWidth(4), cellWidth(*grid, "Factuurvoorstel"));
                }
                // The stretching column takes the rest of the list.
                EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
                EXPECT_EQ(columns, grid->viewport()->width());
            }
        }
        EXPECT_EQ(idleLayoutRequests(), 0);
    }
}

TEST_F(CardDesktop, ALongDescriptionGivesItsRoomToTheOtherColumnsAndShowsWholeInItsToolTip) {
    const QString longer =
        "Behandeling in maart, volgens het afgesproken plan met twee extra zittingen en een telefonisch consult";
    const InvoiceNr cut = addProposal(context, aalders, {invoiceLine("CONSULT", 1, 100)});
    db.update("Tbl_FactuurKop", {{"Statusnr", 11}, {"Omschrijving", "Behandeling in maart"}},
              {{"Factuurnummer", addProposal(context, aalders, {invoiceLine("CONSULT", 1, 100)})}});
    const auto appointment = [&](int hour, const QString& subject) {
        return db.insert("Tbl_ConsultDetail", {{"DatumConsult", Today},
                                               {"TijdConsult", QTime(hour, 0)},
                                               {"Eindtijd", QTime(hour + 1, 0)},
                                               {"RelatieNrC", aalders},
                                               {"ConsultCode", "CONSULT"},
                                               {"Doelstelling", subject}});
    };
    appointment(9, "Intake");
    const int cutAppointment = appointment(10, "Gesprek");
    const Window main = logIn();
    main.widget()->setWindowState(Qt::WindowNoState);
    main.widget()->setGeometry(0, 0, 1366, 740);

    const struct {
        PanelKind kind;
        QString name;
        QString update;
        QString key;
        Value cut;
    } panels[]{
        {PanelKind::Invoices, "frmFactuurkop", "UPDATE Tbl_FactuurKop SET Omschrijving = ? WHERE Factuurnummer = ?",
         "VolgNr", cut},
        {PanelKind::Appointments, "FrmAfspraakKop", "UPDATE Tbl_ConsultDetail SET Doelstelling = ? WHERE ConsultID = ?",
         "ConsultID", cutAppointment},
    };
    for (const auto& [kind, name, update, key, cutRow] : panels) {
        SCOPED_TRACE(name.toStdString());
        main.trigger(element("moView", static_cast<int>(kind)));
        settle();
        auto* grid = ui.window(name).find<Grid>("MSHFlexGrid1");
        const int columns = static_cast<int>(grid->columns().size());
        std::vector<int> before;
        for (int column = 0; column < columns; ++column) before.push_back(grid->columnWidth(column));
        db.execute(update, longer, cutRow);
        desktop().refreshPanels();
        settle();
        main.snapshot("long-description-" + name);

        EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
        int widths = 0;
        for (int column = 0; column < columns; ++column) {
            widths += grid->columnWidth(column);
            if (column != 3) {
                EXPECT_EQ(grid->columnWidth(column), before[column]) << column;
            }
        }
        EXPECT_EQ(widths, grid->viewport()->width());
        EXPECT_LT(grid->columnWidth(3), cellWidth(*grid, longer));
        for (int position = 0; position < grid->rowCount(); ++position) {
            const bool isCut = sameKey(grid->rowAt(position)[key], cutRow);
            EXPECT_EQ(toolTipOf(*grid, position, 3), isCut ? longer : QString()) << position;
            // The other columns show their texts whole, and have no tool tips.
            EXPECT_EQ(toolTipOf(*grid, position, 4), QString());
        }
        EXPECT_EQ(idleLayoutRequests(), 0);
    }
}

TEST_F(CardDesktop, APanelThatTheToolbarOpensIsScrolledIntoViewAndTheCardComesBackInView) {
    const Window main = logIn();
    const auto* area = main.widget()->findChild<QMdiArea*>();
    // Whole, or as much of it from its top left as the desktop holds.
    const auto expectInView = [&](const QString& name) {
        const QWidget& frame = *ui.window(name).widget()->parentWidget();
        const QRect shown = frame.geometry() & area->viewport()->rect();
        EXPECT_EQ(shown.topLeft(), frame.pos()) << name.toStdString();
        EXPECT_EQ(shown.size(), frame.size().boundedTo(area->viewport()->size())) << name.toStdString();
    };
    // The main window as large as each screen's desktop, in logical pixels: below the card, the desktop shows nothing
    // of the panels at 150 %.
    for (const auto& [name, size] :
         {std::pair{"1366 x 768 at 150 %", QSize(910, 493)}, std::pair{"1280 x 720 at 150 %", QSize(853, 461)},
          std::pair{"1280 x 720", QSize(1280, 692)}}) {
        SCOPED_TRACE(name);
        main.widget()->setWindowState(Qt::WindowNoState);
        main.widget()->setGeometry({{0, 0}, size});
        settle();
        const struct {
            const char* button;
            const char* panel;
        } presses[]{{"CmdToolbar_5", "frmFactuurkop"},
                    {"CmdToolbar_6", "FrmAfspraakKop"},
                    {"CmdToolbar_8", "FrmProjectKop"},
                    {"CmdToolbar_7", nullptr},  // the links, open from the start, close
                    {"CmdToolbar_7", "FrmKoppelAdres"}};
        for (const auto& [button, panel] : presses) {
            SCOPED_TRACE(button);
            main.click(button);
            settle();
            if (!panel) continue;
            main.snapshot(QString("in-view-%1-%2").arg(size.width()).arg(panel));
            expectInView(panel);
            EXPECT_EQ(area->activeSubWindow()->widget(), ui.window(panel).widget());
        }
        EXPECT_EQ(idleLayoutRequests(), 0);
        // The panel stays in view where the desktop changes its size, and the card comes back in view.
        main.widget()->setGeometry({{0, 0}, size - QSize(0, 10)});
        settle();
        expectInView("FrmKoppelAdres");
        main.press(Qt::Key_F2);
        settle();
        expectInView("frmAdres");
        // With the room beside it, as where the desktop was not scrolled.
        EXPECT_EQ(placeOf(ui.window("frmAdres")).left(), 10);
        for (const char* button : {"CmdToolbar_6", "CmdToolbar_8"}) main.click(button);
    }
}

TEST_F(CardDesktop, AWindowThatTheUserGoesToFromTheWindowMenuOrWithCtrlTabIsScrolledIntoView) {
    addProposal(context, aalders, {invoiceLine("CONSULT", 1, 100)});
    const Window main = logIn();
    const auto* area = main.widget()->findChild<QMdiArea*>();
    const auto expectInView = [&](const QWidget* form) {
        ASSERT_EQ(area->activeSubWindow()->widget(), form);
        const QWidget& frame = *form->parentWidget();
        const QRect shown = frame.geometry() & area->viewport()->rect();
        EXPECT_EQ(shown.topLeft(), frame.pos()) << form->objectName().toStdString();
        EXPECT_EQ(shown.size(), frame.size().boundedTo(area->viewport()->size())) << form->objectName().toStdString();
    };
    // As at 150 % on 1366 x 768: below the card and beside it the desktop shows little of the panels.
    main.widget()->setWindowState(Qt::WindowNoState);
    main.widget()->setGeometry({{0, 0}, QSize(910, 493)});
    settle();
    for (const char* button : {"CmdToolbar_5", "CmdToolbar_8"}) main.click(button);
    main.press(Qt::Key_F2);
    settle();
    expectInView(ui.window("frmAdres").widget());

    // From the Window menu, by the number of its item, as the keyboard chooses it.
    const QWidget* projects = ui.window("FrmProjectKop").widget();
    main.press(Qt::Key_W, Qt::AltModifier);
    auto* windows = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(windows);
    const QList<QAction*> items = windows->actions();
    const auto item =
        std::ranges::find_if(items, [](const QAction* action) { return action->text().contains("Projecten"); });
    ASSERT_NE(item, items.end());
    typeOnKeyboard(QString::number(item - items.begin() + 1));
    main.snapshot("window-menu-projects");
    expectInView(projects);

    // Ctrl+Tab goes back to the window before, and with Ctrl held on to the others in turn: each comes in view.
    const auto ctrlTab = [](int tabs) {
        const auto key = [](bool press, Qt::Key key, Qt::KeyboardModifiers modifiers) {
            QTest::simulateEvent(QGuiApplication::focusWindow(), press, key, modifiers, {}, false);
        };
        key(true, Qt::Key_Control, Qt::ControlModifier);
        for (int tab = 0; tab < tabs; ++tab) {
            for (const bool press : {true, false}) key(press, Qt::Key_Tab, Qt::ControlModifier);
        }
        key(false, Qt::Key_Control, {});
        settle();
    };
    ctrlTab(1);
    expectInView(ui.window("frmAdres").widget());
    QSet<const QWidget*> visited;
    for (int tabs = 1; tabs <= 3; ++tabs) {
        SCOPED_TRACE(tabs);
        ctrlTab(tabs);
        visited << area->activeSubWindow()->widget();
        expectInView(area->activeSubWindow()->widget());
    }
    EXPECT_GE(visited.size(), 2);
    EXPECT_EQ(idleLayoutRequests(), 0);

    // A click into a window that shows only in part leaves the desktop where it is, and the row under the mouse.
    main.press(Qt::Key_F2);
    main.widget()->setGeometry({{0, 0}, QSize(1280, 594)});
    settle();
    auto* invoices = ui.window("frmFactuurkop").find<Grid>("MSHFlexGrid1");
    ASSERT_EQ(invoices->rowCount(), 1);
    const QPoint row = invoices->visualRect(invoices->model()->index(0, 1)).center();
    ASSERT_TRUE(area->viewport()->rect().contains(invoices->viewport()->mapTo(area->viewport(), row)));
    ASSERT_FALSE(area->viewport()->rect().contains(placeOf(ui.window("frmFactuurkop")).bottomLeft()));
    const int scrolled = area->verticalScrollBar()->value();
    QTest::mouseClick(invoices->viewport(), Qt::LeftButton, {}, row);
    settle();
    EXPECT_EQ(area->activeSubWindow()->widget(), ui.window("frmFactuurkop").widget());
    EXPECT_EQ(area->verticalScrollBar()->value(), scrolled);
    EXPECT_EQ(invoices->indexAt(row).row(), 0);
}

TEST_F(CardDesktop, TheProjectCategoryGivesItsRoomToTheStatusAndShowsWholeInItsToolTip) {
    const QString burnout = "BURNOUT-WERKGERELATD";
    db.insert("uTblDiagnose", {{"DiagnoseCode", burnout}, {"courant", 1}});
    db.insert("Tbl_Project",
              {{"ClientID", aalders}, {"StartDatum", QDate(2025, 1, 6)}, {"Status", 1}, {"Diagnosecode", burnout}});
    db.insert("Tbl_Project",
              {{"ClientID", aalders}, {"StartDatum", QDate(2024, 3, 11)}, {"Status", 8}, {"Diagnosecode", "ALG"}});
    const int course = db.insert("Tbl_ProjectCourse",
                                 {{"prDescription", "Mindfulness"}, {"prStatus", 1}, {"prProjectType", "MINDFULNESS"}});
    db.insert("Tbl_ProjectCourseRel", {{"pcrProject", course},
                                       {"pcrRelation", aalders},
                                       {"pcrStartDate", QDate(2025, 2, 1)},
                                       {"pcrEndDate", Today.addDays(30)}});
    context.WriteIni("Screens", "Projecten", "1");
    const Window main = logIn();
    const Window panel = ui.window("FrmProjectKop");
    auto* grid = panel.find<Grid>("MSHFlexGrid1");
    const int category = 3;
    const int status = 4;
    ASSERT_EQ(grid->columns()[category].caption, "Categorie_code");
    const QString hint = "Dubbel klik op een regel om het detailscherm te openen";
    const auto headingToolTip = [&] {
        QHeaderView& heading = *grid->horizontalHeader();
        return toolTipAt(*heading.viewport(), {heading.sectionViewportPosition(category) + 4, heading.height() / 2});
    };

    // The main window as large as each screen's desktop, in logical pixels; at 150 % the panel has its least width.
    const struct {
        const char* name;
        QSize size;
        bool categoryCut;
        bool headingCut;
    } screens[]{{"1920 x 1080", {1920, 1052}, false, false},
                {"1366 x 768", {1366, 740}, false, false},
                {"1280 x 720", {1280, 692}, true, false},
                {"1366 x 768 at 150 %", {910, 493}, true, true}};
    for (const auto& [name, size, categoryCut, headingCut] : screens) {
        SCOPED_TRACE(name);
        main.widget()->setWindowState(Qt::WindowNoState);
        main.widget()->setGeometry({{0, 0}, size});
        settle();
        panel.snapshot(QString("projects-%1").arg(size.width()));
        ASSERT_EQ(grid->rowCount(), 3);
        EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
        int widths = 0;
        for (int column = 0; column < 5; ++column) widths += grid->columnWidth(column);
        EXPECT_EQ(widths, grid->viewport()->width());
        for (const QString shown : {"Lopend", "Afgebroken", "Aflopend"}) {
            EXPECT_GE(grid->columnWidth(status), cellWidth(*grid, shown)) << shown.toStdString();
        }
        EXPECT_GE(grid->columnWidth(2), cellWidth(*grid, "06-01-2025"));
        EXPECT_EQ(grid->columnWidth(category) < cellWidth(*grid, burnout), categoryCut);
        // By name: the projects first, then the enrolment; only a cut text has its own tool tip.
        EXPECT_EQ(toolTipOf(*grid, 0, category), categoryCut ? burnout : hint);
        EXPECT_EQ(toolTipOf(*grid, 1, category), hint);
        EXPECT_EQ(toolTipOf(*grid, 2, status), hint);
        EXPECT_EQ(headingToolTip(), headingCut ? "Categorie_code" : hint);
    }

    // A status that the panel's least width cannot hold beside the others even then: the list scrolls sideways.
    db.execute("UPDATE Lkp_StatusBehandeling SET StatusBehandeling = 'Voortijdig afgebroken door de cliënt' "
               "WHERE Statusnummer = 8");
    desktop().refreshPanels();
    settle();
    panel.snapshot("projects-long-status");
    EXPECT_TRUE(grid->horizontalScrollBar()->isVisible());
    EXPECT_GE(grid->columnWidth(status), cellWidth(*grid, "Voortijdig afgebroken door de cliënt"));
    EXPECT_GT(grid->columnWidth(category), cellWidth(*grid, "B"));
    EXPECT_EQ(idleLayoutRequests(), 0);
}

TEST_F(CardDesktop, APanelKeepsItsOneRowChosenWhenAClickLandsBelowItAndItsButtonsActOnThatRow) {
    link({aalders, elias, "Huisarts"});
    addProposal(context, aalders, {invoiceLine("CONSULT", 1, 100)});
    db.insert("Tbl_ConsultDetail", {{"DatumConsult", Today},
                                    {"TijdConsult", QTime(9, 0)},
                                    {"Eindtijd", QTime(10, 0)},
                                    {"RelatieNrC", aalders},
                                    {"ConsultCode", "CONSULT"}});
    db.insert("Tbl_Project", {{"ClientID", aalders}, {"StartDatum", QDate(2025, 1, 6)}, {"Status", 1}});
    context.WriteIni("Screens", "Facturen", "1");
    context.WriteIni("Screens", "Projecten", "1");
    const Window main = logIn();

    const auto cancel = [](const Window& dialog) { Form::of(dialog.widget())->done(QDialog::Rejected); };
    const auto opens = [&](const char* dialog) { return [=, this] { ui.expectDialog(dialog, cancel); }; };
    const auto asks = [&](const char* question) { return [=, this] { ui.expectMessage(question, Answer::No); }; };
    struct Case {
        const char* panel;
        const char* button;
        std::function<void()> expect;
    };
    const std::vector<Case> cases{
        {"frmFactuurkop", "CmdSelect", opens("FrmFactuurvoorstel")},
        {"frmFactuurkop", "CmdDelete", asks("Wilt u Factuurvoorstel a raison van 121,00 definitief verwijderen?")},
        {"FrmAfspraakKop", "CmdSelect", opens("frmAfspraak")},
        {"FrmAfspraakKop", "CmdDelete", asks("om 09:00 definitief verwijderen?")},
        {"FrmProjectKop", "CmdControlButton_0", opens("FrmProject")},
        {"FrmProjectKop", "CmdControlButton_1", asks("kaart met nummer 1 en startdatum 06-01-2025 Verwijderen ?")},
        {"FrmKoppelAdres", "CmdControlButton_1", asks("Élias")},
    };
    for (const auto& [name, command, expect] : cases) {
        SCOPED_TRACE(QString("%1 %2").arg(name, command).toStdString());
        // The invoices and the appointments take turns in one place.
        if (!ui.isOpen(name)) main.trigger(QString(name) == "frmFactuurkop" ? "moView_5" : "moView_6");
        const Window panel = ui.window(name);
        panel.clickBelowRows("MSHFlexGrid1");
        EXPECT_EQ(panel.find<Grid>("MSHFlexGrid1")->currentRow(), 0);
        expect();
        panel.click(command);
        ui.expectNothingMore();
    }
    ui.window("FrmKoppelAdres").clickBelowRows("MSHFlexGrid1");
    ui.window("FrmKoppelAdres").click("CmdControlButton_0");
    EXPECT_EQ(context.gintAdresnummer, elias);
    EXPECT_EQ(main.text("LblMessage"), "");
}

TEST_F(CardDesktop, RestsWhileNobodyTouchesIt) {
    const Window main = logIn();
    ASSERT_TRUE(ui.isOpen("FrmKoppelAdres"));
    EXPECT_EQ(idleLayoutRequests(), 0);
    main.trigger("moStandaards");
    ASSERT_TRUE(ui.window("FrmStamDefaults").widget()->findChild<QTabWidget*>());
    EXPECT_EQ(idleLayoutRequests(), 0);
}

TEST_F(CardDesktop, HalfTypedTextSurvivesAClickElsewhereInItsWindow) {
    const Window card = openCard();
    card.click("cmdEdit");
    const std::vector<std::pair<const char*, std::function<void()>>> clicks{
        {"the title bar", [&] { card.clickTitleBar(); }},
        {"a label", [&] { card.clickInto("LblVoornaam", 0.1); }},
        {"an empty spot",
         [&] {
             // Right of the caption "Postadres", which the window system gives to the frame.
             auto* group = card.find<QGroupBox>("FraAdres");
             const QPoint spot(group->width() - 40, group->fontMetrics().height() / 2);
             ASSERT_FALSE(group->childAt(spot));
             QTest::mouseClick(group, Qt::LeftButton, {}, spot);
         }},
    };
    for (const auto& [where, click] : clicks) {
        SCOPED_TRACE(where);
        card.clickInto(Surname);
        card.clickInto(FirstName);
        card.type("Willem");
        click();
        card.type("X");
        EXPECT_EQ(card.text(FirstName), "WillemX");
        EXPECT_EQ(card.focused(), FirstName);
    }
    // Once another control has had the keyboard, the box is typed over again.
    card.clickInto(Surname);
    card.clickTitleBar();
    card.clickInto(FirstName);
    card.type("Karel");
    EXPECT_EQ(card.text(FirstName), "Karel");
    card.click("cmdCancel");

    // A date being typed, in a work window, also while a double click on its title bar maximises it.
    const Window main = ui.window("FrmMDI");
    main.press(Qt::Key_F4);
    const Window runs = ui.window("FrmGenereren");
    runs.clickInto("TxtFields_1");
    runs.type("16-02");
    runs.clickInto("lblLabels_1");
    runs.type("-");
    runs.doubleClickTitleBar();
    ASSERT_TRUE(runs.widget()->parentWidget()->isMaximized());
    runs.type("2027");
    runs.press(Qt::Key_Tab);
    EXPECT_EQ(runs.find<DateBox>("TxtFields_1")->value(), QDate(2027, 2, 16));
}

}  // namespace

}  // namespace bx::test
