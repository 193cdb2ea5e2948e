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

/// Puts files of a backup folder back where the list says they belong. This tool's own settings file keeps the later
/// of its two dates of the last backup.
class Restore {
public:
    Restore(const Context& context, QString folder) : context_(context), folder_(std::move(folder)) {}

    /// Opens each database of the folder that would replace one of these entries as the program opens it, and has
    /// it check itself. Throws DamagedBackup for the first that fails, before anything has been replaced.
    void checkDatabases(const QStringList& entries) const;
    /// False when the folder has no file of that name, or when that file has just gone to another entry.
    bool restore(const QString& entry);

private:
    const Context& context_;
    QString folder_;
    QStringList used_;
};

/// The number by which support knows the kind of failure.
int errorNumber(const FileError& error);

}  // namespace bx::backup
