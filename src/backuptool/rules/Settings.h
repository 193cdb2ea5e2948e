#pragma once

#include "core/Context.h"

namespace bx::backup {

/// BXbackuptool.ini. Every change is written at once.
class Settings {
public:
    explicit Settings(const Context& context);

    const QStringList& files() const { return files_; }
    void addFile(const QString& path);
    void removeFile(int position);
    /// Where the dialog for adding a file opens.
    const QString& dirFrom() const { return dirFrom_; }

    /// The root of the target drive.
    const QString& driveTarget() const { return driveTarget_; }
    /// A drive that is not there is the target for now, but is not remembered.
    void setDriveTarget(const QString& root);

    /// Nothing when the stored date cannot be read.
    std::optional<QDate> lastBackup() const { return lastBackup_; }
    void noteBackup();
    /// Takes the date from the file again, which a restore may have replaced.
    void readLastBackup();
    /// Takes all but the drive from the file again, after a restore: the drive stays the one in use.
    void readAgain();

    /// Each file goes into a sub-folder named after its own folder.
    bool usesSubFolders() const { return subFolders_; }

private:
    QString read(const char* key, const QString& fallback) const;
    void write(const char* key, const QString& value) const;
    void INIbijwerken(QStringList files);

    const Context& context_;
    QStringList files_;
    QString dirFrom_;
    QString driveTarget_;
    std::optional<QDate> lastBackup_;
    bool subFolders_ = false;
};

}  // namespace bx::backup
