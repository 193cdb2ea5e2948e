#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace bx {

struct KeyStroke {
    int key = 0;  ///< a Qt::Key
    Qt::KeyboardModifiers modifiers;
    QString text;

    bool operator==(const KeyStroke&) const = default;
};

/// Reads a key sequence: "+", "^" and "%" hold Shift, Ctrl and Alt over the next item; "(abc)" is a group of plain
/// characters; "{TAB}", "{TAB 3}" and "{+}" are a named key or a character with a repeat count; "~" is Enter.
QList<KeyStroke> parseKeys(const QString& keys);

/// Presses the keys in the window at once, each in the control of that window that has the focus by then. They never
/// reach another window, nor pass through the window system.
void SendKeys(QWidget* window, const QString& keys);

}  // namespace bx
