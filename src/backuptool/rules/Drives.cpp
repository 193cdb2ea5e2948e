#include "backuptool/rules/Drives.h"

#include "platform/Files.h"

#include <QDir>
#include <QStorageInfo>

namespace bx::backup {
namespace {

bool isUnderMountFolder(const QString& path) {
    return std::ranges::any_of(std::array{"/media/", "/run/media/", "/mnt/"},
                               [&](const char* folder) { return (path + "/").startsWith(folder); });
}

}  // namespace

QStringList drives(const QString& savedTarget) {
    QStringList roots{QDir::homePath()};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const QFileInfo root(volume.rootPath());
        const bool isSystem = root.filePath() == "/" || volume.fileSystemType().endsWith("tmpfs");
        if (root.isDir() &&
            (isUnderMountFolder(root.filePath()) || (root.isWritable() && !volume.isReadOnly() && !isSystem))) {
            roots << root.filePath();
        }
    }
    roots << savedTarget;
    roots.removeDuplicates();
    return roots;
}

bool isDrivePresent(const QString& root) {
    if (!QFileInfo(root).isDir() || !QDir(root).isReadable()) return false;
    return !isUnderMountFolder(root) || isUnderMountFolder(QStorageInfo(root).rootPath());
}

QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::NoSymLinks, QDir::Name | QDir::IgnoreCase);
}

QStringList foldersIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name | QDir::IgnoreCase);
}

bool isLiveFolder(const Context& context, const QString& folder) {
    const QString real = QFileInfo(folder).canonicalFilePath();
    return real == QFileInfo(context.gstrDataDir).canonicalFilePath() ||
           real == QFileInfo(context.programDir).canonicalFilePath();
}

Removal removeBackupFolder(const QString& folder) {
    if (QFileInfo(folder).isSymLink())
        throw FileError("Dit is een koppeling naar een andere map", FileError::Cause::NoAccess);
    const bool heldFiles = !filesIn(folder).isEmpty();
    if (heldFiles) PrepareFolder(folder, false);
    if (QDir().rmdir(folder)) return Removal::Done;
    if (!heldFiles && !foldersIn(folder).isEmpty()) return Removal::OnlySubFolders;
    throw FileError("De map kan niet worden verwijderd", FileError::Cause::NoAccess);
}

}  // namespace bx::backup
