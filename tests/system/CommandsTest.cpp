// Every command of the main window, given in every way and in every edition, on the data as it is delivered.

#include "support/Backups.h"
#include "support/Reports.h"
#include "support/Steps.h"

#include <QTest>

namespace bx::test {
namespace {

/// Gives the command under test.
using Give = std::function<void()>;
/// Gives the command, sees that it does its work, and leaves the desktop as it was.
using Check = std::function<void(const Give&)>;

struct Command {
    QString name;
    QString shortcut;
    std::optional<int> toolbarButton;
    Check check;
};

class Commands : public Practice, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        context.WriteIni("Screens", "KoppelAdres", "0");
        writeFile(file("Installation.ini"),
                  readFile(file("Installation.ini")).replace("Edition=1", "Edition=" + QByteArray::number(GetParam())));
        main = logIn();
    }

    std::vector<Command> table();

    Check opens(const QString& name, const QString& questionOnClosing = {}) {
        return [=, this](const Give& give) {
            ASSERT_FALSE(ui.isOpen(name));
            give();
            if (!questionOnClosing.isEmpty()) ui.expectMessage(questionOnClosing, Answer::Yes);
            ui.window(name).close();
            EXPECT_FALSE(ui.isOpen(name));
        };
    }
    Check toggles(const QString& panel) {
        return [=, this](const Give& give) {
            for (const bool open : {true, false}) {
                give();
                EXPECT_EQ(ui.isOpen(panel), open);
            }
        };
    }
    Check opensDialog(const QString& name, const QString& caption) {
        return [=, this](const Give& give) {
            ui.expectDialog(name, [=](const Window& dialog) {
                EXPECT_TRUE(holds(dialog.caption(), {caption}));
                dialog.close();
            });
            give();
        };
    }
    Check says(const QString& text, Answer answer = Answer::Ok) {
        return [=, this](const Give& give) {
            ui.expectMessage(text, answer);
            give();
        };
    }
    Check exports(const QString& name) {
        return [=, this](const Give& give) {
            ui.expectFile(file(name));
            ui.expectMessage("geëxporteerd naar");
            give();
            EXPECT_FALSE(readFile(file(name)).isEmpty());
        };
    }
    Check asksYearOf(const QString& subject) {
        return [=, this](const Give& give) {
            ui.expectDialog("dFrmListing", [=](const Window& years) {
                EXPECT_TRUE(holds(years.text("LblMessage"), {subject}));
                years.close();
            });
            give();
        };
    }
    Check filters(const QString& caption) {
        return [=, this](const Give& give) {
            give();
            EXPECT_EQ(ui.window("frmAdres").caption(), caption);
        };
    }
    /// The check, for a command that first needs an answer.
    static Check after(std::function<void()> expect, Check check) {
        return [=](const Give& give) {
            expect();
            check(give);
        };
    }

    Window main{nullptr};
};

std::vector<Command> Commands::table() {
    const auto pressing = [this](const char* button) { return [=, this] { expectButton(ui, "dFrmDialog", button); }; };
    const Check opensCourses = opens("FrmProjectCourse", "cursusmodule afsluiten?");
    const Check changesBookings = [this](const Give& give) {
        expectChoice(ui, "2 - Bank");
        ui.expectMessage("Er zijn geen boekingen te wijzigen");
        opens("frmBookChange")(give);
    };
    const Check books = [this](const Give& give) {
        expectChoice(ui, "2 - Bank");
        ui.expectInput("Boekstuknummer", "1");
        opens("frmFinBoeking")(give);
    };
    const Check returnsToCard = [this](const Give& give) {
        main.trigger("moGenereerFinCor");
        give();
        EXPECT_FALSE(ui.isOpen("FrmGenereren"));
    };
    const Check locks = [this](const Give& give) {
        give();
        EXPECT_FALSE(main.isOpen());
        const Window lock = ui.window("frmLogin");
        EXPECT_EQ(lock.text("lblType"), "Brelafonix " + QStringList({"Oskari", "Pelgrum", "Tindal"})[GetParam() - 1]);
        lock.type("txtPassword", context.installation.initialPassword + '\n');
    };
    const Check testsPrinter = [this](const Give& give) {
        ui.expectMessage("");
        ui.expectDialog("dFrmFactStatus", [](const Window& printers) {
            printers.doubleClickRow("List1", static_cast<int>(printers.rows("List1").indexOf("PDF-bestand")));
        });
        ui.expectMessage("PDF-bestand\n");
        const PdfPrint pdf(ui, PdfPrint::Dialog::Skipped);
        give();
    };
    const Check posts = [this](const Give& give) {
        for (const char* text : {"PAS OP", "U wilt zeker doorgaan", "Klaar"}) ui.expectMessage(text);
        give();
    };
    const Check startsBackup = [this](const Give& give) {
        installToolStandIn(folder.path());
        says("start het backup tool", Answer::Yes)(give);
        EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(file("BXbackupTool.started")); }));
        main = logIn();
    };
    const Check ends = [this](const Give& give) {
        ended = false;
        give();
        EXPECT_TRUE(ended);
        main = logIn();
    };

    return {
        {"moAfdrukken", "Ctrl+P", 9, opens("FrmPrinten")},
        {"moExport_0", "", {}, exports("adressen.csv")},
        {"moExport_1", "", {}, asksYearOf("kolommenbalans")},
        {"moExport_2", "", {}, asksYearOf("grootboekkaarten")},
        {"moExport_3", "", {}, asksYearOf("journaalposten")},
        {"moExport_4", "", {}, exports("cursussen.csv")},
        {"moExport_5", "", {}, after(pressing("CmdAction_1"), exports("planning.csv"))},
        {"moHistReport", "Ctrl+H", {}, opensDialog("FrmPrinten", "historische gegevens")},
        {"moLock", "Ctrl+L", 11, locks},
        {"MoSluiten", "Shift+F4", {}, ends},

        {"MoPatientKrt", "F2", 0, returnsToCard},
        {"moClientlijst", "F3", 1, opensDialog("frmAdresZoek", "")},
        {"moGenereerFinCor", "F4", 2, opens("FrmGenereren")},
        {"moBookInvoice", "F5", 3, books},
        {"moOpenCourse", "F6", 12, opensCourses},

        {"moView_5", "", 5, toggles("frmFactuurkop")},
        {"moView_6", "", 6, toggles("FrmAfspraakKop")},
        {"moView_7", "", 7, toggles("FrmKoppelAdres")},
        {"moView_8", "", 8, toggles("FrmProjectKop")},
        {"moStandaardSchermen", "", 10, says("als standaard instellen?", Answer::Yes)},
        {"moAdressSel_1", "", {}, filters("Cliëntkaart (alle adressen)")},
        {"moAdressSel_2", "", {}, filters("Cliëntkaart (oude adressen)")},
        {"moAdressSel_0", "", {}, filters("Cliëntkaart")},

        {"moBookChange", "Shift+F5", {}, changesBookings},
        {"moCreditNote", "", {}, opensDialog("dFrmListing", "te crediteren factuur")},
        {"moPeriodLock", "F11", {}, opens("FrmPeriodeSluiting")},
        {"moBTWaangifte", "F12", {}, opens("FrmBTWaangifte")},
        {"moZoekInvoice", "Ctrl+F", {}, opensDialog("dFrmListing", "Zoek factuurnummer")},

        {"moStamgegevens", "", 4, opens("frmStamgegevensX")},
        {"moStandaards", "", {}, opens("FrmStamDefaults", "wijzigingen opslaan")},
        {"moCleanUp", "", {}, opens("FrmCleanup")},
        {"moCompact", "", {}, opens("FrmCompacting")},
        {"moExportDB", "", {}, after(pressing("CmdAction_0"), exports("kopie.BXD"))},
        {"moCeckBalance", "", {}, says("geen fouten geconstateerd")},
        {"moBackUp", "", {}, startsBackup},

        {"moHelp", "F1", {}, opensDialog("frmHelp", "Help")},
        {"moAbout", "", {}, opensDialog("frmAbout", "")},

        {"moCursusadminDetail", "", {}, opensCourses},
        {"moInkoop", "Ctrl+I", {}, opens("FrmInkoop")},
        {"moInkoopkop", "Ctrl+J", {}, opens("frmInkoopKop")},
        {"moPrinterInstel", "", {}, testsPrinter},
        {"MoJournaal", "", {}, posts},
    };
}

QStringList itemsOf(const std::vector<MenuEntry>& menu) {
    QStringList names;
    for (const MenuEntry& entry : menu) {
        if (!entry.name.isEmpty()) names << (entry.entries.empty() ? QStringList{entry.name} : itemsOf(entry.entries));
    }
    return names;
}

TEST_P(Commands, DoTheirWorkFromMenuKeyboardAndToolbar) {
    QStringList untried;
    for (const MenuEntry& menu : menuTree()) untried << itemsOf(menu.entries);

    for (const Command& command : table()) {
        std::map<QString, Give> ways{{"menu", [&] { main.trigger(command.name); }}};
        if (!command.shortcut.isEmpty()) {
            const QKeyCombination keys = QKeySequence(command.shortcut)[0];
            ways["shortcut"] = [this, keys] { main.press(keys.key(), keys.keyboardModifiers()); };
        }
        if (command.toolbarButton) ways["toolbar"] = [&] { main.click(element("CmdToolbar", *command.toolbarButton)); };

        for (const auto& [way, give] : ways) {
            SCOPED_TRACE((command.name + " by " + way).toStdString());
            command.check(give);
            ui.expectNothingMore();
            ASSERT_TRUE(ui.isOpen("frmAdres")) << "back at the desktop";
        }
        untried.removeOne(command.name);
    }
    EXPECT_THAT(untried, ElementsAre("moOperatingSys", "moListQuery", "Test")) << "these are hidden and have no work";
}

TEST_P(Commands, EveryReportCanBeAskedFor) {
    main.trigger("moAfdrukken");
    const Window screen = ui.window("FrmPrinten");
    EXPECT_EQ(screen.text("ChkSelArts"), GetParam() == 2 ? "Hoofdaannemer" : "&Selecteer Arts");
    int reports = 0;
    for (int category = 0; category < screen.rows("DataList1").size(); ++category) {
        screen.clickRow("DataList1", category);
        for (int report = 0; report < screen.rows("MSHFlexGrid1").size(); ++report, ++reports) {
            ui.expectMessage("Er zijn geen gegevens om een rapport te tonen");
            screen.doubleClickRow("MSHFlexGrid1", report);
        }
    }
    EXPECT_EQ(reports, context.gcnSources.scalar("SELECT count(*) FROM scrRptRapporten").toInt());
}

INSTANTIATE_TEST_SUITE_P(Editions, Commands, testing::Values(1, 2, 3));

}  // namespace
}  // namespace bx::test
