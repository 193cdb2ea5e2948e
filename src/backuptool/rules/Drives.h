#pragma once

#include "core/Context.h"

namespace bx::backup {

/// The roots to back up to: the home folder, the mounted volumes and the saved target.
QStringList drives(const QString& savedTarget);
/// False for a root that cannot be listed, and for a mount point without its volume.
bool isDrivePresent(const QString& root);

// Names, without hidden ones and links, in order.
QStringList filesIn(const QString& folder);
QStringList foldersIn(const QString& folder);

/// Whether the folder is where the programs or the live data are.
bool isLiveFolder(const Context& context, const QString& folder);

enum class Removal { Done, OnlySubFolders };
/// Deletes the files of one folder and then the folder. It never descends and never follows a link.
Removal removeBackupFolder(const QString& folder);

}  // namespace bx::backup
