#include "platform/Text.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <optional>
#include <utility>

namespace bx {
namespace {

// The bytes 0x80 to 0x9F, where Windows-1252 departs from Latin-1.
constexpr QStringView Windows1252Extras = u"€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008DŽ\u008F\u0090‘’“”•–—˜™š›œ\u009DžŸ";
constexpr int FirstExtra = 0x80;
constexpr int AfterExtras = 0xA0;

bool isAscii(QChar c) {
    return c.unicode() < 0x80;
}

bool isAsciiByte(char byte) {
    return static_cast<unsigned char>(byte) < 0x80;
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

/// Nothing for a character that no byte reads as.
std::optional<char> windows1252Byte(QChar c) {
    if (isAscii(c) || (c.unicode() >= AfterExtras && c.unicode() <= 0xFF)) return static_cast<char>(c.unicode());
    if (const qsizetype extra = Windows1252Extras.indexOf(c); extra >= 0) return static_cast<char>(FirstExtra + extra);
    return std::nullopt;
}

/// How a text is stored: its encoding (nothing for Windows-1252) and the byte-order mark in front.
struct Form {
    std::optional<QStringConverter::Encoding> unicode;
    QByteArrayView mark;
};

constexpr Form Windows1252{};
constexpr Form Utf8{QStringConverter::Utf8, {}};
constexpr Form Utf8Marked{QStringConverter::Utf8, {"\xEF\xBB\xBF", 3}};
constexpr Form Utf16BEMarked{QStringConverter::Utf16BE, {"\xFE\xFF", 2}};

/// The forms in the order in which a reading tries them. A longer mark comes first: FF FE 00 00 is UTF-32 LE, or
/// else UTF-16 LE that starts with a null character.
constexpr Form Detected[] = {{QStringConverter::Utf32BE, {"\0\0\xFE\xFF", 4}},
                             {QStringConverter::Utf32LE, {"\xFF\xFE\0\0", 4}},
                             Utf8Marked,
                             Utf16BEMarked,
                             {QStringConverter::Utf16LE, {"\xFF\xFE", 2}},
                             Utf8};

struct Reading {
    QString text;
    Form form;  ///< to write back in
};

Reading readText(QByteArrayView bytes) {
    for (const Form& form : Detected) {
        if (!bytes.startsWith(form.mark)) continue;
        QByteArrayView body = bytes.sliced(form.mark.size());
        // A stray byte after the last UTF-16 character (a file cut short, an end-of-file mark) is no character: it is
        // left out, and a write drops it.
        const bool utf16 = form.unicode == QStringConverter::Utf16LE || form.unicode == QStringConverter::Utf16BE;
        if (utf16 && body.size() % 2 != 0) body.chop(1);
        if (auto text = decodeExactly(body, *form.unicode)) return {*text, form};
    }
    // A file saved as UTF-8 with its mark that holds a byte of Windows-1252 after all: the mark still says where the
    // text begins, and the file is written back as UTF-8 with its mark.
    if (bytes.startsWith(Utf8Marked.mark)) return {fromWindows1252(bytes.sliced(Utf8Marked.mark.size())), Utf8Marked};
    return {fromWindows1252(bytes), Windows1252};
}

/// The mark that a reader finds in front of the bytes, empty when there is none.
QByteArrayView markOf(QByteArrayView bytes) {
    return std::ranges::find_if(Detected, [&](const Form& form) { return bytes.startsWith(form.mark); })->mark;
}

/// The bytes of the text in the form, when the form holds every character and the bytes read back as the text.
std::optional<QByteArray> encodeExactly(const QString& text, const Form& form) {
    QByteArray bytes = form.mark.toByteArray();
    if (form.unicode) {
        QStringEncoder encoder(*form.unicode, QStringEncoder::Flag::Stateless);
        bytes += encoder(text);
        if (encoder.hasError()) return std::nullopt;
    } else {
        for (const QChar c : text) {
            const std::optional<char> byte = windows1252Byte(c);
            if (!byte) return std::nullopt;
            bytes += *byte;
        }
    }
    // Bytes that open with another mark are taken for another encoding, by other readers as well: UTF-16 LE that
    // starts with a null character opens with the mark of UTF-32 LE. Windows-1252 may also be valid UTF-8.
    if (markOf(bytes) != form.mark || readText(bytes).text != text) return std::nullopt;
    return bytes;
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

QString firstCharacter(const QString& text) {
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    const qsizetype end = characters.toNextBoundary();
    return end < 0 ? QString() : text.first(end);
}

QString withoutLastCharacter(const QString& text) {
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    characters.toEnd();
    const qsizetype start = characters.toPreviousBoundary();
    return start < 0 ? QString() : text.first(start);
}

QString leftWhole(const QString& text, qsizetype length) {
    if (text.size() <= length) return text;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    characters.setPosition(std::max<qsizetype>(length, 0));
    const qsizetype end = characters.isAtBoundary() ? characters.position() : characters.toPreviousBoundary();
    return text.first(std::max<qsizetype>(end, 0));
}

bool isBlank(QStringView text) {
    const auto showsNothing = [](char32_t c) {
        switch (QChar::category(c)) {
            case QChar::Separator_Space:
            case QChar::Separator_Line:
            case QChar::Separator_Paragraph:
            case QChar::Other_Control:
            case QChar::Other_Format: return true;
            default: break;
        }
        // The others that are ignored where they have no shape: the combining grapheme joiner, the Hangul fillers, the
        // Khmer inherent vowels, the variation selectors and the tags; and the blank braille pattern.
        constexpr std::pair<char32_t, char32_t> Shapeless[] = {{0x034F, 0x034F}, {0x115F, 0x1160}, {0x17B4, 0x17B5},
                                                               {0x180B, 0x180F}, {0x2800, 0x2800}, {0x3164, 0x3164},
                                                               {0xFE00, 0xFE0F}, {0xFFA0, 0xFFA0}, {0xE0000, 0xE0FFF}};
        return std::ranges::any_of(Shapeless, [c](const auto& range) { return c >= range.first && c <= range.second; });
    };
    return std::ranges::all_of(text.toUcs4(), showsNothing);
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
    Form own = readText(original).form;
    // Plain ASCII is Windows-1252 as much as UTF-8: once it holds more, only a mark tells every editor which it is.
    const bool plain = own.unicode == Utf8.unicode && own.mark.isEmpty() && std::ranges::all_of(original, isAsciiByte);
    if (plain && !std::ranges::all_of(text, [](QChar c) { return isAscii(c); })) own = Utf8Marked;
    // UTF-8 with its mark holds every character, and every reader takes it for UTF-8.
    for (const Form& form : {own, Utf8Marked}) {
        if (auto bytes = encodeExactly(text, form)) return *bytes;
    }
    // A lone surrogate, which UTF-16 alone holds; big-endian, as it never reads as anything else.
    return encodeExactly(text, Utf16BEMarked).value();
}

QByteArray toWindows1252(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text.normalized(QString::NormalizationForm_C)) {
        if (c.isLowSurrogate()) continue;
        if (const std::optional<char> byte = windows1252Byte(c)) {
            bytes += *byte;
        } else {
            const QString base = baseLetters(c);
            const auto isPlainLetter = [](QChar letter) { return isAscii(letter) && letter.isLetter(); };
            bytes += !base.isEmpty() && std::ranges::all_of(base, isPlainLetter) ? base.toLatin1() : "?";
        }
    }
    return bytes;
}

}  // namespace bx
