#pragma once

#include "backuptool/Tool.h"
#include "support/Practice.h"

#include <QTreeWidget>

namespace bx::test {

/// Puts a script in the backup tool's place, which leaves the mark "BXbackupTool.started" when it is started.
inline void installToolStandIn(const QString& programDir) {
    const QString script = programDir + "/BXbackupTool";
    writeFile(script, "#!/bin/sh\ntouch \"$0.started\"\n");
    QFile::setPermissions(script, QFile::ReadOwner | QFile::ExeOwner);
}

/// A practice with a drive for its backups, and the ways to work the backup tool.
class Backups : public Practice {
protected:
    Backups() { context.WriteIni("Basic settings", "DriveTarget", drive.path(), AppFile::BackupTool); }

    Window startTool() {
        tool = std::make_unique<backup::Tool>(toolContext);
        EXPECT_TRUE(tool->start([] {}));
        ui.window("frmSplash").press(Qt::Key_Space);
        return ui.window("FrmMain");
    }
    void backUp(const Window& window, const QString& outcome) {
        ui.expectMessage("Backup maken naar map");
        ui.expectMessage(outcome);
        window.click("Cmd_Backup");
    }
    static void selectFolder(const Window& window, const QString& name) {
        auto* folders = window.find<QTreeWidget>("TargetDirectories");
        folders->setCurrentItem(folders->findItems(name, Qt::MatchRecursive).value(0));
    }
    /// From the wizard's first step to its outcome.
    QString restore(const Window& window, const QString& backup) {
        for (int step = 1; step < 4; ++step) {
            if (step == 3) selectFolder(window, backup);
            window.click("CmdWizRestore_0");
        }
        window.snapshot("FrmMain-wizard");
        ui.expectMessage("Wilt u doorgaan?", Answer::Yes);
        window.click("CmdWizRestore_0");
        return window.text("LblRestore_1");
    }

    QTemporaryDir drive;
    Context toolContext{folder.path(), Today};
    std::unique_ptr<backup::Tool> tool;
};

}  // namespace bx::test
