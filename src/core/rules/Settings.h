#pragma once

#include <QString>

#include <optional>

namespace bx {

/// The stored value, cut to 254 characters. A missing key, or one that holds "?", gets the default written to it,
/// so the first reader of a key decides its value.
QString ReadIni(const QString& section, const QString& key, const QString& fallback, const QString& file);
/// Line breaks become blanks. Throws when the file cannot be written.
void WriteIni(const QString& file, const QString& section, const QString& key, const QString& value);

/// A switch in any of its stored forms: "true" in any case, or a number other than 0.
bool iniFlag(const QString& text);
/// A whole number, in decimals or as "&H00004000".
std::optional<int> iniNumber(const QString& text);

}  // namespace bx
