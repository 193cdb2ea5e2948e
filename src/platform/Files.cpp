#include "platform/Files.h"

#include "platform/Text.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <cerrno>
#include <filesystem>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace bx {
namespace {

constexpr qint64 CopyBlock = 1 << 20;

using Cause = FileError::Cause;

std::pair<Cause, QString> causeOf(int reason) {
    if (reason == ENOSPC || reason == EFBIG) return {Cause::DiskFull, "de schijf is vol"};
    if (reason == ENOENT || reason == ENOTDIR) return {Cause::NotFound, "het bestand of de map bestaat niet"};
    if (reason == EACCES || reason == EPERM || reason == EROFS) return {Cause::NoAccess, "geen toegang"};
    return {Cause::Other, qt_error_string(reason)};
}

[[noreturn]] void fail(const QString& path, const char* action, const std::pair<Cause, QString>& cause) {
    throw FileError(
        QString("Het bestand %1 kan niet worden %2: %3").arg(QDir::toNativeSeparators(path), action, cause.second),
        cause.first);
}

/// Qt reports only which step failed; errno, read at once, tells why.
[[noreturn]] void fail(const QFileDevice& file, const char* action) {
    const int reason = errno;
    auto cause = causeOf(reason);
    if (file.error() == QFileDevice::ResourceError) cause = causeOf(ENOSPC);
    if (cause.first == Cause::Other && file.error() != QFileDevice::NoError) cause.second = file.errorString();
    fail(file.fileName(), action, cause);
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

/// A rename lasts only once its folder has been flushed too.
void syncFolderOf(const QString& path) {
#ifdef Q_OS_UNIX
    const int folder = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY);
    if (folder < 0) return;
    ::fsync(folder);
    ::close(folder);
#else
    Q_UNUSED(path)
#endif
}

void commit(QSaveFile& file) {
#ifdef Q_OS_UNIX
    // Qt flushes too, but ignores the outcome; a stick that was pulled out or a full share fails only here.
    if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != ENOTSUP) fail(file, "geschreven");
#endif
    if (!file.commit()) fail(file, "geschreven");
    syncFolderOf(file.fileName());
}

std::filesystem::path nativePath(const QString& path) {
#ifdef Q_OS_WIN
    return path.toStdWString();
#else
    return QFile::encodeName(path).toStdString();
#endif
}

/// Replaces the target, if there is one, in one step.
void renameOver(const QString& from, const QString& to) {
    std::error_code failure;
    std::filesystem::rename(nativePath(from), nativePath(to), failure);
    if (failure) fail(to, "vervangen", causeOf(failure.value()));
    syncFolderOf(to);
}

void removeIfThere(const QString& path) {
    errno = 0;
    if (QFile::remove(path)) return;
    const int reason = errno;
    if (QFileInfo::exists(path)) fail(path, "verwijderd", causeOf(reason));
}

constexpr char Placing[] = "placing";
constexpr char Files[] = "files";

/// The renames that are still to be done: a copy that is gone has been renamed already.
void placeCopies(const QList<FileSet::File>& files, const std::function<void(qsizetype)>& placed) {
    for (qsizetype index = 0; index < files.size(); ++index) {
        const QString copy = FileSet::copyFor(files[index].target);
        if (QFileInfo::exists(copy)) {
            for (const QString& obsolete : files[index].obsolete) removeIfThere(obsolete);
            renameOver(copy, files[index].target);
        }
        if (placed) placed(index);
    }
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

FileSet::FileSet(QString note, QList<File> files) : note_(std::move(note)), files_(std::move(files)) {
    for (File& file : files_) {
        if (const QFileInfo target(file.target); target.isSymLink() && target.exists()) {
            file.target = target.canonicalFilePath();
        }
    }
}

FileSet::~FileSet() {
    if (stage_ != Stage::Copying) return;
    // Nothing has been replaced yet. A copy that cannot go is hidden, and the next set writes over it.
    for (const File& file : files_) QFile::remove(copyFor(file.target));
    QFile::remove(note_);
}

QString FileSet::copyFor(const QString& target) {
    return FolderOf(target) + "." + LastComponent(target) + ".new";
}

void FileSet::writeNote(bool placing) const {
    QJsonArray files;
    for (const File& file : files_) {
        files.append(QJsonObject{{"target", file.target}, {"obsolete", QJsonArray::fromStringList(file.obsolete)}});
    }
    writeFile(note_, QJsonDocument(QJsonObject{{Placing, placing}, {Files, files}}).toJson());
}

void FileSet::copy(qsizetype index) {
    if (stage_ == Stage::Planned) {
        if (QFileInfo::exists(note_)) throw Error("Het bestand " + QDir::toNativeSeparators(note_) + " bestaat al");
        // Listed before the first copy exists, so that none can be left behind unknown.
        writeNote(false);
        stage_ = Stage::Copying;
    }
    const File& file = files_.at(index);
    copyFile(file.source, copyFor(file.target));
    if (QFileInfo::exists(file.target)) QFile::setPermissions(copyFor(file.target), QFile::permissions(file.target));
}

void FileSet::place(const std::function<void(qsizetype)>& placed) {
    if (stage_ == Stage::Planned) {
        if (!files_.isEmpty()) throw std::logic_error("nothing has been copied");
        return;
    }
    // From here on the set is whole, and the next start completes what a stop leaves.
    writeNote(true);
    stage_ = Stage::Placing;
    placeCopies(files_, placed);
    stage_ = Stage::Placed;
    // Every file is in place. A note that stays names copies that are gone, and the next start removes it.
    QFile::remove(note_);
}

bool finishReplacing(const QString& note) {
    if (!QFileInfo::exists(note)) return false;
    const QJsonObject pending = QJsonDocument::fromJson(readFile(note)).object();
    if (!pending.contains(Files)) throw Error("Het bestand " + QDir::toNativeSeparators(note) + " is onleesbaar");
    QList<FileSet::File> files;
    for (const QJsonValue& file : pending[Files].toArray()) {
        QStringList obsolete;
        for (const QJsonValue& path : file["obsolete"].toArray()) obsolete << path.toString();
        files.append({{}, file["target"].toString(), obsolete});
    }
    if (pending[Placing].toBool()) {
        placeCopies(files, {});
    } else {
        // Nothing was replaced. A copy that stays is hidden, and the next set writes over it.
        for (const FileSet::File& file : files) QFile::remove(FileSet::copyFor(file.target));
    }
    removeIfThere(note);
    return true;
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
