#include "backuptool/Tool.h"

#include "backuptool/windows/FrmMain.h"
#include "backuptool/windows/frmSplash.h"
#include "core/windows/Help.h"
#include "platform/Files.h"

namespace bx::backup {

Tool::Tool(Context& context) : context_(context) {}

Tool::~Tool() = default;

bool Tool::claimDataDirectory() {
    const QString dataDir = dataDirectoryFor(context_.programDir);
    MakePath(dataDir);
    lock_ = std::make_unique<QLockFile>(dataDir + ToolLockFileName);
    if (!takeLock(*lock_)) {
        if (lock_->error() != QLockFile::LockFailedError) {
            throw Error("In de map " + dataDir + " kan niet worden geschreven");
        }
        tell(nullptr, QString("%1 is al gestart met de gegevens in %2").arg(ToolTitle, dataDir), {}, Icon::Information);
        return false;
    }
    // Before the check of the application files, since a stopped restore may still have to bring one.
    finishInterruptedRestore(dataDir, LockFileName);
    return true;
}

bool Tool::start(const std::function<void()>& end) {
    guarded(nullptr, [&] {
        if (!claimDataDirectory()) return;
        const AppFilesCheck files = CheckAppFiles(context_.programDir);
        context_.gstrDataDir = files.dataDir;
        context_.installation = Installation::read(context_.programDir);
        const bool restoreOnly = files.missing == Missing::Essential;
        if (restoreOnly &&
            !confirm(nullptr,
                     "Brelafonix kan de productiebestanden nog niet vinden dus u kunt nog geen backup maken. \n\n"
                     "U kunt wel een bestaande backup terugzetten. Wilt u dit doen?")) {
            return;
        }
        help_ = std::make_unique<Help>(pathIn(context_.programDir, "BX BU tool.html"));
        window_ = std::make_unique<FrmMain>(context_, restoreOnly ? FrmMain::Mode::RestoreOnly : FrmMain::Mode::Normal);
        QObject::connect(window_.get(), &Form::unloaded, end);
        window_->show();
        (new frmSplash(window_.get()))->show();
    });
    return window_ != nullptr;
}

}  // namespace bx::backup
