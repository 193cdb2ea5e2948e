#pragma once

#include <QString>

#include <optional>

namespace bx {

/// A settings file of [sections] and key=value lines. Names match in any case, values are trimmed and otherwise
/// kept raw, and a write leaves every other line as it is. Each call reads the file afresh: two programs share one.
class IniFile {
public:
    explicit IniFile(QString path) : path_(std::move(path)) {}

    /// Nothing when the key, the section or the file is missing or unreadable.
    std::optional<QString> value(const QString& section, const QString& key) const;
    /// Line breaks in the value become blanks. Throws when the file cannot be written.
    void setValue(const QString& section, const QString& key, QString value) const;

private:
    QString path_;
};

}  // namespace bx
