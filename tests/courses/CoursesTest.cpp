#include "courses/rules/CourseDays.h"
#include "courses/rules/CourseInvoicing.h"
#include "support/Invoicing.h"
#include "support/Steps.h"

#include <QMdiSubWindow>
#include <QTest>

namespace bx::test {
namespace {

class Courses : public Practice {
protected:
    /// A running course with one line of 2 x 150 at 21 %.
    CourseNr course(const QString& name, InvoiceMethod method, const QString& nextInvoice = "2025-06-10") {
        const CourseNr number = addCourse(context);
        db.update("Tbl_ProjectCourse",
                  {{"prDescription", nullIfEmpty(name)},
                   {"prInvoiceMethod", method},
                   {"prInvoicePeriod", 1},
                   {"prNextInvoiceDate", nextInvoice}},
                  {{"prID", number}});
        db.execute("INSERT INTO Tbl_ProjectCourseProd VALUES (?, 'CURSUS', 'Les', NULL, 2, 1)", number);
        return number;
    }
    void enrolled(CourseNr number, RelationNr relation, const Value& due, bool active = true, int role = 0) {
        db.execute("INSERT INTO Tbl_ProjectCourseRel VALUES (?, ?, ?, '2025-01-01', NULL, ?, ?)", number, relation,
                   role, due, active);
    }
    Window openWindow() {
        logIn().press(Qt::Key_F6);
        return ui.window("FrmProjectCourse");
    }
    Window openFirstCourse() {
        const Window window = openWindow();
        window.click("CmdButtonKop_0");
        return window;
    }
    QStringList enrolments() {
        return rows("SELECT pcrProject, pcrRelation, pcrRelationType, pcrEndDate, pcrNextInvcoice, pcrActive FROM "
                    "Tbl_ProjectCourseRel ORDER BY 1, 2");
    }

    RelationNr aarts = addCard("Els", "Aarts");
    RelationNr jansen = addCard("Piet", "Jansen");
    RelationNr zand = addCard("Wim", "Zand");
};

TEST_F(Courses, ACourseIsSetUpWithPeopleAndProducts) {
    const Window window = openWindow();
    ui.expectMessage("Geen cursussen aanwezig");
    window.click("CmdButtonKop_0");
    window.click("CmdButtonKop_1");
    window.type("TxtFields_2", "Yoga");
    window.click("Option1_2");
    window.snapshot("course-invoicing");

    showTab(window, 0);
    ui.expectDialog("dFrmListview", [](const Window& cards) {
        cards.clickTick("ListView1", 0);
        cards.clickTick("ListView1", 1);
        cards.click("OKButton");
    });
    ui.expectDialog("dFrmCourseRel", [](const Window& terms) {
        EXPECT_FALSE(terms.isEnabled("DTPicker1_2"));
        terms.click("OKButton");
    });
    window.click("CmdAdd_4");
    window.snapshot("course-participants");
    showTab(window, 1);
    for (const int card : {2, 0}) {
        ui.expectDialog("dFrmListview", [card](const Window& cards) { cards.doubleClickRow("ListView1", card); });
        expectButton(ui, "dFrmCourseRel", "OKButton");
        if (card == 0) ui.expectMessage("al toegevoegd was. Het betreft Aarts, Els   - rel.nr: 1");
        window.click("CmdAdd_1");
    }
    EXPECT_THAT(enrolments(), ElementsAre("1|1|0||2025-06-10|1", "1|2|0||2025-06-10|1", "1|3|1|||1"));

    ui.expectMessage("u heeft geen producten toegevoegd", Answer::Cancel);
    window.click("CmdButton_0");
    showTab(window, 3);
    ui.expectPick("ListView1", "CURSUS");
    ui.expectDialog("dFrmProducten", [&](const Window& line) {
        line.type("txtDetFields_1", "1.5");
        line.type("TxtProductcode", "WEG");
        ui.expectMessage("Dit is geen bestaande productcode");
        line.click("CmdOKdet");
        line.type("TxtProductcode", "cursus");
        line.click("CmdOKdet");
    });
    window.click("CmdAdd_3");
    EXPECT_THAT(window.rows("ListView1_3"), ElementsAre("cursus|Cursusgeld|€ 150,00|keer|1,5|hoog|€ 272,25"));
    window.click("CmdButton_0");
    EXPECT_THAT(window.rows("MSHFlexGrid1"), ElementsAre("1|10-03-2025|Yoga||||3|Cursus|Lopend"));
}

TEST_F(Courses, TheOverviewKeepsItsOneCourseChosenWhenAClickLandsBelowItAndOpensItByButtonOrEnter) {
    course("Yoga", InvoiceMethod::Once);
    const Window window = openWindow();
    for (const bool byEnter : {false, true}) {
        SCOPED_TRACE(byEnter ? "Enter" : "Open");
        window.clickBelowRows("MSHFlexGrid1");
        byEnter ? window.press(Qt::Key_Return) : window.click("CmdButtonKop_0");
        EXPECT_EQ(window.text("TxtFields_2"), "Yoga");
        window.click("CmdButton_1");
    }
}

TEST_F(Courses, TheDetailWidensWhereItWouldCutTheNamesOfItsParticipants) {
    enrolled(course("Yoga", InvoiceMethod::Periodic), aarts, "2025-04-01");
    db.execute("UPDATE Tbl_ADRES SET ACHTERNAAM = 'Aarts-Vandersteenhoven', VOORNAAM = 'Anna-Maria Wilhelmina "
               "Johanna', VOEG = 'van den' WHERE adresnummer = ?",
               aarts);
    const Window window = openWindow();
    const int designed = window.widget()->width();
    window.click("CmdButtonKop_0");
    auto* list = window.find<Grid>("ListView1_0");
    const QString name = list->textAt(0, 1);
    ASSERT_EQ(name, "Aarts-Vandersteenhoven, Anna-Maria Wilhelmina Johanna van den");
    EXPECT_GT(window.widget()->width(), designed);
    EXPECT_GT(list->columnWidth(1), list->fontMetrics().horizontalAdvance(name));
    // The empty end date keeps its designed 1,200 twips.
    EXPECT_EQ(list->columnWidth(3), 80);
}

TEST_F(Courses, TheDetailWidensAlsoWhenItsNamesComeIntoViewLater) {
    enrolled(course("Yoga", InvoiceMethod::Periodic), jansen, {});
    enrolled(course("Pilates", InvoiceMethod::Periodic), aarts, {}, false);
    db.execute("UPDATE Tbl_ProjectCourseRel SET pcrEndDate = '2025-02-01' WHERE pcrRelation = ?", aarts);
    db.execute("UPDATE Tbl_ADRES SET ACHTERNAAM = 'Vandersteenhoven', VOORNAAM = 'Anna-Maria Wilhelmina Johanna "
               "Theodora', VOEG = 'van den'");
    const Window main = logIn();
    const auto opened = [&](int course, int tab) {
        main.press(Qt::Key_F6);
        const Window window = ui.window("FrmProjectCourse");
        const int designed = window.widget()->width();
        showTab(window, tab);
        window.clickRow("MSHFlexGrid1", course);
        window.click("CmdButtonKop_0");
        EXPECT_EQ(window.widget()->width(), designed) << "nothing to widen for yet";
        return std::pair{window, designed};
    };

    // The course opens on the tab that was shown last.
    const auto [yoga, designed] = opened(0, 4);
    showTab(yoga, 0);
    EXPECT_GT(yoga.widget()->width(), designed);
    // It goes back to its width where those names are no longer shown.
    showTab(yoga, 4);
    EXPECT_EQ(yoga.widget()->width(), designed);
    showTab(yoga, 0);
    yoga.click("CmdButton_1");
    EXPECT_EQ(yoga.widget()->width(), designed) << "back on its overview";
    yoga.click("CmdButtonKop_2");

    // A participant who has left is listed with all enrolments only.
    const auto [pilates, alsoDesigned] = opened(1, 0);
    pilates.click("Option2_1");
    EXPECT_GT(pilates.widget()->width(), alsoDesigned);
}

TEST_F(Courses, ThePickListsOfCoursesAndRelationsKeepTheirOwnDesignedColumnsAndScrollSidewaysWhereTheScreenIsNarrow) {
    db.execute("UPDATE Tbl_ProjectCourse SET prEinddatum = '2025-12-31', prDescriptionLong = 'Voor beginners' WHERE "
               "prID = ?",
               course("Yoga", InvoiceMethod::Periodic));
    db.execute("INSERT INTO Tbl_Project (ClientID, StartDatum, Status) VALUES (?, '2025-01-05', 9)", aarts);
    bool narrow = false;
    // At 15 twips to a pixel.
    const auto expectColumns = [&](const Window& list, const std::vector<std::pair<QString, int>>& designed) {
        auto* grid = list.find<Grid>("ListView1");
        ASSERT_EQ(grid->columns().size(), designed.size());
        for (int column = 0; column < static_cast<int>(designed.size()); ++column) {
            EXPECT_EQ(grid->columns()[column].caption, designed[column].first);
            EXPECT_GE(grid->columnWidth(column), designed[column].second) << designed[column].first.toStdString();
        }
        EXPECT_LE(list.widget()->frameGeometry().right(), 1366);
        EXPECT_EQ(grid->horizontalScrollBar()->isVisible(), narrow);
    };

    const Window main = logIn();
    for (const bool narrowed : {false, true}) {
        narrow = narrowed;
        SCOPED_TRACE(narrow ? "narrow" : "wide");
        // Further to the right, the main window leaves the lists below its toolbar less room than their columns need:
        // as on a screen of 1366 pixels at 150 %.
        if (narrow) {
            main.widget()->setWindowState(Qt::WindowNoState);
            main.widget()->setGeometry(600, 0, 766, 740);
            QCoreApplication::processEvents();
        }
        main.press(Qt::Key_F6);
        const Window window = ui.window("FrmProjectCourse");
        window.clickRow("MSHFlexGrid1", 0);
        window.click("CmdButtonKop_0");
        showTab(window, 0);
        ui.expectDialog("dFrmListview", [&](const Window& cards) {
            expectColumns(cards, {{"Rel nr.", 67},
                                  {"Achternaam", 133},
                                  {"Voornaam", 133},
                                  {"Achternaam_2", 100},
                                  {"Voornaam_2", 100},
                                  {"Adres", 133},
                                  {"Plaats", 200}});
            cards.click("CancelButton");
        });
        window.click("CmdAdd_0");
        window.click("CmdButton_1");
        window.click("CmdButtonKop_2");

        if (!ui.isOpen("FrmProjectKop")) main.trigger("moView_8");
        expectButton(ui, "dFrmDialog", "CmdAction_2");
        ui.expectDialog("dFrmListview", [&](const Window& courses) {
            expectColumns(courses, {{"Nr", 47},
                                    {"Startdatum", 80},
                                    {"Naam", 133},
                                    {"Omschrijving", 200},
                                    {"Einddatum", 80},
                                    {"Categorie", 67},
                                    {"Soort", 67},
                                    {"C/A", 67},
                                    {"Status", 67}});
            EXPECT_THAT(courses.rows("ListView1"),
                        ElementsAre("1|10-03-2025|Yoga|Voor beginners|31-12-2025||2|Cursus|Lopend"));
            // The dates of its start and the description stand at the right.
            const QAbstractItemModel& model = *courses.find<Grid>("ListView1")->model();
            for (int column = 0; column < 5; ++column) {
                const auto alignment = model.index(0, column).data(Qt::TextAlignmentRole).value<Qt::Alignment>();
                EXPECT_EQ(alignment.testFlag(Qt::AlignRight), column == 1 || column == 3) << column;
            }
            courses.click("CancelButton");
        });
        ui.window("FrmProjectKop").click("CmdControlButton_2");
    }
}

TEST_F(Courses, ThePanelGivesItsColumnsTheirDesignedWidthsAndTheCategoryWhatIsLeft) {
    enrolled(course("Yoga", InvoiceMethod::Periodic), aarts, "2025-04-01");
    logIn().trigger("moView_8");
    const Window panel = ui.window("FrmProjectKop");
    ASSERT_THAT(panel.rows("MSHFlexGrid1"), ElementsAre("|1|01-01-2025||Actief"));
    auto* grid = panel.find<Grid>("MSHFlexGrid1");
    // At 15 twips to a pixel: the number 500 and the status 900, which their short texts leave as designed; the
    // start date's 1,100 give way to its text, and the marker's 300 to its picture.
    EXPECT_EQ(grid->columnWidth(1), 33);
    EXPECT_GE(grid->columnWidth(2), 73);
    EXPECT_EQ(grid->columnWidth(4), 60);
    int others = 0;
    for (const int column : {0, 1, 2, 4}) others += grid->columnWidth(column);
    EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
    EXPECT_EQ(grid->columnWidth(3), grid->viewport()->width() - others);
}

TEST_F(Courses, ASeriesHoldsEveryTickedWeekdayFromFirstToLastAndADayMayPassMidnight) {
    QList<int> days;
    for (const QDate date : weeklySeries({2024, 1, 3}, {2024, 1, 31}, {1, 4})) days << date.day();
    EXPECT_THAT(days, ElementsAre(4, 8, 11, 15, 18, 22, 25, 29));

    course("Yoga", InvoiceMethod::Once);
    db.execute("INSERT INTO Tbl_ProjectCourseDates VALUES (7, 1, '2025-03-12', '23:00', '01:00', 'Zaal ''A''')");
    const Window window = openFirstCourse();
    showTab(window, 2);
    expectButton(ui, "FrmAgenda", "CmdOk");
    window.click("CmdOpen_2");
    expectButton(ui, "FrmAgenda", "CmdOk");
    window.click("CmdAdd_6");
    const QStringList listed = window.rows("ListView1_2");
    ASSERT_EQ(listed.size(), 6);
    EXPECT_EQ(listed.first(), "7|woensdag 12-03-2025|23:00|01:00|Zaal 'A'");
    EXPECT_EQ(listed.last(), "12|woensdag 16-04-2025|09:00|13:00|Praktijk");
}

TEST_F(Courses, OnlyTheMarkedProductLineGoesAndItsNumberIsNotRepeated) {
    course("Yoga", InvoiceMethod::Once);
    db.execute("INSERT INTO Tbl_ProjectCourseProd VALUES (1, 'CURSUS', 'Extra', NULL, 1, 2)");
    const Window window = openFirstCourse();
    showTab(window, 3);
    window.clickRow("ListView1_3", 0);
    ui.expectMessage("Wilt u het product CURSUS - Les uit deze cursus verwijderen?", Answer::Yes);
    window.click("CmdDel_3");
    ui.expectPick("ListView1", "BOEK");
    expectButton(ui, "dFrmProducten", "CmdOKdet");
    window.click("CmdAdd_3");
    EXPECT_THAT(rows("SELECT pcpDetailID, pcpProductDescription FROM Tbl_ProjectCourseProd"),
                ElementsAre("2|Extra", "3|Boek"));
}

TEST_F(Courses, SavingKeepsEndDateAndInvoiceDatesInLineWithStatusAndMethod) {
    enrolled(course("Yoga", InvoiceMethod::Periodic), aarts, "2025-04-01");
    enrolled(1, jansen, "2025-04-01", false);
    const Window window = openFirstCourse();
    const auto saved = [&] {
        window.click("CmdButton_2");
        return rows("SELECT prEinddatum, (SELECT group_concat(ifnull(pcrNextInvcoice, '-')) FROM Tbl_ProjectCourseRel) "
                    "FROM Tbl_ProjectCourse")[0];
    };
    showTab(window, 4);
    ui.expectDialog("dFrmDialog", [](const Window& shift) { shift.type("-7\n"); });
    window.click("CmdAdjustInvoice");
    window.pick("DataCombo1_0", "Afgerond");
    EXPECT_EQ(saved(), "2025-03-10|2025-03-25,2025-04-01");
    window.pick("DataCombo1_0", "Lopend");
    window.click("Option1_2");
    EXPECT_EQ(saved(), "|2025-06-10,2025-04-01");
    window.type("TxtFields_11", "1-7-2025\n");
    EXPECT_EQ(window.text("LblInvWarning"),
              "Aanpassingen in de datum worden na Opslaan & sluiten of Opslaan verwerkt bij de Facturatie");

    window.type("TxtFields_10", "0");
    ui.expectPlainMessage("De periode moet ten minste 1 maand zijn");
    window.click("CmdButton_0");
    window.click("Option1_3");
    EXPECT_EQ(saved(), "|-,-");
}

TEST_F(Courses, ACourseThatIsStoppedAgainGetsItsEndDateBack) {
    course("Yoga", InvoiceMethod::Periodic);
    db.execute("UPDATE Tbl_ProjectCourse SET prStatus = 9, prEinddatum = '2025-03-14'");
    const Window window = openFirstCourse();
    window.pick("DataCombo1_0", "Lopend");
    window.pick("DataCombo1_0", "Afgerond");
    window.click("CmdButton_0");
    EXPECT_EQ(readCourse(db, 1).end, QDate(2025, 3, 14));
}

TEST_F(Courses, AStatusTypedThatIsNoneIsNotStoredForTheCourseWouldBeInNoListThen) {
    course("Yoga", InvoiceMethod::Periodic);
    db.execute("UPDATE Tbl_ProjectCourse SET prStatus = 1");
    const Window window = openFirstCourse();
    window.focus("DataCombo1_0");
    window.type("Qqq");
    for (const char* button : {"CmdButton_2", "CmdButton_0"}) {
        ui.expectMessage("U dient een status te kiezen");
        window.click(button);
        EXPECT_EQ(window.focused(), "DataCombo1_0");
        EXPECT_EQ(readCourse(db, 1).status, Value(1));
    }
    window.type("Afgero");
    window.click("CmdButton_0");
    EXPECT_EQ(readCourse(db, 1).status, Value(9));
}

TEST_F(Courses, EachMethodMakesItsProposalsAndMovesItsDates) {
    enrolled(course("Yoga", InvoiceMethod::Once), jansen, "2025-03-17");
    enrolled(1, aarts, "2025-03-18");
    enrolled(1, zand, "2025-03-01", true, 1);
    enrolled(course({}, InvoiceMethod::Periodic), jansen, "2025-01-31");
    enrolled(course("Blad", InvoiceMethod::FixedDate, "2025-03-01"), aarts, "2025-03-01");
    enrolled(3, jansen, "2025-03-01");
    enrolled(3, zand, "2025-03-01");
    enrolled(course("Los", InvoiceMethod::Manual), aarts, "2025-03-01");

    const Window window = openWindow();
    EXPECT_EQ(window.text("CmdButtonKop_3"), "Facturen maken (5)");
    window.snapshot("course-overview");
    ui.expectDialog("dFrmListview", [](const Window& due) {
        due.clickHeading("ListView1", 4);
        due.clickRow("ListView1", 4);  // leaves Zand out
        due.click("OKButton");
    });
    ui.expectMessage("Genereren van de facturen", Answer::Yes);
    expectButton(ui, "dFrmListview", "CmdButton_0");
    ui.expectFile({});
    ui.expectDialog("dFrmListview", [](const Window& made) {
        EXPECT_TRUE(made.text("Label1").startsWith("De factuurvoorstellen zijn gegenereerd"));
        made.click("CmdButton_0");
    });
    ui.expectFile(file("lijst.csv"));
    expectButton(ui, "dFrmListview", "CmdButton_1");
    const PdfPrint pdf(ui);
    ui.expectMessage("Windows taakbalk");
    // The list comes back once its preview is closed, or it would hold the preview back.
    expectButton(ui, "dFrmListview", "CmdButton_1");
    expectPreview(ui);
    ui.expectDialog("FrmPreview", [](const Window& preview) {
        EXPECT_EQ(QApplication::activeWindow(), preview.widget());
        preview.press(Qt::Key_Escape);
    });
    ui.expectMessage("Windows taakbalk");
    expectButton(ui, "dFrmListview", "CancelButton");
    window.click("CmdButtonKop_3");

    EXPECT_THAT(rows("SELECT RelatieLev, DatumAanmaning, Periode, TotaalBedrag, Omschrijving FROM Tbl_FactuurKop WHERE "
                     "Factuurnummer < 3"),
                ElementsAre("2|2025-03-17|maart - 2025|363|Rekening betreffende Cursus : 1, Yoga, ten behoeve van "
                            "Cursist  Jansen, Piet ",
                            "2|2025-01-31|januari - 2025|363|Rekening betreffende Cursus : 2, , ten behoeve van "
                            "Cursist  Jansen, Piet \r\nPeriode 31-01-2025 tot 28-02-2025"));
    EXPECT_THAT(
        rows("SELECT pcrNextInvcoice FROM Tbl_ProjectCourseRel WHERE pcrProject < 4 ORDER BY pcrProject, pcrRelation"),
        ElementsAre("2025-03-18", "", "2025-03-01", "2025-02-28", "2025-04-01", "2025-04-01", "2025-03-01"));
    EXPECT_TRUE(holds(pdf.text(), {"Blad", "Aarts", "Yoga", "Jansen", "€ 363,00"}));
    EXPECT_FALSE(pdf.text().contains("Zand"));
    EXPECT_TRUE(
        decodeText(readFile(file("lijst.csv"))).contains("\r\n17-03-2025;1;Yoga;2;Jansen, Piet ;01-01-2025;€ 363,00;"));

    // Catching up on Zand must not move the course a second time.
    invoiceEnrolments(context, dueEnrolments(db, Today));
    EXPECT_EQ(readCourse(db, 3).nextInvoice, QDate(2025, 4, 1));
}

TEST_F(Courses, TheProposalsWidenForTheirLongestTextsAndKeepTheDesignedWidthOfEveryColumn) {
    enrolled(course("Yoga", InvoiceMethod::Periodic), jansen, "2025-03-01");
    enrolled(1, aarts, "2025-03-14");
    db.execute("UPDATE Tbl_ADRES SET ACHTERNAAM = 'Wolfsbergen-Vanderhoeven', VOORNAAM = 'Anna-Maria Wilhelmina', "
               "VOEG = 'van den', ADRES = 'Burgemeester Reigerstraat 112', POSTCODE = '3916 AB', PLAATS = 'Utrecht' "
               "WHERE adresnummer = ?",
               aarts);
    const QString name = "Wolfsbergen-Vanderhoeven, Anna-Maria Wilhelmina van den";
    // As designed, at 15 twips to a pixel.
    const std::vector<std::pair<QString, int>> designed{{"Factuurdatum", 80}, {"Crs/AboNr", 67}, {"Cursus/Abo", 100},
                                                        {"Relatie nr", 67},   {"Naam ", 133},    {"Startdatum", 80},
                                                        {"Bedrag", 100},      {"Adres", 167},    {"Plaats", 167}};
    const auto expectColumns = [&](const Window& due, bool scrolls) {
        auto* list = due.find<Grid>("ListView1");
        ASSERT_EQ(list->columns().size(), designed.size());
        for (int column = 0; column < static_cast<int>(designed.size()); ++column) {
            EXPECT_EQ(list->columns()[column].caption, designed[column].first);
            EXPECT_GE(list->columnWidth(column), designed[column].second) << designed[column].first.toStdString();
        }
        EXPECT_EQ(list->textAt(0, 4), name);
        EXPECT_GT(list->columnWidth(4), list->fontMetrics().horizontalAdvance(name));
        EXPECT_LE(due.widget()->frameGeometry().width(), 1366);
        EXPECT_EQ(list->horizontalScrollBar()->isVisible(), scrolls);
    };
    int wide = 0;
    ui.expectDialog("dFrmListview", [&](const Window& due) {
        expectColumns(due, false);
        wide = due.widget()->width();
        // Sorted, each heading has its arrow to make room for, and keeps its text whole.
        due.clickHeading("ListView1", 0);
        auto* list = due.find<Grid>("ListView1");
        for (int column = 0; column < 9; ++column)
            EXPECT_GE(list->columnWidth(column), list->horizontalHeader()->sectionSizeHint(column)) << column;
        // Refilled without that name, it goes back.
        due.setDate("DTPicker1", {2025, 3, 10});
        due.click("CmdButton_0");
    });
    ui.expectDialog("dFrmListview", [&](const Window& due) {
        ASSERT_EQ(due.rows("ListView1").size(), 1);
        EXPECT_LT(due.widget()->width(), wide);
        due.click("CancelButton");
    });
    const Window window = openWindow();
    window.click("CmdButtonKop_3");

    // Texts that no screen holds beside each other: the list is as wide as the screen, and scrolls sideways.
    db.execute("UPDATE Tbl_ProjectCourse SET prDescription = 'Yoga en meditatie voor gevorderden, met ademhaling en "
               "ontspanning'");
    ui.expectDialog("dFrmListview", [&](const Window& due) {
        expectColumns(due, true);
        EXPECT_GT(due.widget()->width(), wide);
        due.click("CancelButton");
    });
    window.click("CmdButtonKop_3");
}

TEST_F(Courses, ARunListIsRefreshedForATypedDateByTabAndEnterOrByAClick) {
    enrolled(course("Yoga", InvoiceMethod::Periodic), jansen, "2025-03-01");
    enrolled(1, aarts, "2025-03-28");
    ui.expectDialog("dFrmListview", [](const Window& due) {
        EXPECT_EQ(due.rows("ListView1").size(), 1);
        due.clickInto("DTPicker1");
        due.type("31-3-2025");
        due.press(Qt::Key_Tab);
        EXPECT_EQ(due.focused(), "CmdButton_0");
        due.press(Qt::Key_Return);
    });
    ui.expectDialog("dFrmListview", [](const Window& due) {
        EXPECT_EQ(due.rows("ListView1").size(), 2);
        due.clickInto("DTPicker1");
        due.type("20-3-2025");
        due.click("CmdButton_0");
    });
    ui.expectDialog("dFrmListview", [](const Window& due) {
        EXPECT_EQ(due.text("DTPicker1"), "20-03-2025");
        EXPECT_EQ(due.rows("ListView1").size(), 1);
        due.click("CancelButton");
    });
    openWindow().click("CmdButtonKop_3");
}

TEST_F(Courses, ARunThatFailsMakesNothingAndMovesNothing) {
    enrolled(course("Yoga", InvoiceMethod::Periodic), aarts, "2025-03-01");
    enrolled(course("Drie codes", InvoiceMethod::Periodic), aarts, "2025-03-01");
    db.executeScript(
        "UPDATE Tbl_BTW SET Percentage = 6 WHERE Soort = 'geen';"
        "INSERT INTO Tbl_ProjectCourseProd VALUES (2, 'BOEK', '', NULL, 1, 2), (2, 'BEH', '', NULL, 1, 3)");
    expectButton(ui, "dFrmListview", "OKButton");
    ui.expectMessage("Genereren van de facturen", Answer::Yes);
    ui.expectMessage("meer dan 2 btw codes");
    openWindow().click("CmdButtonKop_3");
    EXPECT_EQ(count("Tbl_FactuurKop") + count("Tbl_ProjectCourseInvoice"), 0);
    EXPECT_THAT(enrolments(), ElementsAre("1|1|0||2025-03-01|1", "2|1|0||2025-03-01|1"));
}

TEST_F(Courses, TickedParticipantsGetAnIncidentalProposalAndEverybodyAMail) {
    enrolled(course("Yoga & rust", InvoiceMethod::Once), aarts, "2025-05-01", false);
    enrolled(1, jansen, "2025-05-01");
    enrolled(1, zand, {}, true, 1);
    db.execute(
        "INSERT INTO Tbl_AdressenTel VALUES (1, 'els@x.example', ''), (3, 'wim@x.example', ''), (2, '030-1', '')");
    const Window window = openFirstCourse();
    window.clickRow("ListView1_0", 1);
    ui.expectMessage("een factuurvoorstel aanmaken?", Answer::Yes);
    expectButton(ui, "FrmFactuurvoorstel", "cmdUpdate");
    window.click("CmdButton_3");
    EXPECT_THAT(rows("SELECT RelatieLev, Omschrijving, Periode, TotaalBedrag FROM Tbl_FactuurKop"),
                ElementsAre("2|Rekening cursus 1 - Yoga & rust t.b.v. Jansen, Piet |maart-2025|363"));
    EXPECT_TRUE(window.rows("ListView1_0")[1].contains("|Factuurvoorstel|01-05-2025|"));
    EXPECT_EQ(context.gintAdresnummer, aarts);

    expectButton(ui, "frmAdreslabel", "CmdMail_1");
    window.click("CmdButton_4");
    EXPECT_EQ(ui.openedLinks().value(0).toEncoded(),
              "mailto:els@x.example;wim@x.example;?subject=Betreft%3A%20cursus%20Yoga%20%26%20rust");
}

TEST_F(Courses, AnIncidentalProposalWithoutProductsAsksForItsLine) {
    enrolled(course("Los", InvoiceMethod::Manual), jansen, {});
    db.execute("DELETE FROM Tbl_ProjectCourseProd");
    const Window window = openFirstCourse();
    window.clickTick("ListView1_0", 0);
    ui.expectMessage("een factuurvoorstel aanmaken?", Answer::Yes);
    ui.expectMessage("U heeft geen productcode ingevoerd bij de cursus of abonnement");
    ui.expectPick("ListView1", "BOEK");
    ui.expectDialog("FrmFactuurvoorstel", [](const Window& card) {
        card.click("CmdOKdet");
        card.click("cmdUpdate");
    });
    window.click("CmdButton_3");
    EXPECT_THAT(rows("SELECT pciClientID, Productcode FROM Tbl_ProjectCourseInvoice "
                     "JOIN Tbl_FactuurDetail ON factuurnummerD = pciInvoiceID"),
                ElementsAre("2|BOEK"));
}

TEST_F(Courses, EnrolledAgainAFormerParticipantReturnsOnlyWhenTheUserAgrees) {
    enrolled(course("Yoga", InvoiceMethod::Periodic), aarts, {}, false);
    db.execute("UPDATE Tbl_ProjectCourseRel SET pcrEndDate = '2025-02-01'");
    const Window window = openFirstCourse();
    for (const auto& [answer, stored] :
         {std::pair{Answer::No, "1|1|0|2025-02-01||0"}, {Answer::Yes, "1|1|0||2025-03-10|1"}}) {
        ui.expectDialog("dFrmListview", [](const Window& cards) { cards.doubleClickRow("ListView1", 0); });
        expectButton(ui, "dFrmCourseRel", "OKButton");
        ui.expectMessage("Wilt u deze weer actief maken?", answer);
        window.click("CmdAdd_0");
        EXPECT_THAT(enrolments(), ElementsAre(stored));
    }
}

TEST_F(Courses, TheOverviewLeadsToThePlanningExportAndTheCourseReports) {
    const Window window = openWindow();
    expectButton(ui, "dFrmDialog", "CmdAction_1");
    ui.expectFile(file("planning.csv"));
    ui.expectMessage("geëxporteerd naar");
    window.click("CmdExport");
    EXPECT_TRUE(QFile::exists(file("planning.csv")));

    window.click("CmdButtonKop_4");
    EXPECT_TRUE(holds(ui.window("FrmPrinten").rows("MSHFlexGrid1").join('\n'), {"Deelnemers", "Planning"}));
}

TEST_F(Courses, AWindowOpenedOnTheDesktopComesInFrontAndTheCourseWindowWaitsAsTheUserLeftIt) {
    course("Yoga", InvoiceMethod::Once);
    const Window course = openFirstCourse();
    course.type("TxtFields_3", "Ochtend");  // not saved
    FrmMDI& mdi = desktop().window();
    const Window main(&mdi);
    QMenu* windowMenu = mdi.action("MnuWindow")->menu();
    const auto fromWindowMenu = [&] {
        emit windowMenu->aboutToShow();
        for (QAction* item : windowMenu->actions()) {
            if (item->text().endsWith(course.caption())) item->trigger();
        }
        settle();
    };
    struct Case {
        QString window;
        std::function<void()> open;
        int tab;
        QString box, typed;
        std::function<void()> back;
    };
    const std::vector<Case> cases = {
        {"FrmStamDefaults", [&] { main.trigger("moStandaards"); }, 2, "DTPicker1", "9:05",
         [&] { main.press(Qt::Key_F6); }},
        // The toolbar takes no focus, so its click leaves the keyboard where it was.
        {"frmStamgegevensX", [&] { QTest::mouseClick(mdi.CmdToolbar(4), Qt::LeftButton); }, -1, "Txt_1", "12345",
         fromWindowMenu},
    };
    for (const Case& opening : cases) {
        SCOPED_TRACE(opening.window.toStdString());
        ASSERT_EQ(QApplication::activeWindow(), course.widget());
        opening.open();
        settle();
        const Window opened = ui.window(opening.window);
        EXPECT_FALSE(course.isOpen());
        EXPECT_EQ(QApplication::activeWindow(), &mdi);
        EXPECT_EQ(mdi.area->activeSubWindow()->widget(), opened.widget());
        EXPECT_TRUE(opened.widget()->isAncestorOf(QApplication::focusWidget()));

        if (opening.tab >= 0) showTab(opened, opening.tab);
        opened.clickInto(opening.box, 0.01);
        typeOnKeyboard(opening.typed);
        EXPECT_EQ(opened.text(opening.box), opening.typed);

        opening.back();
        EXPECT_TRUE(course.isOpen());
        EXPECT_EQ(QApplication::activeWindow(), course.widget());
        EXPECT_EQ(course.text("TxtFields_2"), "Yoga");
        EXPECT_EQ(course.text("TxtFields_3"), "Ochtend");
    }
    EXPECT_THAT(rows("SELECT prDescription, prDescriptionLong FROM Tbl_ProjectCourse"), ElementsAre("Yoga|"));
    ui.window("frmStamgegevensX").click("cmdCancel");
}

TEST_F(Courses, ThePanelEnrolsDeactivatesAndRemoves) {
    course("Yoga", InvoiceMethod::Periodic);
    enrolled(course("Tai chi", InvoiceMethod::Once), aarts, {}, false);
    db.execute(
        "INSERT INTO Tbl_Project (ClientID, StartDatum, Status, Diagnosecode) VALUES (1, '2025-01-05', 9, 'ALG')");
    logIn().trigger("moView_8");
    const Window panel = ui.window("FrmProjectKop");
    expectButton(ui, "dFrmDialog", "CmdAction_2");
    ui.expectDialog("dFrmListview", [](const Window& courses) { courses.doubleClickRow("ListView1", 0); });
    expectButton(ui, "dFrmCourseRel", "OKButton");
    panel.click("CmdControlButton_2");
    EXPECT_THAT(panel.rows("MSHFlexGrid1"),
                ElementsAre("|1|05-01-2025|ALG|Afgerond", "|1|10-03-2025||Actief", "|2|01-01-2025||Gestopt"));
    panel.snapshot("course-panel");

    // The close box leaves the open course as it is, and OK does not bring a stopped enrolment back.
    ui.expectDialog("dFrmDialog", [](const Window& question) { question.close(); });
    panel.doubleClickRow("MSHFlexGrid1", 2);
    EXPECT_EQ(ui.window("FrmProjectCourse").text("TxtFields_2"), "Yoga");
    expectButton(ui, "dFrmDialog", "CmdAction_1");
    expectButton(ui, "dFrmCourseRel", "OKButton");
    panel.click("CmdControlButton_0");

    panel.clickRow("MSHFlexGrid1", 1);
    expectButton(ui, "dFrmDialog", "CmdAction_2");
    expectButton(ui, "dFrmDialog", "CmdAction_0");
    ui.expectDialog("dFrmCourseRel", [](const Window& terms) {
        terms.click("Check1");
        terms.click("OKButton");
    });
    panel.press(Qt::Key_Delete);
    EXPECT_THAT(enrolments(), ElementsAre("1|1|0|2025-03-10|2025-03-10|0", "2|1|0|||0"));

    ui.expectMessage("Projectkaart met nummer 1 en startdatum 05-01-2025", Answer::Yes);
    panel.click("CmdControlButton_1");
    expectButton(ui, "dFrmDialog", "CmdAction_1");
    panel.click("CmdControlButton_1");
    EXPECT_THAT(panel.rows("MSHFlexGrid1"), ElementsAre("|2|01-01-2025||Gestopt"));
    panel.click("Option2_0");
    panel.click("CmdControlButton_1");
    panel.click("CmdControlButton_0");
    EXPECT_EQ(ui.window("FrmMDI").text("LblMessage"), "Er zijn geen Projecten/Cursussen/Abonnementen om te openen");

    ui.window("FrmMDI").trigger("MoSluiten");
    EXPECT_TRUE(ended) << "the course window asks nothing when the program ends";
}

}  // namespace
}  // namespace bx::test
