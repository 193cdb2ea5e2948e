#include "platform/Text.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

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
    if (const auto marked = QStringConverter::encodingForData(bytes)) {
        QStringDecoder decoder(*marked, QStringDecoder::Flag::Stateless);
        return decoder(bytes);
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError()) return text;

    text = QString::fromLatin1(bytes);
    for (QChar& c : text) {
        if (c.unicode() >= FirstExtra && c.unicode() < AfterExtras) c = Windows1252Extras[c.unicode() - FirstExtra];
    }
    return text;
}

QByteArray encodeLike(QByteArrayView original, const QString& text) {
    const auto marked = QStringConverter::encodingForData(original);
    if (!marked) return text.toUtf8();
    QStringEncoder encoder(*marked, QStringEncoder::Flag::WriteBom);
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
