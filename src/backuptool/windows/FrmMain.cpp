#include "backuptool/windows/FrmMain.h"

#include "backuptool/rules/Copying.h"
#include "backuptool/windows/Frm_Copy.h"
#include "backuptool/windows/frmAbout.h"
#include "core/Identity.h"
#include "core/windows/SendKeys.h"

namespace bx::backup {
namespace {

QString withAge(QDate day, QDate today) {
    const qint64 days = day.daysTo(today);
    return formatDate(day, "dd-MMM-yyyy") + (days == 0 ? " (Vandaag)" : QString(" (%1 dagen geleden)").arg(days));
}

}  // namespace

FrmMain::FrmMain(const Context& context, Mode mode)
    : Form("FrmMain", "Brelafonix Backup & Restore ", nullptr), context_(context), settings_(context) {
    setWindowFlags(Qt::Window);
    LstSelectedFiles->setSelectionMode(QAbstractItemView::ExtendedSelection);
    QVBoxLayout* content = column({
        label("Label1", "Onderstaande bestanden worden naar de backupschijf verzonden"),
        grow(LstSelectedFiles, 4),
        row({CmdSelectFiles, CmdVerwijder, stretch()}),
        row({TxtLastBackup, stretch(), Cmd_Backup, CmdRestore}),
        grow(drive_, 5),
    });
    content->setContentsMargins(16, 10, 16, 6);
    // Below what scrolls on a small screen, so that its buttons stay in reach.
    QVBoxLayout* wizard = column({wizard_});
    wizard->setContentsMargins(16, 0, 16, 6);
    setLayout(column({grow(content), wizard, statusBar()}));
    layout()->setContentsMargins({});
    layout()->setMenuBar(menus());
    setPreferredSize(720, 640);
    showFiles();
    subButtons();

    onClick(CmdSelectFiles, this, &FrmMain::CmdSelectFiles_Click);
    onClick(CmdVerwijder, this, &FrmMain::CmdVerwijder_Click);
    onClick(Cmd_Backup, this, &FrmMain::Cmd_Backup_Click);
    onClick(CmdRestore, wizard_, &RestoreWizard::open);
    on(wizard_, &RestoreWizard::openChanged, this, [this] {
        subButtons();
        // While the wizard is open its list marks the files that were not found, so the restored list waits.
        if (!wizard_->isOpen() && std::exchange(restored_, false)) {
            settings_.readAgain();
            showFiles();
        }
    });
    on(wizard_, &RestoreWizard::restored, this, [this] {
        restored_ = true;
        settings_.readLastBackup();
        RefreshStatus();
    });
    on(drive_, &DrivePanel::usableChanged, this, &FrmMain::subButtons);
    on(drive_, &DrivePanel::folderRemoved, this, [this] {
        LblStatus->setText("Files verwijderd");
        QTimer::singleShot(std::chrono::seconds(2), this, &FrmMain::RefreshStatus);
    });

    Cmd_Backup->setFocus();
    if (mode == Mode::Normal) return;
    for (QPushButton* control : {Cmd_Backup, CmdSelectFiles, CmdVerwijder}) control->hide();
    wizard_->open();
}

QMenuBar* FrmMain::menus() {
    auto* bar = new QMenuBar;
    const auto item = [this](QMenu* menu, const char* name, const char* caption, auto handler) {
        QAction* action = named(name, menu->addAction(caption));
        on(action, &QAction::triggered, this, handler);
        return action;
    };
    QMenu* file = bar->addMenu("&Bestand");
    item(file, "MoVoegToe", "Voeg bestand toe", &FrmMain::CmdSelectFiles_Click);
    item(file, "MoVerwijder", "Verwijder uit lijst", &FrmMain::CmdVerwijder_Click);
    item(file, "MoAfsluiten", "Afsluiten", &Form::accept);
    QMenu* run = bar->addMenu("&Uitvoeren");
    moBackUp = item(run, "moBackUp", "Back up", &FrmMain::Cmd_Backup_Click);
    moRestore = item(run, "moRestore", "Terugzetten backup (stap voor stap)", [this] { wizard_->open(); });
    QMenu* help = bar->addMenu("&Help");
    item(help, "MoHelp", "Help F1", [this] { SendKeys(this, "{F1}"); });
    item(help, "MoAbout", "About", [this] { frmAbout(this).exec(); });
    return bar;
}

QStatusBar* FrmMain::statusBar() {
    auto* bar = named("StatusBar", new QStatusBar);
    LblStatus->setIndent(14);
    bar->addWidget(LblStatus, 1);
    bar->addPermanentWidget(label("LblVersion", "Versie " + programVersion()));
    bar->addPermanentWidget(clockLabel("LblTime", [](const QDateTime& now) { return formatTime(now.time()); }));
    bar->addPermanentWidget(clockLabel("LblDate", [](const QDateTime& now) { return formatDate(now.date()); }));
    return bar;
}

void FrmMain::subButtons() {
    const bool enable = drive_->isUsable() && !wizard_->isOpen();
    for (QPushButton* control : {Cmd_Backup, CmdSelectFiles, CmdVerwijder}) control->setEnabled(enable);
    for (QAction* item : {moBackUp, moRestore}) item->setEnabled(enable);
    CmdRestore->setVisible(enable);
    drive_->subButtons(enable);
}

void FrmMain::showFiles() {
    LstSelectedFiles->clear();
    LstSelectedFiles->addItems(settings_.files());
    RefreshStatus();
}

void FrmMain::RefreshStatus() {
    const std::optional<QDate> last = settings_.lastBackup();
    TxtLastBackup->setText("Laatste backup gemaakt op: " + (last ? withAge(*last, context_.today()) : "onbekend"));
    LblStatus->setText(QString("Aantal files: %1").arg(settings_.files().size()));
}

void FrmMain::CmdSelectFiles_Click() {
    QString folder = settings_.dirFrom();
    const QString path = OpenFileDialog(this, "Files voor BackUp", {}, folder);
    if (path.isEmpty()) return;
    settings_.addFile(path);
    showFiles();
}

void FrmMain::CmdVerwijder_Click() {
    const QListWidgetItem* entry = LstSelectedFiles->currentItem();
    if (!entry || !entry->isSelected()) {
        return tellToChoose(this, LstSelectedFiles, "Selecteer eerst het te verwijderen bestand uit de lijst",
                            "Verwijderen bestanden");
    }
    const QString question = "Wilt u het bestand " + entry->text() +
                             " niet meer meenemen in de backup?\n\n"
                             "Het bestand blijft wel gewoon bewaard maar loopt niet meer mee in de automatische backup";
    if (!confirm(this, question, "Backup files")) return;
    settings_.removeFile(LstSelectedFiles->currentRow());
    showFiles();
}

void FrmMain::Cmd_Backup_Click() {
    const auto paused = drive_->pauseWatch();
    if (const auto folder = askBackupFolder()) backUpInto(*folder);
    RefreshStatus();
    drive_->showFolders();
}

std::optional<QString> FrmMain::askBackupFolder() {
    const QString today = backupFolder(settings_.driveTarget(), context_.today());
    if (!confirmOk(this, "Backup maken naar map: \n\n" + today, "Backup maken")) return std::nullopt;
    const QString free = freeBackupFolder(settings_.driveTarget(), context_.today());
    if (free != today &&
        !confirm(this,
                 "Directory bestaat al, u heeft vandaag al een backup aangemaakt\nWilt u toch een backup aanmaken?",
                 "Backup maken", Icon::Exclamation, Answer::No)) {
        return std::nullopt;
    }
    return free;
}

void FrmMain::backUpInto(const QString& folder) {
    const auto writeFailed = [this](const QString& text) {
        tell(this, text, "Fout bij schrijven naar backup schijf", Icon::Critical);
    };
    try {
        if (copyFiles(folder)) {
            tell(this, "Bestanden succesvol gekopieerd naar " + folder, "Back Up", Icon::Information);
        } else {
            warn(this,
                 "Bestanden gekopieerd naar " + folder +
                     "\n\nNiet alle bestanden in de lijst zijn echter gekopieerd door de mededelingen die u op het "
                     "scherm kreeg!",
                 "Back Up met fout(en)");
        }
    } catch (const TargetError&) {
        writeFailed("De backup schijf kan niet worden geopend, het kan zijn dat deze op 'write protection' staat, dit "
                    "is vaak een schakelaartje. Pas dit aan of gebruik een ander backup medium");
    } catch (const FileError& error) {
        if (error.cause() == FileError::Cause::DiskFull) {
            writeFailed("De backup schijf is vol, verwijder een oude backup map of gebruik een nieuwe schijf");
        } else {
            tell(this, QString::number(errorNumber(error)) + " " + describe(error));
        }
    }
}

bool FrmMain::copyFiles(const QString& folder) {
    const BusyCursor busy;
    Frm_Copy progress(this, static_cast<int>(settings_.files().size()));
    const auto copying = [&](int position, const QString& name) {
        LblStatus->setText("Kopiëren " + name);
        progress.showStep(position, LblStatus->text());
    };
    const auto notFound = [&](const QString& entry) {
        warn(&progress,
             "Het bestand '" + entry +
                 " kan niet gevonden worden op deze lokatie\n\n"
                 "Controleer, nadat het backup programma klaar is, waar het bestand staat of verwijder deze uit de "
                 "lijst",
             "Kan bestand niet vinden");
    };
    const auto alreadyThere = [&](const QString& name) {
        tell(&progress,
             "Het bestand " + name +
                 " bestaat al in de backup directory. U kunt niet twee dezelfde bestanden in dezelfde backup directory "
                 "zetten. \n\n"
                 "Informeer over de mogelijkheden bij uw leverancier",
             "Bestand wordt niet gekopieerd", Icon::Critical);
    };
    return runBackup(context_, settings_, folder, {copying, notFound, alreadyThere});
}

}  // namespace bx::backup
