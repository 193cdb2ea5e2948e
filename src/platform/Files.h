#pragma once

#include "platform/Error.h"

#include <QFileDevice>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace bx {

class FileError : public Error {
public:
    enum class Cause { NotFound, NoAccess, DiskFull, Other };

    FileError(const QString& description, Cause cause) : Error(description), cause_(cause) {}
    Cause cause() const { return cause_; }

private:
    Cause cause_;
};

/// The path of the entry of `folder` with that name in any case; without one, the path that the name would get.
QString pathIn(const QString& folder, const QString& name);

QByteArray readFile(const QString& path);
/// Writes under a temporary name, flushes to the medium and renames: the file is either whole or as it was.
void writeFile(const QString& path, const QByteArray& content);
/// Copies in the same safe way, replacing the target.
void copyFile(const QString& source, const QString& target);
void appendToFile(const QString& path, const QByteArray& content);

/// Replaces several files as one: a stop at any moment leaves either every target as it was or every one replaced.
///
/// Each source is first copied beside its target under a hidden name, and only once every copy is whole are they
/// renamed into place. A note lists the copies and their targets from the first copy on; it is written anew, in one
/// rename, when the renames begin. The next start calls `finishReplacing`, which removes the copies of a note that
/// has not come so far, and otherwise renames the copies that are still there. A rename cannot be half done, and a
/// copy that is gone has been renamed.
class FileSet {
public:
    struct File {
        QString source;
        QString target;
        /// Removed just before the target is replaced, such as the journal that belongs to the old file only.
        QStringList obsolete;
    };

    /// The note must not exist: `finishReplacing` deals with one that is left. A target that is a link is replaced in
    /// the file that it names.
    FileSet(QString note, QList<File> files);
    /// Removes the copies unless the renames have begun; after those began, the note stays for `finishReplacing`.
    ~FileSet();
    Q_DISABLE_COPY_MOVE(FileSet)

    /// Copies the source of that file beside its target, with the target's permissions. Throws on failure.
    void copy(qsizetype index);
    /// Where the copy for that target lies until it is renamed.
    static QString copyFor(const QString& target);
    /// Renames every copy into place, in order, and calls `placed` after each. A failure throws and leaves the rest
    /// to `finishReplacing`.
    void place(const std::function<void(qsizetype index)>& placed = {});
    /// The renames have begun, and what is left of them is for `finishReplacing`.
    bool placing() const { return stage_ == Stage::Placing; }

private:
    enum class Stage { Planned, Copying, Placing, Placed };
    void writeNote(bool placing) const;

    QString note_;
    QList<File> files_;
    Stage stage_ = Stage::Planned;
};

/// Finishes a FileSet that was stopped, as its note tells. False when there is no note.
bool finishReplacing(const QString& note);

/// Creates every missing folder of the path.
void MakePath(const QString& path);
/// Creates the folder, or deletes the files in it unless they are to be kept. Sub-folders stay.
void PrepareFolder(const QString& path, bool keepFiles);
/// Blanks every character that a file name cannot hold.
QString SafeFileName(QString text);
/// The folder of a file path, with its closing slash; empty for a bare name.
QString FolderOf(const QString& path);
/// The last name of a path, whether or not it ends in a slash.
QString LastComponent(QString path);

}  // namespace bx
