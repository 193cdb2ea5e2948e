// The end of the day: closing the program, starting the backup, compacting and exporting the database.

#include "core/rules/BackupSettings.h"
#include "core/windows/dFrmDialog.h"
#include "invoicing/rules/Runs.h"
#include "platform/Files.h"
#include "reports/windows/Export.h"
#include "shell/commands/Commands.h"
#include "shell/windows/FrmCompacting.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

namespace bx {
namespace {

enum class Ask { No, Yes };

void StartBackup(MdiDesktop& desktop, Ask ask) {
    QWidget* window = desktop.mainWindow();
    const QString tool = QStandardPaths::findExecutable("BXbackupTool", {desktop.context().programDir});
    if (tool.isEmpty()) {
        warn(window,
             "Het backup programma staat niet op de plaats waar deze wordt verwacht. Misschien heeft u deze verplaatst "
             "of van naam veranderd",
             "Back up");
        return;
    }
    if (ask == Ask::Yes && !confirm(window,
                                    "Deze functie start het backup tool en ruimt de database eerst op (compact "
                                    "functie), hiervoor wordt Brelafonix afgesloten\n\nDoorgaan?",
                                    "Back up starten")) {
        return;
    }
    if (!desktop.closeAllWindows()) return;
    CompactDatabases(desktop.context(), window, false);

    QProcess process;
    process.setProgram(tool);
    if (process.startDetached()) return desktop.endProgram();
    tell(window,
         "Er is een fout ontstaan in de module moBackUp_Click met de volgende omschrijving:\n" + process.errorString());
    desktop.returnToDesktop();
}

/// Whether to close although runs are due; nothing when none are.
std::optional<Answer> askAboutDueRuns(MdiDesktop& desktop) {
    const RowSet due = dueSteps(desktop.context().gcnMain, desktop.context().today());
    if (due.isEmpty()) return std::nullopt;
    QString text = "Er staan nog de volgende facturen en/of aanmaningen open om te genereren:\n";
    for (const Row& step : due)
        text += step["OmschrijvingSts"].toString() + ": " + step["AantFacturen"].toString() + "\n";
    text += "Wilt u toch afsluiten? (nee= naar het facturatiescherm en Annuleren= terug naar waar u was)";
    return ask(desktop.mainWindow(), text, desktop.mainWindow()->windowTitle(), Icon::Exclamation);
}

bool wantsOverdueBackup(MdiDesktop& desktop) {
    const Context& context = desktop.context();
    const int allowed = context.ReadIniNumber("Defaults", "BackUpDagen", "7");
    const std::optional<QDate> last = lastBackup(context, context.today());
    if (allowed == 0) return false;
    if (!last) throw Error("De datum van de laatste backup is onleesbaar. Maak een nieuwe backup");
    const qint64 days = last->daysTo(context.today());
    return days >= allowed &&
           confirm(
               desktop.mainWindow(),
               QString("U heeft %1 dagen geleden voor het laatst een backup gemaakt. Wilt u dat nu doen?").arg(days),
               QString("Meer dan %1 dagen geleden een backup gemaakt").arg(allowed), Icon::Exclamation);
}

void closeProgram(MdiDesktop& desktop, Ask ask) {
    QWidget* window = desktop.mainWindow();
    // A check that fails must not keep the program from closing.
    std::optional<Answer> closeAnyway;
    guarded(window, [&] { closeAnyway = askAboutDueRuns(desktop); });
    if (closeAnyway == Answer::Cancel) return;
    if (closeAnyway == Answer::No) return desktop.window().run("moGenereerFinCor");
    bool backUp = false;
    guarded(window, [&] { backUp = wantsOverdueBackup(desktop); });
    if (backUp) return StartBackup(desktop, Ask::No);
    if (ask == Ask::Yes && !closeAnyway && !confirm(window, "Wilt u afsluiten?", window->windowTitle())) return;
    if (desktop.closeAllWindows()) desktop.endProgram();
}

void exportDatabase(MdiDesktop& desktop) {
    Context& context = desktop.context();
    QWidget* window = desktop.mainWindow();
    dFrmDialog explanation(
        window, "Exporteren database",
        "Exporteren Brelafonix database tbv opsturen naar de leverancier voor analyse\n\n"
        "Er wordt een kopie neergezet op de door u aangegeven plaats, deze kunt u opsturen naar uw leverancier.\n"
        "Bij voorkeur het bestand verkleinen mbv Winzip voordat u deze opstuurd\n\n"
        "Brelafonix wordt even kort afgesloten, zorg dat uw werk bewaard is",
        {"OK", "Annuleren"});
    if (explanation.ask(1) != 0) return;

    QString target = SaveFileDialog(window, "Exporteren Brelafonix Database", "Brelafonix database bestanden (*.BXD)",
                                    context.ReadIni("Defaults", "DataDirectory", ""),
                                    context.today().toString("yyyyMMdd") + "_BX_DBv01.BXD", "BXD");
    if (target.isEmpty()) return;
    if (!target.endsWith("BXD", Qt::CaseInsensitive)) target += ".BXD";
    if (!desktop.sUnloadAll()) return;
    // Between transactions the file is whole, so the connection can stay open.
    if (!exportTo(context, window, target, [&] { copyFile(context.gcnMain.path(), target); })) return;
    desktop.returnToDesktop();
    tell(window, "Database succesvol geëxporteerd naar " + QDir::toNativeSeparators(target) +
                     "\nU kunt dit bestand naar uw leverancier opsturen");
}

}  // namespace

void addClosingCommands(MdiDesktop& desktop) {
    on(&desktop.window(), &FrmMDI::closeRequested, &desktop.window(), [&] { closeProgram(desktop, Ask::Yes); });
    desktop.bind("MoSluiten", [&] { closeProgram(desktop, Ask::No); });
    desktop.bind("moBackUp", [&] { StartBackup(desktop, Ask::Yes); });
    desktop.bind("moExportDB", [&] { exportDatabase(desktop); });
    desktop.bind("moCompact", [&] {
        if (desktop.sUnloadAll()) desktop.open<FrmCompacting>(Placement::Exclusive);
    });
}

}  // namespace bx
