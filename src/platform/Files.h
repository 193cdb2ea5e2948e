#pragma once

#include "platform/Error.h"

#include <QFileDevice>
#include <QString>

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
