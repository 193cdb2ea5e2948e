#include "core/rules/Settings.h"

#include "platform/Files.h"
#include "platform/IniFile.h"
#include "platform/Text.h"

namespace bx {

QString ReadIni(const QString& section, const QString& key, const QString& fallback, const QString& file) {
    constexpr int MaxLength = 254;
    const IniFile ini(file);
    if (const auto stored = ini.value(section, key); stored && *stored != "?") return stored->left(MaxLength);

    QString value = QString(fallback).replace(u'\r', u' ').replace(u'\n', u' ');
    try {
        ini.setValue(section, key, value);
    } catch (const FileError&) {
        // Nothing of the user's is lost, and a full disk must not keep them from reading their data.
    }
    return value;
}

void WriteIni(const QString& file, const QString& section, const QString& key, const QString& value) {
    IniFile(file).setValue(section, key, value);
}

bool iniFlag(const QString& text) {
    return sameText(text, u"true") || iniNumber(text).value_or(0) != 0;
}

std::optional<int> iniNumber(const QString& text) {
    bool isNumber = false;
    const int number = text.startsWith("&H", Qt::CaseInsensitive) ? text.sliced(2).remove(u'&').toInt(&isNumber, 16)
                                                                  : text.toInt(&isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
}

}  // namespace bx
