#pragma once

#include "backuptool/rules/Settings.h"
#include "platform/Files.h"

#include <functional>

namespace bx::backup {

/// The folder of the day on that drive; from `attempt` 2 on with that number in brackets.
QString backupFolder(const QString& root, QDate day, int attempt = 1);
/// The first of the day's folders that holds no file.
QString freeBackupFolder(const QString& root, QDate day);

/// The backup medium cannot be written to at all.
class TargetError : public Error {
public:
    using Error::Error;
};

struct BackupEvents {
    std::function<void(int position, const QString& name)> copying;
    std::function<void(const QString& entry)> notFound;
    std::function<void(const QString& name)> alreadyThere;
};

/// Copies the listed files into the folder and notes the date if there was any. Returns whether all were copied.
/// A failure stops the run and throws; what has been copied by then is whole.
bool runBackup(const Context& context, Settings& settings, const QString& folder, const BackupEvents& events);

/// A database of the backup folder that the program could not work with. Its text names the file.
class DamagedBackup : public Error {
public:
    using Error::Error;
};

/// A restore that failed at the entry at that position of the list it was given.
class RestoreError : public Error {
public:
    RestoreError(const QString& description, qsizetype entry, bool nothingRestored)
        : Error(description), entry_(entry), nothingRestored_(nothingRestored) {}
    qsizetype entry() const { return entry_; }
    /// Every file is as it was. Otherwise the renames have begun, and the next start of either program ends them.
    bool nothingRestored() const { return nothingRestored_; }

private:
    qsizetype entry_;
    bool nothingRestored_;
};

/// Puts files of a backup folder back where the list says they belong. This tool's own settings file keeps the later
/// of its two dates of the last backup.
class Restore {
public:
    Restore(const Context& context, QString folder) : context_(context), folder_(std::move(folder)) {}

    /// Opens each database of the folder that would replace one of these entries as the program opens it, makes sure
    /// that it is the database it would replace, and has it check itself. Throws DamagedBackup for the first that
    /// fails, before anything has been replaced.
    void checkDatabases(const QStringList& entries) const;
    /// Puts back the files for these entries as one set: all are copied beside their targets first, and then renamed
    /// into place. Calls `placed` with the position of each entry whose file is back. An entry is left out when the
    /// folder has no file of its name, or when that file has gone to an earlier entry. Throws RestoreError.
    void restore(const QStringList& entries, const std::function<void(qsizetype entry)>& placed = {});

private:
    const Context& context_;
    QString folder_;
};
/// The number by which support knows the kind of failure.
int errorNumber(const FileError& error);

}  // namespace bx::backup
