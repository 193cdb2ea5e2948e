#include "support/Practice.h"

namespace bx::test {
namespace {

using MainWindow = Practice;

/// Stands in for a work window that has unsaved input.
class Reluctant : public Form {
public:
    explicit Reluctant(const QString& name) : Form(name, name, nullptr) {}

protected:
    bool Form_QueryUnload(CloseReason reason) override {
        return reason == CloseReason::Program || confirm(this, "Weg?");
    }
};

TEST_F(MainWindow, BookingLocksMenusButtonsAndShortcutsHiddenOnesToo) {
    const Window main = logIn();
    QStringList ran;
    for (const char* command : {"moBookInvoice", "moHistReport", "moInkoop"}) {
        desktop().bind(command, [&ran, command] { ran << command; });
    }
    const auto pressAll = [&] {
        main.press(Qt::Key_F5);
        main.press(Qt::Key_H, Qt::ControlModifier);
        main.press(Qt::Key_I, Qt::ControlModifier);
        return std::exchange(ran, {});
    };
    EXPECT_THAT(pressAll(), ElementsAre("moBookInvoice", "moHistReport", "moInkoop"));
    desktop().LockForBooking(false);
    EXPECT_THAT(pressAll(), ElementsAre("moInkoop"));
    EXPECT_FALSE(main.isEnabled("CmdToolbar_3"));
    desktop().LockForBooking(true);
    main.click("CmdToolbar_3");
    EXPECT_THAT(ran, ElementsAre("moBookInvoice"));
}

TEST_F(MainWindow, SwitchingUnloadsWorkWindowsUnaskedButClosingAsksThem) {
    const Window main = logIn();
    for (const char* name : {"FrmGenereren", "FrmStamDefaults"}) desktop().adopt(new Reluctant(name), Placement::Child);
    EXPECT_TRUE(desktop().sUnloadAll(WorkWindow::Genereren));
    EXPECT_FALSE(ui.isOpen("FrmStamDefaults"));

    ui.expectMessage("Weg?", Answer::No);
    ui.window("FrmGenereren").close();
    ui.expectMessage("Wilt u afsluiten?", Answer::No);
    main.close();
    ui.expectMessage("Weg?", Answer::No);
    main.press(Qt::Key_F4, Qt::ShiftModifier);
    EXPECT_TRUE(ui.isOpen("FrmGenereren") && !ended);
    ui.expectMessage("Weg?", Answer::Yes);
    main.trigger("MoSluiten");
    EXPECT_TRUE(ended);
}

TEST_F(MainWindow, TakesItsColourFromTheSettings) {
    context.WriteIni("Screens", "BackColor", "&H00FF0000");
    logIn();
    EXPECT_EQ(desktop().window().area->background().color(), QColor(Qt::blue));
}

TEST_F(MainWindow, ShowsHelpAndAbout) {
    const Window main = logIn();
    ui.expectDialog("frmHelp", [](const Window& help) {
        EXPECT_TRUE(help.text("TxtHelp").contains("cliënten"));
        help.press(Qt::Key_Escape);
    });
    main.trigger("moHelp");
    ui.expectDialog("frmAbout", [&](const Window& about) {
        EXPECT_EQ(about.text("lblVersion"), "Programma versie: 2.4.7 / update: 0\nDatabase versie:  2.4");
        EXPECT_EQ(about.text("LblFileLoc_1"), folder.path() + "/\n" + folder.path() + "/");
        about.press(Qt::Key_Return);
    });
    main.trigger("moAbout");
}

TEST_F(MainWindow, FitsTheWidthOfALaptopAtOneAndAHalfTimesAndKeepsItsButtonsInPlaceWhereThereIsRoom) {
    const Window main = logIn();
    QWidget& window = *main.widget();
    const auto place = [&](const char* name) {
        const auto* control = window.findChild<QWidget*>(name);
        return QRect(control->mapTo(&window, QPoint()), control->size());
    };
    window.setWindowState(Qt::WindowNoState);
    // 1366 screen pixels at 150 %.
    constexpr int laptop = 1366 * 2 / 3;
    window.resize(laptop, 480);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.width(), laptop);
    for (const char* name : {"CmdToolbar_11", "CmdToolbar_10", "LblTime"}) {
        EXPECT_TRUE(window.rect().contains(place(name))) << name;
    }

    // The message line is 670 wide after the margin of 10 and before the spacing of 6; the lock button 10 from the
    // edge.
    window.resize(1366, 700);
    QCoreApplication::processEvents();
    EXPECT_EQ(place("CmdToolbar_5").left(), 10 + 670 + 6);
    EXPECT_EQ(place("CmdToolbar_11").right() + 1, 1366 - 10);
    desktop().setMessage(QString("Er staan nog boekingen klaar. ").repeated(10));
    QCoreApplication::processEvents();
    EXPECT_EQ(place("CmdToolbar_5").left(), 10 + 670 + 6);
}

}  // namespace
}  // namespace bx::test
