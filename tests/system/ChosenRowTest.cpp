#include "core/windows/dFrmFactStatus.h"
#include "courses/rules/Courses.h"
#include "invoicing/windows/FrmGenererenBalie.h"
#include "support/Invoicing.h"
#include "support/Steps.h"

namespace bx::test {
namespace {

/// Lists that a click beside their rows leaves without a chosen row, each with rows and a button that acts on the
/// chosen one.
class ChosenRow : public Practice {
protected:
    void SetUp() override {
        const InvoiceNr invoice = addProposal(context, jansen, {invoiceLine("CONSULT", 1, 100)});
        db.update("Tbl_FactuurKop", {{"FactuurnummerGen", 2041}, {"Statusnr", 11}}, {{"Factuurnummer", invoice}});
        db.execute("INSERT INTO Tbl_FactuurGenKop VALUES (1, '2025-03-01', 11)");
        db.execute("INSERT INTO Tbl_FactuurGenDetail VALUES (1, ?)", invoice);
        course = addCourse(context);
        db.execute("INSERT INTO Tbl_ProjectCourseProd VALUES (?, 'CURSUS', 'Les', NULL, 2, 1)", course);
        db.execute("INSERT INTO Tbl_ProjectCourseRel VALUES (?, ?, 0, '2025-01-01', NULL, NULL, 1)", course, jansen);
        main = logIn();
    }

    /// After a message that sends the user to the list.
    static void downChoosesTheFirstRow(const Window& window, const QString& list) {
        EXPECT_EQ(window.focused(), list);
        window.press(Qt::Key_Down);
        EXPECT_EQ(window.find<Grid>(list)->currentRow(), 0);
    }

    RelationNr jansen = addCard("Piet", "Jansen");
    RelationNr aarts = addCard("Els", "Aarts");
    CourseNr course = 0;
    Window main{nullptr};
};

TEST_F(ChosenRow, AButtonForTheChosenRowOfAListWithRowsSaysThatNoneIsChosenDoesNothingAndHandsTheListTheKeys) {
    struct Case {
        const char* list;
        const char* button;
        const char* message;
        /// Opens the window and lets `work` act in it.
        std::function<void(const std::function<void(const Window&)>& work)> open;
    };
    const std::vector<Case> cases{
        {"ListView2", "CmdPrintRun", "Selecteer eerst een run uit de lijst",
         [&](const auto& work) {
             main.press(Qt::Key_F4);
             const Window runs = ui.window("FrmGenereren");
             showTab(runs, 1);
             work(runs);
             runs.close();
         }},
        {"ListView1_0", "CmdDel_0", "Selecteer of vink eerst aan wat u wilt verwijderen",
         [&](const auto& work) {
             main.press(Qt::Key_F6);
             const Window courses = ui.window("FrmProjectCourse");
             courses.click("CmdButtonKop_0");
             showTab(courses, 0);
             work(courses);
             courses.click("CmdButton_1");
             courses.click("CmdButtonKop_2");
         }},
        {"List1", "OKButton", "U heeft niets geselecteerd, kies een item uit de lijst of druk op Annuleren",
         [&](const auto& work) {
             ui.expectDialog("dFrmFactStatus", [&](const Window& chooser) {
                 work(chooser);
                 EXPECT_TRUE(chooser.isOpen());
                 chooser.click("CancelButton");
             });
             EXPECT_EQ(GetInvoiuceStatus(main.widget(), db, 11, 14, "Welke status?", {}, false), std::nullopt);
         }},
    };
    for (const auto& [list, button, message, open] : cases) {
        SCOPED_TRACE(button);
        open([&](const Window& window) {
            window.clickBelowRows(list);
            ASSERT_EQ(window.find<Grid>(list)->currentRow(), -1);
            ASSERT_GT(window.find<Grid>(list)->rowCount(), 0);
            ui.expectPlainMessage(message);
            window.clickWithMouse(button);
            ui.expectNothingMore();
            // The keys go on where the message sends the user.
            window.press(Qt::Key_Down);
            EXPECT_EQ(window.find<Grid>(list)->currentRow(), 0);
        });
    }
    EXPECT_EQ(count("Tbl_ProjectCourseRel"), 1);
}

TEST_F(ChosenRow, EachCourseListOpensTheRowThatWasChosenTheFirstOnlyWhereNoneWasAndNoneOnceAClickBelowTookItAway) {
    for (const RelationNr participant : {aarts, addCard("Wim", "Zand")})
        db.execute("INSERT INTO Tbl_ProjectCourseRel VALUES (?, ?, 0, '2025-01-01', NULL, NULL, 1)", course,
                   participant);
    for (const char* teacher : {"Visser", "Bakker", "Mulder"})
        db.execute("INSERT INTO Tbl_ProjectCourseRel VALUES (?, ?, 1, '2025-01-01', NULL, NULL, 1)", course,
                   addCard("", teacher));
    db.execute("INSERT INTO Tbl_ProjectCourseDates VALUES (1, ?1, '2025-03-17', '19:00', '20:00', 'Zaal A'), "
               "(2, ?1, '2025-03-24', '19:00', '20:00', 'Zaal B'), (3, ?1, '2025-03-31', '19:00', '20:00', 'Zaal C')",
               course);
    db.execute("INSERT INTO Tbl_ProjectCourseProd VALUES (?1, 'BEH', 'Gesprek', NULL, 1, 2), "
               "(?1, 'BOEK', 'Werkboek', NULL, 1, 3)",
               course);
    struct Case {
        const char* dialog;
        const char* field;  ///< of the dialog, which shows the row that it opened
        std::array<const char*, 3> rows;
    };
    const std::vector<Case> cases{
        {"dFrmCourseRel", "TxtBlock_0", {"Aarts", "Jansen", "Zand"}},
        {"dFrmCourseRel", "TxtBlock_0", {"Bakker", "Mulder", "Visser"}},
        {"FrmAgenda", "TxtLocation", {"Zaal A", "Zaal B", "Zaal C"}},
        {"dFrmProducten", "TxtProductcode", {"CURSUS", "BEH", "BOEK"}},
    };
    main.press(Qt::Key_F6);
    const Window courses = ui.window("FrmProjectCourse");
    courses.click("CmdButtonKop_0");
    for (int index = 0; const auto& [dialog, field, shown] : cases) {
        const QString list = element("ListView1", index);
        const QString open = element("CmdOpen", index);
        SCOPED_TRACE(list.toStdString());
        showTab(courses, index++);
        const auto expectOpened = [&](int position) {
            ui.expectDialog(dialog, [&, position](const Window& opened) {
                EXPECT_TRUE(opened.text(field).contains(shown.at(position))) << opened.text(field);
                opened.press(Qt::Key_Escape);
            });
        };
        // Nothing chosen since the list was filled: the first row.
        expectOpened(0);
        courses.clickWithMouse(open);
        courses.clickRow(list, 2);
        expectOpened(2);
        courses.clickWithMouse(open);

        courses.clickRow(list, 2);
        courses.clickBelowRows(list);
        ASSERT_EQ(courses.find<Grid>(list)->currentRow(), -1);
        ui.expectPlainMessage("Selecteer eerst wat u wilt openen");
        courses.clickWithMouse(open);
        ui.expectNothingMore();
        downChoosesTheFirstRow(courses, list);
        expectOpened(0);
        courses.press(Qt::Key_Return);
    }
}

TEST_F(ChosenRow, AfterAMessageThatNothingIsChosenTheListHasTheKeysAndNothingOfAChoiceThatIsGoneStays) {
    {
        SCOPED_TRACE("the desktop's panels of a card without invoices, appointments, links or projects");
        ASSERT_EQ(context.gintAdresnummer, aarts);
        for (const auto& [view, panel, open] : {std::tuple{"moView_5", "frmFactuurkop", "CmdSelect"},
                                                {"moView_6", "FrmAfspraakKop", "CmdSelect"},
                                                {"moView_6", "FrmAfspraakKop", "Cmd_Factuur"},
                                                {"moView_7", "FrmKoppelAdres", "CmdControlButton_0"},
                                                {"moView_8", "FrmProjectKop", "CmdControlButton_0"}}) {
            SCOPED_TRACE(open);
            if (!ui.isOpen(panel)) main.trigger(view);
            const Window shown = ui.window(panel);
            shown.clickWithMouse(open);
            EXPECT_TRUE(main.text("LblMessage").contains("Er zijn geen ")) << main.text("LblMessage");
            EXPECT_EQ(shown.focused(), "MSHFlexGrid1");
        }
    }
    {
        SCOPED_TRACE("Gekoppelde adressen");
        ui.expectDialog("dFrmAddKoppel", [&](const Window& dialog) {
            ui.expectMessage("U moet een adres kiezen");
            dialog.press(Qt::Key_Return);
            ASSERT_TRUE(dialog.isOpen());
            downChoosesTheFirstRow(dialog, "ListView1");
            dialog.press(Qt::Key_Return);
            EXPECT_EQ(dialog.text("TxtAdresnrNaar"),
                      dialog.find<Grid>("ListView1")->rowAt(0)["adresnummer"].toString());
            // Without a kind the keys go back to its list, not to the buttons that Down would go on to.
            dialog.find<QComboBox>("DataCombo1")->hidePopup();
            ui.expectMessage("U moet een soort koppeling kiezen");
            dialog.clickWithMouse("OKButton");
            ASSERT_TRUE(dialog.isOpen());
            EXPECT_EQ(dialog.focused(), "DataCombo1");
            dialog.press(Qt::Key_Down);
            EXPECT_EQ(dialog.find<QComboBox>("DataCombo1")->currentIndex(), 0);
            dialog.click("OKButton");
        });
        ui.window("FrmKoppelAdres").click("CmdControlButton_2");
        EXPECT_EQ(count("Tbl_KoppelAdres"), 1);
    }
    {
        SCOPED_TRACE("Incidenteel factureren");
        main.press(Qt::Key_F6);
        const Window courses = ui.window("FrmProjectCourse");
        courses.click("CmdButtonKop_0");
        showTab(courses, 2);
        ui.expectMessage("U heeft geen cliënten geselecteerd");
        courses.clickWithMouse("CmdButton_3");
        downChoosesTheFirstRow(courses, "ListView1_0");
        courses.press(Qt::Key_Space);
        ui.expectMessage("Wilt u per geselecteerde cliënt(en) een factuurvoorstel aanmaken?", Answer::No);
        courses.clickWithMouse("CmdButton_3");
        courses.click("CmdButton_1");
        courses.click("CmdButtonKop_2");
    }
    {
        SCOPED_TRACE("Balie factuur");
        const InvoiceNr invoice = addProposal(context, jansen, {invoiceLine("CONSULT", 1, 80)});
        ui.expectDialog("FrmGenererenBalie", [&](const Window& counter) {
            {
                const PdfPrint pdf(ui);
                counter.click("OKButton");
            }
            counter.clickBelowRows("DataList1");
            ui.expectPlainMessage("Kies het dagboek waarin de baliefactuur wordt geboekt");
            counter.clickWithMouse("OKButton");
            ASSERT_TRUE(counter.isOpen());
            downChoosesTheFirstRow(counter, "DataList1");
            counter.click("OKButton");
        });
        EXPECT_TRUE(FrmGenererenBalie(context, main.widget(), invoice).ask());
        EXPECT_EQ(db.scalar("SELECT Statusnr FROM Tbl_FactuurKop WHERE Factuurnummer = ?", invoice).toInt(), 99);
    }
    {
        SCOPED_TRACE("Inkopen");
        main.press(Qt::Key_J, Qt::ControlModifier);
        const Window purchases = ui.window("frmInkoopKop");
        purchases.focus("MSHFlexGrid1");
        purchases.press(Qt::Key_Return);
        EXPECT_TRUE(main.text("LblMessage").startsWith("Er zijn geen inkopen om te openen"));
        EXPECT_EQ(purchases.focused(), "MSHFlexGrid1");
        purchases.press(Qt::Key_Down);
        EXPECT_EQ(purchases.focused(), "MSHFlexGrid1");
        purchases.click("cmdClose");
    }
    {
        SCOPED_TRACE("Afdrukken rapporten");
        main.trigger("moAfdrukken");
        const Window reports = ui.window("FrmPrinten");
        ASSERT_FALSE(reports.text("LblDescription").isEmpty());
        // Without a category no report, nor its description or selection, is left in view.
        reports.clickBelowRows("DataList1");
        EXPECT_THAT(reports.rows("MSHFlexGrid1"), IsEmpty());
        EXPECT_EQ(reports.text("LblDescription"), "");
        for (int panel = 0; panel < 5; ++panel) EXPECT_FALSE(reports.isVisible(element("PicSelectie", panel)));
        EXPECT_FALSE(reports.isVisible("ChkDetails"));
        ui.expectPlainMessage("Kies eerst een rapport");
        reports.clickWithMouse("CmdPrint");
        downChoosesTheFirstRow(reports, "DataList1");
        EXPECT_THAT(reports.rows("MSHFlexGrid1"), Not(IsEmpty()));
        EXPECT_FALSE(reports.text("LblDescription").isEmpty());
        reports.click("cmdClose");
    }
    {
        SCOPED_TRACE("Facturen genereren");
        addProposal(context, jansen, {invoiceLine("CONSULT", 1, 80)});
        main.press(Qt::Key_F4);
        const Window runs = ui.window("FrmGenereren");
        ASSERT_NE(runs.text("CmdGenereer"), "Genereer");
        runs.clickBelowRows("ListView1");
        EXPECT_FALSE(runs.isEnabled("CmdGenereer"));
        EXPECT_EQ(runs.text("CmdGenereer"), "Genereer");
        EXPECT_EQ(runs.text("Label2_0"), "Dubbel klik in de lijst of gebruik de knop \"Genereer\"");
        runs.close();
    }
}

}  // namespace
}  // namespace bx::test
