#include "platform/widgets/TypeAhead.h"

#include "platform/Text.h"

#include <QApplication>

namespace bx {
namespace {

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

/// A number that a text begins with, without the zeros before it: "0420 - Privé" as "420 - Privé", "0" as "0".
QStringView withoutLeadingZeros(QStringView text) {
    while (text.size() > 1 && text[0] == u'0' && isDigit(text[1])) text = text.sliced(1);
    return text;
}

}  // namespace

QString TypeAhead::add(const QString& typed) {
    if (!isTyping()) typed_.clear();
    sinceTyped_.start();
    typed_ += typed;
    return typed_;
}

bool TypeAhead::isTyping() const {
    return sinceTyped_.isValid() && !sinceTyped_.hasExpired(QApplication::keyboardInputInterval());
}

QString TypeAhead::text() const {
    return isTyping() ? typed_ : QString();
}

void TypeAhead::clear() {
    typed_.clear();
    sinceTyped_.invalidate();
}

bool beginsWithTyped(const QString& shown, const QString& typed) {
    const QString wanted = nameKey(typed);
    if (wanted.isEmpty()) return false;
    const QString text = nameKey(shown);
    if (text.startsWith(wanted)) return true;
    const bool numbers = !text.isEmpty() && isDigit(text[0]) && isDigit(wanted[0]);
    return numbers && withoutLeadingZeros(text).startsWith(withoutLeadingZeros(wanted));
}

}  // namespace bx
