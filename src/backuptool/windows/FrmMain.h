#pragma once

#include "backuptool/windows/RestoreWizard.h"

#include <QMenuBar>
#include <QStatusBar>

namespace bx::backup {

/// The backup tool's window: the list of files, the backup run, the target drive and the restore wizard.
class FrmMain : public Form {
public:
    enum class Mode { Normal, RestoreOnly };

    FrmMain(const Context& context, Mode mode);

private:
    QMenuBar* menus();
    QStatusBar* statusBar();
    void subButtons();
    void showFiles();
    void RefreshStatus();

    void CmdSelectFiles_Click();
    void CmdVerwijder_Click();
    void Cmd_Backup_Click();
    std::optional<QString> askBackupFolder();
    void backUpInto(const QString& folder);
    bool copyFiles(const QString& folder);

    const Context& context_;
    Settings settings_;
    bool restored_ = false;  ///< files were put back while the wizard was open

    QListWidget* LstSelectedFiles = named("LstSelectedFiles", new QListWidget);
    QPushButton* CmdSelectFiles = button("CmdSelectFiles", "Voeg bestand toe aan lijst");
    QPushButton* CmdVerwijder = button("CmdVerwijder", "Verwijder bestand uit lijst");
    QLabel* TxtLastBackup = label("TxtLastBackup");
    QPushButton* Cmd_Backup = bold(button("Cmd_Backup", "Back Up"));
    QPushButton* CmdRestore = button("CmdRestore", "Terugzetten Backup . . .");
    QLabel* LblStatus = label("LblStatus");
    QAction* moBackUp = nullptr;
    QAction* moRestore = nullptr;
    DrivePanel* drive_ = new DrivePanel(context_, settings_);
    RestoreWizard* wizard_ = new RestoreWizard(context_, this, LstSelectedFiles, drive_);
};

}  // namespace bx::backup
