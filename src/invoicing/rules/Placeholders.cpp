#include "invoicing/rules/Placeholders.h"

namespace bx {

QString fillPlaceholders(const QString& text, const std::function<QString(int)>& textFor) {
    QString filled;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] == u'{' && at + 1 < text.size() && text[at + 1].isDigit()) {
            filled += textFor(text[at + 1].digitValue());
            at += 2;
        } else {
            filled += text[at];
        }
    }
    return filled;
}

QString GetTemplateText(const QString& text, const QStringList& values) {
    return fillPlaceholders(text, [&](int digit) { return digit >= 1 && digit <= 5 ? values.value(digit - 1) : "{"; });
}

}  // namespace bx
