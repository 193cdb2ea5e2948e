#pragma once

#include <QString>

#include <array>

class QLockFile;

namespace bx {

/// The files that a practice's work lives in.
enum class AppFile { MainDb, ReportDb, Screens, BackupTool, Factuur, Settings, Update, SourcesDb };

inline constexpr std::array AllAppFiles{AppFile::MainDb,  AppFile::ReportDb, AppFile::Screens, AppFile::BackupTool,
                                        AppFile::Factuur, AppFile::Settings, AppFile::Update,  AppFile::SourcesDb};

/// Held in the data directory for as long as BX runs.
inline constexpr char LockFileName[] = "BX.lock";

/// Held in the data directory for as long as the backup tool runs.
inline constexpr char ToolLockFileName[] = "BXbackupTool.lock";

/// Takes the lock unless a running process holds it; the lock's error() tells why not.
bool takeLock(QLockFile& lock);

/// Where a restore lists the files that it puts back, until all are in place (see FileSet).
inline constexpr char RestoreNoteName[] = "BXrestore.pending";

enum class RestoreLeft { None, Finished, Pending };
/// Completes a restore that was stopped once its copies were whole, or removes its copies. Each program calls this
/// once it holds its own lock, before it opens a file that a restore puts back. While the other program, whose lock is
/// named, runs, it leaves the restore as it is and says so with `Pending`: the backup tool may be in the middle of that
/// restore, and BX may have the databases open.
RestoreLeft finishInterruptedRestore(const QString& dataDir, const char* otherProgramsLock);

QString AppFileName(AppFile file);

/// The program folder itself, unless that is a protected installation folder: then a folder of the same name among
/// the user's own data. Ends in a slash.
QString dataDirectoryFor(const QString& programDir);

enum class Missing { None, Essential, Other };

struct AppFilesCheck {
    QString dataDir;
    Missing missing = Missing::None;
};

/// Finds the data directory, gives it the delivered copy of each file it lacks and brings the backup list up to date.
AppFilesCheck CheckAppFiles(const QString& programDir);

/// Makes the backup tool's list name every application file, in this data directory. Other entries stay.
void UpdateBackupList(const QString& dataDir, const QString& iniFile);

}  // namespace bx
