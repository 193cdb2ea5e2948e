#include "core/windows/dFrmFactStatus.h"
#include "courses/rules/Courses.h"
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
        const CourseNr course = addCourse(context);
        db.execute("INSERT INTO Tbl_ProjectCourseProd VALUES (?, 'CURSUS', 'Les', NULL, 2, 1)", course);
        db.execute("INSERT INTO Tbl_ProjectCourseRel VALUES (?, ?, 0, '2025-01-01', NULL, NULL, 1)", course, jansen);
        main = logIn();
    }

    RelationNr jansen = addCard("Piet", "Jansen");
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

}  // namespace
}  // namespace bx::test
