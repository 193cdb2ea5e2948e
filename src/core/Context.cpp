#include "core/Context.h"

#include "core/rules/Settings.h"
#include "platform/Files.h"
#include "platform/Text.h"

#include <QFileInfo>

namespace bx {

QString Context::path(AppFile file) const {
    return pathIn(gstrDataDir, AppFileName(file));
}

bool Context::isDatabase(const QString& file) const {
    const QFileInfo info(file);
    return std::ranges::any_of(
        std::array{AppFile::MainDb, AppFile::ReportDb, AppFile::SourcesDb}, [&](AppFile database) {
            const QFileInfo own(path(database));
            return own.exists() ? own == info : own.absoluteFilePath() == info.absoluteFilePath();
        });
}

QString Context::FindUserFile(const QString& name) const {
    for (const QString& folder : {pathIn(gstrDataDir, "User"), programDir}) {
        QString file = pathIn(folder, LastComponent(name));
        if (QFileInfo(file).isFile()) return file;
    }
    return {};
}

QString Context::ReadIni(const QString& section, const QString& key, const QString& fallback, AppFile file) const {
    return bx::ReadIni(section, key, fallback, path(file));
}

bool Context::ReadIniFlag(const QString& section, const QString& key, const QString& fallback, AppFile file) const {
    return iniFlag(ReadIni(section, key, fallback, file));
}

int Context::ReadIniNumber(const QString& section, const QString& key, const QString& fallback, AppFile file) const {
    return iniNumber(ReadIni(section, key, fallback, file)).value_or(iniNumber(fallback).value_or(0));
}

void Context::WriteIni(const QString& section, const QString& key, const QString& value, AppFile file) const {
    bx::WriteIni(path(file), section, key, value);
}

void Context::WriteLog(const QString& text, const QString& file) const {
    appendToFile(file.isEmpty() ? pathIn(gstrDataDir, "BXlog.TXT") : file, (text + CrLf).toUtf8());
}

}  // namespace bx
