#include "backuptool/rules/Copying.h"

#include "backuptool/rules/Drives.h"
#include "platform/IniFile.h"
#include "platform/Locale.h"

#include <QDir>
#include <QLockFile>

namespace bx::backup {
namespace {

/// The file that a list entry names, in whatever case it has.
QString pathOf(const QString& entry) {
    return QDir::isAbsolutePath(entry) ? pathIn(FolderOf(entry), LastComponent(entry)) : QString();
}

/// Keeps BX away from the databases for its life; throws while BX has them open.
class DatabaseLock {
public:
    DatabaseLock(const Context& context, const QString& file) : lock_(context.gstrDataDir + LockFileName) {
        if (!context.isDatabase(file) || takeLock(lock_) || lock_.error() != QLockFile::LockFailedError) return;
        throw FileError("Het bestand " + QDir::toNativeSeparators(file) + " is in gebruik. Sluit eerst Brelafonix af",
                        FileError::Cause::NoAccess);
    }

private:
    QLockFile lock_;
};

QString journalOf(const QString& database) {
    return database + "-journal";
}

/// The password with which the program opens that database of its data directory; the report database has none.
QString passwordOf(const Context& context, const QString& database) {
    const bool encrypted = QFileInfo(database) != QFileInfo(context.path(AppFile::ReportDb));
    return encrypted ? context.installation.databasePassword : QString();
}

/// After a crash a database is whole only together with its journal. Opening it makes the file whole on its own.
void recover(const Context& context, const QString& file) {
    if (!context.isDatabase(file) || !QFile::exists(journalOf(file))) return;
    const Database opened(file, passwordOf(context, file));
}

constexpr char BasicSettings[] = "Basic settings";
constexpr char LastBackupKey[] = "LastBackup";

/// The date of the last backup as this tool's settings file holds it, when the target is that file.
std::optional<QString> lastBackupIn(const Context& context, const QString& target) {
    if (QFileInfo(target) != QFileInfo(context.path(AppFile::BackupTool))) return std::nullopt;
    return IniFile(target).value(BasicSettings, LastBackupKey);
}

/// A backup holds the settings as they were before its run noted its date, so a restored file is a backup behind.
/// The date that stood before the restore is kept when it is the later one.
void keepLaterBackupDate(const QString& target, const QString& before) {
    const QDate kept = parseDate(before);
    if (!kept.isValid()) return;
    const IniFile settings(target);
    const QDate restored = parseDate(settings.value(BasicSettings, LastBackupKey).value_or(QString()));
    if (restored.isValid() && restored >= kept) return;
    settings.setValue(BasicSettings, LastBackupKey, before);
}

void makeTargetFolder(const QString& folder) {
    // Never the whole path: that would put a stand-in for a missing drive on this computer's own disk.
    errno = 0;
    if (QFileInfo(folder).isDir() ? QFileInfo(folder).isWritable() : QDir().mkdir(folder)) return;
    if (errno == ENOSPC) throw FileError("De schijf is vol", FileError::Cause::DiskFull);
    throw TargetError(folder);
}

}  // namespace

QString backupFolder(const QString& root, QDate day, int attempt) {
    return pathIn(root,
                  "Backup" + day.toString(Qt::ISODate) + (attempt > 1 ? QString("(%1)").arg(attempt) : QString()));
}

QString freeBackupFolder(const QString& root, QDate day) {
    int attempt = 1;
    while (!filesIn(backupFolder(root, day, attempt)).isEmpty()) ++attempt;
    return backupFolder(root, day, attempt);
}

bool runBackup(const Context& context, Settings& settings, const QString& folder, const BackupEvents& events) {
    if (!isDrivePresent(settings.driveTarget())) throw TargetError(folder);
    makeTargetFolder(folder);
    QStringList copies;
    int position = 0;
    for (const QString& entry : settings.files()) {
        ++position;
        const QFileInfo source(pathOf(entry));
        if (!source.isFile() || source.fileName().startsWith(u'.')) {
            events.notFound(entry);
            continue;
        }
        events.copying(position, source.fileName());
        const QString into = settings.usesSubFolders() ? pathIn(folder, source.dir().dirName()) : folder;
        const QString target = pathIn(into, source.fileName());
        // Sub-folders are used again by a later run of the day; a flat backup is never overwritten.
        if (settings.usesSubFolders() ? copies.contains(target) : QFile::exists(target)) {
            events.alreadyThere(source.fileName());
            continue;
        }
        makeTargetFolder(into);
        const DatabaseLock lock(context, source.filePath());
        recover(context, source.filePath());
        copyFile(source.filePath(), target);
        copies << target;
    }
    // A run that copied nothing is no backup: its date would silence the program's reminder.
    if (!copies.isEmpty()) settings.noteBackup();
    return !copies.isEmpty() && copies.size() == settings.files().size();
}

void Restore::checkDatabases(const QStringList& entries) const {
    for (const QString& entry : entries) {
        const QString source = pathIn(folder_, LastComponent(entry));
        const QString target = pathOf(entry);
        if (!QFileInfo(source).isFile() || !context_.isDatabase(target) || QFileInfo(source) == QFileInfo(target)) {
            continue;
        }
        try {
            Database copy(source, passwordOf(context_, target), Database::Mode::ReadOnly);
            copy.checkIntegrity();
        } catch (const DatabaseError& error) {
            throw DamagedBackup("Het bestand " + QDir::toNativeSeparators(source) +
                                " in de backup map kan niet worden gebruikt:\n" + describe(error) +
                                "\nEr is niets teruggezet: de huidige bestanden zijn niet veranderd.");
        }
    }
}

bool Restore::restore(const QString& entry) {
    const QString source = pathIn(folder_, LastComponent(entry));
    const QString target = pathOf(entry);
    if (!QFileInfo(source).isFile() || used_.contains(source)) return false;
    if (target.isEmpty()) throw Error("De map van " + entry + " bestaat niet");
    used_ << source;
    if (QFileInfo(source) == QFileInfo(target)) return true;

    const DatabaseLock lock(context_, target);
    if (context_.isDatabase(target) && QFile::exists(journalOf(target))) {
        // The old file's journal would ruin the restored one. It is used up first, in case the copy fails.
        try {
            recover(context_, target);
        } catch (const DatabaseError&) {
            // A database beyond repair is what a restore is for.
        }
        if (QFile::exists(journalOf(target)) && !QFile::remove(journalOf(target))) {
            throw Error("Het bestand " + journalOf(target) + " kan niet worden verwijderd");
        }
    }
    const std::optional<QString> lastBackup = lastBackupIn(context_, target);
    copyFile(source, target);
    if (lastBackup) keepLaterBackupDate(target, *lastBackup);
    return true;
}

int errorNumber(const FileError& error) {
    switch (error.cause()) {
        case FileError::Cause::NotFound: return 53;
        case FileError::Cause::DiskFull: return 61;
        case FileError::Cause::NoAccess: return 75;
        default: return 57;
    }
}

}  // namespace bx::backup
