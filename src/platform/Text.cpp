#include "platform/Text.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <optional>

namespace bx {
namespace {

// The bytes 0x80 to 0x9F, where Windows-1252 departs from Latin-1.
constexpr QStringView Windows1252Extras = u"€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008DŽ\u008F\u0090‘’“”•–—˜™š›œ\u009DžŸ";
constexpr int FirstExtra = 0x80;
constexpr int AfterExtras = 0xA0;

bool isAscii(QChar c) {
    return c.unicode() < 0x80;
}

/// Letters with a stroke have no Unicode decomposition.
QString baseLetters(const QString& text) {
    constexpr QStringView Stroked = u"ØøŁłĐđı";
    constexpr QStringView Plain = u"OoLlDdi";
    QString letters;
    for (const QChar c : text.normalized(QString::NormalizationForm_KD)) {
        if (c.category() == QChar::Mark_NonSpacing) continue;
        const qsizetype stroked = Stroked.indexOf(c);
        letters += stroked < 0 ? c : Plain[stroked];
    }
    return letters;
}

/// The text when the bytes decode without error and encode back to the very same bytes. Qt's decoders let some bad
/// input pass unflagged (a UTF-32 code above U+10FFFF, the odd byte of UTF-16), and such a text written back would
/// read differently.
std::optional<QString> decodeExactly(QByteArrayView bytes, QStringConverter::Encoding encoding) {
    QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder(bytes);
    if (decoder.hasError()) return std::nullopt;
    QStringEncoder encoder(encoding, QStringEncoder::Flag::Stateless);
    if (QByteArray(encoder(text)) != bytes) return std::nullopt;
    return text;
}

/// Every byte has a character, so this reading never fails.
QString fromWindows1252(QByteArrayView bytes) {
    QString text = QString::fromLatin1(bytes);
    for (QChar& c : text) {
        if (c.unicode() >= FirstExtra && c.unicode() < AfterExtras) c = Windows1252Extras[c.unicode() - FirstExtra];
    }
    return text;
}

struct Reading {
    QString text;
    std::optional<QStringConverter::Encoding> marked;  ///< to write back in, with its byte-order mark
};

/// The first encoding in which the whole of the bytes decodes: the one that a byte-order mark names (FF FE 00 00 is
/// UTF-32 LE, or else UTF-16 LE that starts with a null character), then UTF-8 without mark, then Windows-1252.
Reading readText(QByteArrayView bytes) {
    static constexpr struct {
        QByteArrayView mark;
        QStringConverter::Encoding encoding;
    } Candidates[] = {
        {{"\0\0\xFE\xFF", 4}, QStringConverter::Utf32BE}, {{"\xFF\xFE\0\0", 4}, QStringConverter::Utf32LE},
        {{"\xEF\xBB\xBF", 3}, QStringConverter::Utf8},    {{"\xFE\xFF", 2}, QStringConverter::Utf16BE},
        {{"\xFF\xFE", 2}, QStringConverter::Utf16LE},     {{}, QStringConverter::Utf8}};
    for (const auto& [mark, encoding] : Candidates) {
        if (!bytes.startsWith(mark)) continue;
        if (auto text = decodeExactly(bytes.sliced(mark.size()), encoding)) {
            return {*text, mark.empty() ? std::nullopt : std::optional(encoding)};
        }
    }
    // A file saved as UTF-8 with its mark that holds a byte of Windows-1252 after all: the mark still says where the
    // text begins, and the file is written back as UTF-8 with its mark.
    constexpr QByteArrayView Utf8Mark("\xEF\xBB\xBF", 3);
    if (bytes.startsWith(Utf8Mark)) return {fromWindows1252(bytes.sliced(Utf8Mark.size())), QStringConverter::Utf8};
    return {fromWindows1252(bytes), std::nullopt};
}

}  // namespace

QString nameKey(const QString& text) {
    return (std::ranges::all_of(text, isAscii) ? text : baseLetters(text)).toCaseFolded();
}

int compareNames(const QString& a, const QString& b) {
    if (std::ranges::all_of(a, isAscii) && std::ranges::all_of(b, isAscii)) return a.compare(b, Qt::CaseInsensitive);
    return nameKey(a).compare(nameKey(b));
}

bool sameText(QStringView a, QStringView b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString withLf(QString text) {
    return text.replace(CrLf, "\n").replace(u'\r', u'\n');
}

QString withCrLf(QString text) {
    return withLf(std::move(text)).replace("\n", CrLf);
}

QString trimmedLeft(const QString& text) {
    qsizetype first = 0;
    while (first < text.size() && text[first] == u' ') ++first;
    return text.sliced(first);
}

QString decodeText(QByteArrayView bytes) {
    return readText(bytes).text;
}

QByteArray encodeLike(QByteArrayView original, const QString& text) {
    // Unmarked text, UTF-8 or Windows-1252, becomes UTF-8: Windows-1252 would lose the characters that it lacks.
    const Reading reading = readText(original);
    if (!reading.marked) return text.toUtf8();
    QStringEncoder encoder(*reading.marked, QStringEncoder::Flag::WriteBom);
    return encoder(text);
}

QByteArray toWindows1252(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text.normalized(QString::NormalizationForm_C)) {
        if (c.isLowSurrogate()) continue;
        if (isAscii(c) || (c.unicode() >= AfterExtras && c.unicode() <= 0xFF)) {
            bytes += static_cast<char>(c.unicode());
        } else if (const qsizetype extra = Windows1252Extras.indexOf(c); extra >= 0) {
            bytes += static_cast<char>(FirstExtra + extra);
        } else {
            const QString base = baseLetters(c);
            const auto isPlainLetter = [](QChar letter) { return isAscii(letter) && letter.isLetter(); };
            bytes += !base.isEmpty() && std::ranges::all_of(base, isPlainLetter) ? base.toLatin1() : "?";
        }
    }
    return bytes;
}

}  // namespace bx
