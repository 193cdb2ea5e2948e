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
        if (file.isEmpty() || !context.isDatabase(file)) return;
        if (takeLock(lock_) || lock_.error() != QLockFile::LockFailedError) return;
        throw FileError("Het bestand " + QDir::toNativeSeparators(file) + " is in gebruik. Sluit eerst Brelafonix af",
                        FileError::Cause::NoAccess);
    }

private:
    QLockFile lock_;
};

QString journalOf(const QString& database) {
    return database + "-journal";
}

/// QFileInfo takes any two files that do not exist for the same.
bool sameFile(const QString& one, const QString& other) {
    const QFileInfo first(one), second(other);
    return first.exists() && second.exists() ? first == second : first.absoluteFilePath() == second.absoluteFilePath();
}

std::optional<AppFile> databaseAt(const Context& context, const QString& file) {
    for (const AppFile database : {AppFile::MainDb, AppFile::SourcesDb, AppFile::ReportDb}) {
        if (sameFile(file, context.path(database))) return database;
    }
    return std::nullopt;
}

/// A table that only this one of the three databases has, by which a file under the name of another is known.
QString ownTable(AppFile database) {
    switch (database) {
        case AppFile::MainDb: return "ScrGeneral";
        case AppFile::SourcesDb: return "ScrStamKop";
        default: return "RptTbl_BTW";
    }
}

/// The password with which the program opens that database; the report database has none.
QString passwordOf(const Context& context, AppFile database) {
    return database == AppFile::ReportDb ? QString() : context.installation.databasePassword;
}

/// After a crash a database is whole only together with its journal. Opening it makes the file whole on its own.
void recover(const Context& context, const QString& file) {
    const std::optional<AppFile> database = databaseAt(context, file);
    if (!database || !QFile::exists(journalOf(file))) return;
    const Database opened(file, passwordOf(context, *database));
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
        const std::optional<AppFile> database = databaseAt(context_, target);
        if (!QFileInfo(source).isFile() || !database || sameFile(source, target)) continue;
        const auto refuse = [&](const QString& why) {
            throw DamagedBackup("Het bestand " + QDir::toNativeSeparators(source) +
                                " in de backup map kan niet worden gebruikt:\n" + why +
                                "\nEr is niets teruggezet: de huidige bestanden zijn niet veranderd.");
        };
        try {
            Database copy(source, passwordOf(context_, *database), Database::Mode::ReadOnly);
            // The other two open with the same password, and would pass for it.
            const QString table = ownTable(*database);
            if (!copy.exists("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE", table)) {
                refuse("Dit is een andere database dan " + AppFileName(*database) + ": de tabel " + table +
                       " ontbreekt");
            }
            copy.checkIntegrity();
        } catch (const DatabaseError& error) {
            refuse(describe(error));
        }
    }
}

void Restore::restore(const QStringList& entries, const std::function<void(qsizetype)>& placed) {
    QList<FileSet::File> files;
    QList<qsizetype> positions;  // of the entry of each file
    QStringList used;
    std::optional<qsizetype> firstDatabase;  // among the files
    for (qsizetype position = 0; position < entries.size(); ++position) {
        const QString source = pathIn(folder_, LastComponent(entries[position]));
        if (!QFileInfo(source).isFile() || used.contains(source)) continue;
        used << source;
        const QString target = pathOf(entries[position]);
        if (target.isEmpty()) throw RestoreError("De map van " + entries[position] + " bestaat niet", position, true);
        if (sameFile(source, target)) {
            if (placed) placed(position);
            continue;
        }
        // The old file's journal would ruin the restored one.
        const bool database = databaseAt(context_, target).has_value();
        if (database && !firstDatabase) firstDatabase = files.size();
        files.append({source, target, database ? QStringList{journalOf(target)} : QStringList()});
        positions << position;
    }
    if (files.isEmpty()) return;

    qsizetype at = firstDatabase.value_or(0);
    const auto failed = [&](const Error& error, bool nothingRestored) {
        return RestoreError(describe(error), positions.value(at), nothingRestored);
    };
    try {
        const DatabaseLock lock(context_, firstDatabase ? files[*firstDatabase].target : QString());
        // What a stopped restore left is ended first: it holds the note.
        finishReplacing(context_.gstrDataDir + RestoreNoteName);
        FileSet set(context_.gstrDataDir + RestoreNoteName, files);
        try {
            for (at = 0; at < files.size(); ++at) {
                set.copy(at);
                if (const auto before = lastBackupIn(context_, files[at].target)) {
                    keepLaterBackupDate(FileSet::copyFor(files[at].target), *before);
                }
            }
            at = 0;
            set.place([&](qsizetype index) {
                at = index + 1;
                if (placed) placed(positions[index]);
            });
        } catch (const Error& error) {
            throw failed(error, !set.placing());
        }
    } catch (const RestoreError&) {
        throw;
    } catch (const Error& error) {
        throw failed(error, true);
    }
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
