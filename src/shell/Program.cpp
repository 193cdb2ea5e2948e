#include "shell/Program.h"

#include "bookkeeping/rules/Ledger.h"
#include "core/Identity.h"
#include "core/rules/MasterTables.h"
#include "core/windows/Help.h"
#include "invoicing/rules/CounterInvoice.h"
#include "invoicing/rules/Runs.h"
#include "platform/Files.h"
#include "platform/Printers.h"
#include "shell/commands/Commands.h"
#include "shell/rules/Startup.h"
#include "shell/windows/frmLogin.h"

#include <QApplication>

namespace bx {
namespace {

void notifyUser(const QString& text) {
    tell(nullptr, text);
}

void undoInterruptedInvoicing(Database& db) {
    discardUnfinishedRun(db);
    if (const auto number = withdrawStrandedCounterInvoice(db)) {
        notifyUser(QString("Baliefactuur %1 is wel genummerd maar niet ingeboekt. De status is teruggezet op "
                           "'Voorstel', u kunt de factuur opnieuw afdrukken en inboeken")
                       .arg(*number));
    }
}

}  // namespace

Program::Program(Context& context) : context_(context) {}

Program::~Program() = default;

bool Program::start() {
    QString step;  // support knows the stages of start-up by these numbers
    try {
        if (!claimDataDirectory()) return false;
        step = "2";
        help_ = std::make_unique<Help>(pathIn(context_.programDir, HelpFileName));
        step = "4";
        openMainDatabase(context_);
        step = "6";
        loadMainWindow();
        context_.gdatInvoiceDate = context_.today();
        step = "10";
        context_.gdatClosingDate = readClosingDate(context_.gcnMain);
        step = "13";
        loadDefaultBranch(context_, notifyUser);
        step = "14";
        loadDefaultStatusAndVat(context_, notifyUser);
        context_.gstrPrinter = defaultPrinterName();
        RepairEntryBranches(context_.gcnMain, context_.gstrDefaultPraktijk);
        RepairLedgerPeriods(context_.gcnMain);
        undoInterruptedInvoicing(context_.gcnMain);
    } catch (const std::exception& error) {
        tell(nullptr, describe(error) + "\nModule: Main\nRegel: " + step);
        return false;
    }
    return showLogin();
}

bool Program::claimDataDirectory() {
    AppFilesCheck files = CheckAppFiles(context_.programDir);
    context_.gstrDataDir = files.dataDir;
    lockFile_ = std::make_unique<QLockFile>(files.dataDir + LockFileName);
    if (!takeLock(*lockFile_)) {
        if (lockFile_->error() != QLockFile::LockFailedError) {
            throw Error("In de map " + files.dataDir + " kan niet worden geschreven");
        }
        tell(nullptr, QString("%1 is al gestart met de gegevens in %2").arg(ProgramTitle, files.dataDir), {},
             Icon::Information);
        return false;
    }
    // A restore that was stopped may still have to bring the main database.
    switch (finishInterruptedRestore(files.dataDir, ToolLockFileName)) {
        case RestoreLeft::None: break;
        case RestoreLeft::Finished: files = CheckAppFiles(context_.programDir); break;
        case RestoreLeft::Pending:
            // Its files may be partly old and partly restored until the backup tool has gone.
            tell(nullptr,
                 "Het terugzetten van een backup is nog niet afgemaakt. Sluit eerst Brelafonix Backup af en start "
                 "daarna "
                 "Brelafonix opnieuw",
                 {}, Icon::Exclamation);
            return false;
    }
    if (files.missing == Missing::Essential) {
        tell(nullptr, "De programma database kan niet gevonden worden", {}, Icon::Critical);
        return false;
    }
    return true;
}

void Program::loadMainWindow() {
    desktop_ = std::make_unique<MdiDesktop>(context_);
    connect(desktop_.get(), &MdiDesktop::ended, this, &Program::ended);
    desktop_->bind("moLock", [this] { lock(); });
    addCommands(*desktop_);
}

bool Program::showLogin() {
    try {
        if (!gblnSessionActive)
            prepareFirstLogin(context_, [](const QString& text) { tell(nullptr, text, {}, Icon::Information); });
        login_ = std::make_unique<frmLogin>(context_, gblnSessionActive ? frmLogin::Mode::Lock : frmLogin::Mode::First);
    } catch (const std::exception& error) {
        tell(nullptr, describe(error) + "\nDe applicatie wordt nu afgesloten");
        return false;
    }
    on(login_.get(), &QDialog::accepted, this, &Program::enter);
    connect(login_.get(), &QDialog::rejected, this, &Program::ended);
    login_->show();
    return true;
}

void Program::lock() {
    activeBeforeLock_ = QApplication::activeWindow();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || window->windowFlags().testFlag(Qt::Popup)) continue;
        hiddenByLock_ << window;
        window->hide();
    }
    if (!showLogin()) emit ended();
}

void Program::enter() {
    QWidget* window = desktop_->mainWindow();
    window->show();
    for (QWidget* hidden : std::exchange(hiddenByLock_, {})) {
        if (hidden) hidden->show();
    }
    // The window that the user locked from, unless a preview is still in front.
    const QPointer<QWidget> before = std::exchange(activeBeforeLock_, {});
    giveKeyboardBack(before && before->isVisible() ? before.data() : window);
    if (!std::exchange(gblnSessionActive, true)) desktop_->ArrangeDesktop();
}

}  // namespace bx
