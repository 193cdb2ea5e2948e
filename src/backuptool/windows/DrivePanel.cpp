#include "backuptool/windows/DrivePanel.h"

#include "backuptool/rules/Copying.h"
#include "backuptool/rules/Drives.h"

#include <QDir>

namespace bx::backup {
namespace {

constexpr int PathRole = Qt::UserRole;

QTreeWidgetItem* folderItem(const QString& text, const QString& path) {
    auto* item = new QTreeWidgetItem({text});
    item->setData(0, PathRole, path);
    item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    return item;
}

}  // namespace

DrivePanel::DrivePanel(const Context& context, Settings& settings)
    : QGroupBox("Inhoud Backup schijf"), context_(context), settings_(settings) {
    setObjectName("fraDirectory");
    TargetDirectories->setHeaderHidden(true);
    setTextColor(LblStation, Qt::red);
    // A long path may be cut short but must not widen the window.
    Lbl_InhoudDir->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    CmdDeleteDir->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setLayout(column(
        {row({grow(TargetDrive), CmdVervers}), LblStation,
         grow(row({grow(TargetDirectories, 2), grow(column({Lbl_InhoudDir, TargetFileLst, CmdDeleteDir}), 3)}))}));
    setFocusProxy(TargetDirectories);

    listDrives();
    usable_ = isDrivePresent(settings.driveTarget());
    driveLost_ = !usable_;
    if (!usable_) {
        LblStation->setText("Het doelstation " + settings.driveTarget() +
                            " is niet aangesloten. Sluit deze aan of selecteer een ander station hierboven\n");
    }
    LblStation->setVisible(!usable_);
    showFolders();

    on(TargetDrive, &PickList::picked, this, &DrivePanel::takeOverDrive);
    onClick(CmdVervers, this, &DrivePanel::takeOverDrive);
    onClick(CmdDeleteDir, this, &DrivePanel::CmdDeleteDir_Click);
    on(TargetDirectories, &QTreeWidget::itemExpanded, this, &DrivePanel::addFolders);
    on(TargetDirectories, &QTreeWidget::currentItemChanged, this, [this](const QTreeWidgetItem* item) {
        if (item) selectFolder(item->data(0, PathRole).toString());
    });
    on(&Timer1, &QTimer::timeout, this, &DrivePanel::Timer1_Timer);
    Timer1.start(std::chrono::seconds(1));
}

void DrivePanel::listDrives() {
    const QStringList roots = drives(settings_.driveTarget());
    if (roots == TargetDrive->rows().texts("text")) return;
    TargetDrive->setTexts(roots);
    TargetDrive->setKey(settings_.driveTarget());
}

void DrivePanel::takeOverDrive() {
    const QString root = TargetDrive->key().toString();
    // Typed text that is no drive chooses none: nothing can be backed up, and the drive of the settings stays.
    const bool chosen = !root.isEmpty();
    usable_ = chosen && isDrivePresent(root);
    driveLost_ = chosen && !usable_;
    LblStation->setText(usable_  ? ""
                        : chosen ? "Station niet aangesloten of er zit geen kaart of data stick in. Sluit het station "
                                   "aan en druk op 'Ververs'\n"
                                 : "Selecteer een station hierboven\n");
    LblStation->setVisible(!usable_);
    if (chosen) guarded(this, [&] { settings_.setDriveTarget(root); });
    showFolders();
    emit usableChanged();
}

void DrivePanel::Timer1_Timer() {
    listDrives();
    if (isDrivePresent(settings_.driveTarget())) {
        if (driveLost_) takeOverDrive();
        return;
    }
    driveLost_ = true;
    QString text = LblStation->text();
    if (text.isEmpty()) text = "U heeft het station " + settings_.driveTarget() + " ontkoppeld, sluit deze weer aan\n";
    LblStation->setText(text.endsWith(" . . .") ? text.chopped(6) : text + " .");
    LblStation->show();
}

void DrivePanel::subButtons(bool enable) {
    CmdDeleteDir->setEnabled(enable);
    CmdVervers->setVisible(!enable);
}

void DrivePanel::showFolders() {
    TargetDirectories->clear();
    QTreeWidgetItem* root = folderItem(QDir::toNativeSeparators(settings_.driveTarget()), settings_.driveTarget());
    TargetDirectories->addTopLevelItem(root);
    addFolders(root);
    root->setExpanded(true);
    TargetDirectories->setCurrentItem(root);
    selectFolder(settings_.driveTarget());
}

void DrivePanel::addFolders(QTreeWidgetItem* parent) {
    if (parent->childCount() > 0) return;
    const QDir folder(parent->data(0, PathRole).toString());
    const QIcon picture = icon("folder");
    for (const QString& name : foldersIn(folder.path())) {
        QTreeWidgetItem* item = folderItem(name, folder.filePath(name));
        item->setIcon(0, picture);
        parent->addChild(item);
    }
    parent->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

void DrivePanel::selectFolder(const QString& path) {
    folder_ = path;
    const QString shown = QDir::toNativeSeparators(path);
    TargetFileLst->clear();
    TargetFileLst->addItems(filesIn(path));
    Lbl_InhoudDir->setText("Bestanden in de map " + shown);
    CmdDeleteDir->setText("Verwijder " + literal(shown));
    CmdDeleteDir->setVisible(path != settings_.driveTarget());
}

void DrivePanel::CmdDeleteDir_Click() {
    const auto paused = pauseWatch();
    const QString folder = folder_;
    if (folder == settings_.driveTarget()) {
        tell(this, "Kan de gehele schijf niet verwijderen");
    } else if (isLiveFolder(context_, folder)) {
        warn(this,
             "In de map " + folder + " staan de bestanden waarmee Brelafonix werkt. Deze kunt u niet verwijderen");
    } else if (confirm(this, "Wilt u de map " + folder + " verwijderen?", "Verwijderen Map")) {
        try {
            if (removeBackupFolder(folder) == Removal::OnlySubFolders) {
                return tell(
                    this, "U heeft meerdere directories in deze file staan, u dient deze één voor één te verwijderen");
            }
            emit folderRemoved();
        } catch (const FileError& error) {
            tell(this, QString("fout %1 - %2\n%3").arg(QString::number(errorNumber(error)), describe(error), folder));
        }
    }
    showFolders();
}

}  // namespace bx::backup
