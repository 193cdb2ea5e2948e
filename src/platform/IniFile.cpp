#include "platform/IniFile.h"

#include "platform/Files.h"
#include "platform/Text.h"

#include <QFile>
#include <QStringList>

namespace bx {
namespace {

struct Content {
    QByteArray bytes;
    QStringList lines;
};

Content readContent(const QString& path) {
    if (!QFile::exists(path)) return {};
    Content content{readFile(path), {}};
    content.lines = withLf(decodeText(content.bytes)).split(u'\n');
    if (content.lines.last().isEmpty()) content.lines.removeLast();
    return content;
}

struct Place {
    qsizetype key = -1;           ///< the line of the key
    qsizetype endOfSection = -1;  ///< where a new key of the section belongs
};

Place locate(const QStringList& lines, const QString& section, const QString& key) {
    Place place;
    bool inSection = false;
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const QString line = lines[index].trimmed();
        if (line.isEmpty() || line.startsWith(u';')) continue;
        if (line.startsWith(u'[')) {
            inSection = sameText(line.sliced(1).section(u']', 0, 0).trimmed(), section);
        } else if (inSection && line.contains(u'=') && sameText(line.section(u'=', 0, 0).trimmed(), key)) {
            place.key = index;
            break;
        }
        if (inSection) place.endOfSection = index + 1;
    }
    return place;
}

}  // namespace

std::optional<QString> IniFile::value(const QString& section, const QString& key) const {
    try {
        const QStringList lines = readContent(path_).lines;
        const Place place = locate(lines, section, key);
        if (place.key < 0) return std::nullopt;
        return lines[place.key].section(u'=', 1).trimmed();
    } catch (const FileError&) {
        return std::nullopt;
    }
}

void IniFile::setValue(const QString& section, const QString& key, QString value) const {
    value.replace(u'\r', u' ').replace(u'\n', u' ');
    auto [stored, lines] = readContent(path_);
    const Place place = locate(lines, section, key);
    if (place.key >= 0) {
        const QString line = lines[place.key].section(u'=', 0, 0) + "=" + value;
        if (line == lines[place.key]) return;
        lines[place.key] = line;
    } else if (place.endOfSection >= 0) {
        lines.insert(place.endOfSection, key + "=" + value);
    } else {
        if (!lines.isEmpty()) lines << "";
        lines << "[" + section + "]" << key + "=" + value;
    }
    // In the file's own encoding, so that the editor that saved it reads it still.
    writeFile(path_, encodeLike(stored, lines.join(CrLf) + CrLf));
}

}  // namespace bx
