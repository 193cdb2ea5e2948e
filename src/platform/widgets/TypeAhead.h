#pragma once

#include <QElapsedTimer>
#include <QString>

namespace bx {

/// What the user has typed of the entry they want in a list, key by key. A pause as long as the desktop's lists allow
/// between two keys (QApplication::keyboardInputInterval) starts it afresh.
class TypeAhead {
public:
    /// The text typed so far, ending in `typed`.
    QString add(const QString& typed);
    /// Whether a key typed now goes on with the text.
    bool isTyping() const;
    /// What add() gave last, while the user is still typing; else nothing.
    QString text() const;
    void clear();

private:
    QString typed_;
    QElapsedTimer sinceTyped_;
};

/// Whether a list's text begins with what was typed, as the user reads both: regardless of case and accents, and a
/// number as the number it is, whatever zeros the list shows before it ("420" finds "0420"). Nothing typed begins
/// nothing.
bool beginsWithTyped(const QString& shown, const QString& typed);

}  // namespace bx
