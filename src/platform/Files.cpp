#include "platform/Files.h"

#include "platform/Text.h"

#include <QDir>
#include <QSaveFile>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace bx {
namespace {

constexpr qint64 CopyBlock = 1 << 20;

/// Qt reports only which step failed; errno, read at once, tells why.
[[noreturn]] void fail(const QFileDevice& file, const char* action) {
    using Cause = FileError::Cause;
    const int reason = errno;
    const auto [cause, why] = [&]() -> std::pair<Cause, QString> {
        if (reason == ENOSPC || reason == EFBIG || file.error() == QFileDevice::ResourceError) {
            return {Cause::DiskFull, "de schijf is vol"};
        }
        if (reason == ENOENT || reason == ENOTDIR) return {Cause::NotFound, "het bestand of de map bestaat niet"};
        if (reason == EACCES || reason == EPERM || reason == EROFS) return {Cause::NoAccess, "geen toegang"};
        return {Cause::Other, file.error() == QFileDevice::NoError ? qt_error_string(reason) : file.errorString()};
    }();
    throw FileError(
        QString("Het bestand %1 kan niet worden %2: %3").arg(QDir::toNativeSeparators(file.fileName()), action, why),
        cause);
}

void openForReading(QFile& file) {
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) fail(file, "gelezen");
}

void openForWriting(QFileDevice& file, QIODevice::OpenMode mode = QIODevice::WriteOnly) {
    errno = 0;
    if (!file.open(mode)) fail(file, "geschreven");
    errno = 0;
}

void write(QFileDevice& file, const QByteArray& content) {
    if (file.write(content) != content.size() || !file.flush()) fail(file, "geschreven");
}

void commit(QSaveFile& file) {
#ifdef Q_OS_UNIX
    // Qt flushes too, but ignores the outcome; a stick that was pulled out or a full share fails only here.
    if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != ENOTSUP) fail(file, "geschreven");
#endif
    if (!file.commit()) fail(file, "geschreven");
#ifdef Q_OS_UNIX
    // A rename lasts only once its folder has been flushed too.
    const int folder = ::open(QFile::encodeName(QFileInfo(file.fileName()).absolutePath()).constData(), O_RDONLY);
    if (folder < 0) return;
    ::fsync(folder);
    ::close(folder);
#endif
}

}  // namespace

QString pathIn(const QString& folder, const QString& name) {
    const QDir dir(folder);
    if (!dir.exists(name)) {
        for (const QString& entry : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
            if (sameText(entry, name)) return dir.filePath(entry);
        }
    }
    return dir.filePath(name);
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    openForReading(file);
    QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError) fail(file, "gelezen");
    return content;
}

void writeFile(const QString& path, const QByteArray& content) {
    QSaveFile file(path);
    openForWriting(file);
    write(file, content);
    commit(file);
}

void copyFile(const QString& source, const QString& target) {
    QFile from(source);
    openForReading(from);
    QSaveFile to(target);
    openForWriting(to);
    while (!from.atEnd()) {
        const QByteArray block = from.read(CopyBlock);
        if (from.error() != QFileDevice::NoError) fail(from, "gelezen");
        write(to, block);
    }
    from.close();
    commit(to);
}

void appendToFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    openForWriting(file, QIODevice::Append);
    write(file, content);
}

void MakePath(const QString& path) {
    if (!QDir().mkpath(path)) {
        throw FileError("De map " + QDir::toNativeSeparators(path) + " kan niet worden gemaakt",
                        errno == ENOSPC ? FileError::Cause::DiskFull : FileError::Cause::NoAccess);
    }
}

void PrepareFolder(const QString& path, bool keepFiles) {
    MakePath(path);
    if (keepFiles) return;
    for (const QFileInfo& entry : QDir(path).entryInfoList(QDir::Files)) {
        QFile file(entry.filePath());
        if (!file.remove()) fail(file, "verwijderd");
    }
}

QString SafeFileName(QString text) {
    constexpr QStringView Forbidden = u"\n\r\"*/:<>?\\|";
    for (QChar& c : text) {
        if (Forbidden.contains(c)) c = u' ';
    }
    return text;
}

QString FolderOf(const QString& path) {
    return path.first(QDir::fromNativeSeparators(path).lastIndexOf(u'/') + 1);
}

QString LastComponent(QString path) {
    // A path that was written on Windows names the same file here.
    path.replace(u'\\', u'/');
    if (path.endsWith(u'/')) path.chop(1);
    return path.section(u'/', -1);
}

}  // namespace bx
