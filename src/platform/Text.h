#pragma once

#include <QByteArrayView>
#include <QString>

namespace bx {

/// The line break of stored texts and written files.
inline constexpr char CrLf[] = "\r\n";

/// Text without case and accents: the form in which names are sorted and searched.
QString nameKey(const QString& text);
/// Orders names regardless of case, with "É" among the "E"s. Negative, zero or positive.
int compareNames(const QString& a, const QString& b);
/// Equality as the database has it for keys and codes: regardless of case.
bool sameText(QStringView a, QStringView b);

/// The first character as a reader sees it: one outside the basic plane (two QChars), or a letter with its accents.
/// Empty for an empty text.
QString firstCharacter(const QString& text);
/// The text without its last character, in the same sense.
QString withoutLastCharacter(const QString& text);
/// The longest start of the text of at most `length` QChars that ends before a whole character as a reader sees it:
/// never inside a pair of QChars, between a letter and its accents or within an emoji sequence. Every cut to a length
/// is made here.
QString leftWhole(const QString& text, qsizetype length);
/// Whether the text shows nothing: it holds only blanks, line breaks and characters without a shape of their own, such
/// as a zero-width space. A field that must be filled is not filled by such a text.
bool isBlank(QStringView text);

QString withCrLf(QString text);
QString withLf(QString text);
QString trimmedLeft(const QString& text);

/// Reads the encoding that a byte-order mark names (UTF-16 as Windows editors save "Unicode"), UTF-8 when the bytes
/// are valid as such, and Windows-1252 otherwise. An encoding is taken only when the whole text decodes in it and
/// encodes back to the same bytes; a stray last byte of UTF-16 is left out. The mark itself is left out.
QString decodeText(QByteArrayView bytes);
/// The text in the encoding that decodeText takes for `original`, with its mark if it had one. Where that encoding
/// lacks a character, or its bytes would read as another, and where plain ASCII gets more, UTF-8 with its mark.
QByteArray encodeLike(QByteArrayView original, const QString& text);
/// A character outside Windows-1252 becomes its base letter or "?".
QByteArray toWindows1252(const QString& text);

}  // namespace bx
