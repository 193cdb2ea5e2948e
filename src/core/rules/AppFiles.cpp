#include "core/rules/AppFiles.h"

#include "core/rules/Settings.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "platform/Text.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace bx {
namespace {

constexpr int MaxBackupEntries = 10'000;  // against a damaged count

bool isProtected(const QFileInfo& folder) {
    const QString path = folder.canonicalFilePath() + "/";
    const QStringList roots{"/usr", "/opt", QDir::homePath() + "/.local/opt", qEnvironmentVariable("ProgramFiles")};
    return !folder.isWritable() || std::ranges::any_of(roots, [&](const QString& root) {
        const QString real = QFileInfo(root).canonicalFilePath();
        return !real.isEmpty() && path.startsWith(real + "/");
    });
}

Missing MissingFileCheck(AppFile file) {
    return file == AppFile::MainDb || file == AppFile::ReportDb ? Missing::Essential : Missing::Other;
}

}  // namespace

bool takeLock(QLockFile& lock) {
    lock.setStaleLockTime(0);  // a lock is stale only when its process is gone
    if (lock.tryLock()) return true;
    // A crash or a full disk can leave a file that names no process. One that is still held cannot be removed.
    qint64 process = 0;
    return !lock.getLockInfo(&process, nullptr, nullptr) && lock.removeStaleLockFile() && lock.tryLock();
}

RestoreLeft finishInterruptedRestore(const QString& dataDir, const char* otherProgramsLock) {
    const QString note = dataDir + RestoreNoteName;
    if (!QFileInfo::exists(note)) return RestoreLeft::None;
    QLockFile other(dataDir + otherProgramsLock);
    if (!takeLock(other)) return RestoreLeft::Pending;
    try {
        return finishReplacing(note) ? RestoreLeft::Finished : RestoreLeft::None;
    } catch (const Error& error) {
        throw Error("Het terugzetten van een backup is onderbroken en kan niet worden afgemaakt:\n" + describe(error));
    }
}

QString AppFileName(AppFile file) {
    constexpr std::array Names{"BX_DBv01.mdb", "RptDB97.mdb", "screens.ini", "BXbackuptool.ini",
                               "Factuur.ini",  "BX.ini",      "Update.ini",  "BX_sources.BXD"};
    return Names.at(static_cast<size_t>(file));
}

QString dataDirectoryFor(const QString& programDir) {
    const QFileInfo folder(QDir::cleanPath(programDir));
    if (!folder.isAbsolute() || !folder.isDir()) throw Error("Geen Directory");
    if (!isProtected(folder)) return folder.filePath() + "/";
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/" + folder.fileName() + "/";
}

AppFilesCheck CheckAppFiles(const QString& programDir) {
    AppFilesCheck check{dataDirectoryFor(programDir)};
    MakePath(check.dataDir);
    for (const AppFile file : AllAppFiles) {
        const QString own = pathIn(check.dataDir, AppFileName(file));
        if (QFile::exists(own)) continue;
        if (const QString delivered = pathIn(programDir, AppFileName(file)); QFile::exists(delivered)) {
            copyFile(delivered, own);
            continue;
        }
        check.missing = MissingFileCheck(file);
        if (check.missing == Missing::Essential) break;
    }
    const QString backupIni = pathIn(check.dataDir, AppFileName(AppFile::BackupTool));
    UpdateBackupList(check.dataDir, backupIni);
    WriteIni(backupIni, "Basic settings", "dirfrom", check.dataDir);
    return check;
}

void UpdateBackupList(const QString& dataDir, const QString& iniFile) {
    const auto key = [](qsizetype index) { return "BackUpfile" + QString::number(index + 1); };
    const int count = std::min(ReadIni("Basic settings", "AantalFiles", "0", iniFile).toInt(), MaxBackupEntries);
    QStringList entries;
    // Not ReadIni, which would write a key for each entry that a damaged count promises.
    const IniFile ini(iniFile);
    for (int index = 0; index < count; ++index) entries << ini.value("Backupfiles", key(index)).value_or("");
    while (!entries.isEmpty() && entries.last().isEmpty()) entries.removeLast();

    for (const AppFile file : AllAppFiles) {
        const QString name = AppFileName(file);
        const auto namesFile = [&](const QString& entry) { return sameText(LastComponent(entry), name); };
        const qsizetype index = std::ranges::find_if(entries, namesFile) - entries.begin();
        const QString path = pathIn(dataDir, name);
        if (entries.value(index) == path) continue;
        if (index == entries.size()) entries << path;
        WriteIni(iniFile, "Backupfiles", key(index), path);
    }
    WriteIni(iniFile, "Basic settings", "AantalFiles", QString::number(entries.size()));
}

}  // namespace bx
