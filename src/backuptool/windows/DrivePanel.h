#pragma once

#include "backuptool/rules/Settings.h"
#include "platform/widgets/Kit.h"

#include <QListWidget>
#include <QTimer>
#include <QTreeWidget>

namespace bx::backup {

/// The target drive with its folders and files. It watches whether the drive is there.
class DrivePanel : public QGroupBox {
    Q_OBJECT

public:
    DrivePanel(const Context& context, Settings& settings);

    /// False while the drive that was chosen cannot be shown.
    bool isUsable() const { return usable_; }
    const QString& selectedFolder() const { return folder_; }
    /// Reads the folders again and goes back to the root.
    void showFolders();
    void subButtons(bool enable);
    /// Suspends the watch during its life.
    QSignalBlocker pauseWatch() { return QSignalBlocker(Timer1); }

signals:
    void usableChanged();
    void folderRemoved();

private:
    void takeOverDrive();
    void Timer1_Timer();
    void listDrives();
    void addFolders(QTreeWidgetItem* parent);
    void selectFolder(const QString& path);
    void CmdDeleteDir_Click();

    const Context& context_;
    Settings& settings_;
    QString folder_;
    bool usable_ = true;
    bool driveLost_ = false;
    QTimer Timer1;

    PickList* TargetDrive = new PickList("TargetDrive");
    QPushButton* CmdVervers = button("CmdVervers", "Ververs");
    QLabel* LblStation = paragraph("LblStation");
    QTreeWidget* TargetDirectories = named("TargetDirectories", new QTreeWidget);
    QLabel* Lbl_InhoudDir = label("Lbl_InhoudDir");
    QListWidget* TargetFileLst = named("TargetFileLst", new QListWidget);
    QPushButton* CmdDeleteDir = button("CmdDeleteDir", {});
};

}  // namespace bx::backup
