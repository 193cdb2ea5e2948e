#include "backuptool/rules/Settings.h"

#include "backuptool/rules/Drives.h"
#include "core/rules/BackupSettings.h"
#include "platform/Locale.h"

#include <QDir>

namespace bx::backup {
namespace {

QString fileKey(qsizetype position) {
    return "BackUpfile" + QString::number(position + 1);
}

}  // namespace

Settings::Settings(const Context& context) : context_(context), driveTarget_(read("DriveTarget", QDir::homePath())) {
    // A drive letter from another system means nothing here.
    if (!QDir::isAbsolutePath(driveTarget_)) driveTarget_ = QDir::homePath();
    readAgain();
}

void Settings::readAgain() {
    dirFrom_ = read("dirfrom", context_.gstrDataDir);
    subFolders_ = read("Directory", "0").toInt() == 1;
    readLastBackup();
    files_.clear();
    const int count = read("AantalFiles", "-1").toInt();
    for (int position = 0; position < count; ++position) {
        files_ << context_.ReadIni("Backupfiles", fileKey(position), " ", AppFile::BackupTool);
    }
}

QString Settings::read(const char* key, const QString& fallback) const {
    return context_.ReadIni("Basic settings", key, fallback, AppFile::BackupTool);
}

void Settings::write(const char* key, const QString& value) const {
    context_.WriteIni("Basic settings", key, value, AppFile::BackupTool);
}

void Settings::addFile(const QString& path) {
    dirFrom_ = QFileInfo(path).absolutePath();
    INIbijwerken(files_ + QStringList{path});
}

void Settings::removeFile(int position) {
    QStringList files = files_;
    files.removeAt(position);
    INIbijwerken(files);
}

void Settings::INIbijwerken(QStringList files) {
    for (qsizetype position = 0; position < files.size(); ++position) {
        context_.WriteIni("Backupfiles", fileKey(position), files[position], AppFile::BackupTool);
    }
    write("dirfrom", dirFrom_);
    write("AantalFiles", QString::number(files.size()));
    files_ = std::move(files);
}

void Settings::setDriveTarget(const QString& root) {
    driveTarget_ = root;
    if (isDrivePresent(root)) write("DriveTarget", root);
}

void Settings::readLastBackup() {
    lastBackup_ = bx::lastBackup(context_, context_.today());
}

void Settings::noteBackup() {
    write("LastBackup", formatDate(context_.today()));
    lastBackup_ = context_.today();
}

}  // namespace bx::backup
