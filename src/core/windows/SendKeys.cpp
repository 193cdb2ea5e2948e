#include "core/windows/SendKeys.h"

#include "platform/Decimal.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QWidget>

namespace bx {
namespace {

std::optional<KeyStroke> KeyCodeOfName(const QString& name) {
    static const QHash<QString, KeyStroke> names = [] {
        QHash<QString, KeyStroke> table;
        const auto add = [&](const QStringList& spellings, int key, const QString& text = {}) {
            for (const QString& spelling : spellings) table.insert(spelling, {key, {}, text});
        };
        add({"BACKSPACE", "BS", "BKSP"}, Qt::Key_Backspace, "\b");
        add({"BREAK", "PAUSE"}, Qt::Key_Pause);
        add({"CAPSLOCK"}, Qt::Key_CapsLock);
        add({"DELETE", "DEL"}, Qt::Key_Delete);
        add({"DOWN"}, Qt::Key_Down);
        add({"END"}, Qt::Key_End);
        add({"ENTER"}, Qt::Key_Return, "\r");
        add({"ESC"}, Qt::Key_Escape, "\x1b");
        add({"HELP"}, Qt::Key_Help);
        add({"HOME"}, Qt::Key_Home);
        add({"INS", "INSERT"}, Qt::Key_Insert);
        add({"LEFT"}, Qt::Key_Left);
        add({"NUMLOCK"}, Qt::Key_NumLock);
        add({"PGDN"}, Qt::Key_PageDown);
        add({"PGUP"}, Qt::Key_PageUp);
        add({"PRINT"}, Qt::Key_Printer);
        add({"PRTSC", "PRTSCN", "PRINTSCRN", "PRINTSCREEN"}, Qt::Key_Print);
        add({"RIGHT"}, Qt::Key_Right);
        add({"SCROLLLOCK"}, Qt::Key_ScrollLock);
        add({"SELECT"}, Qt::Key_Select);
        add({"TAB"}, Qt::Key_Tab, "\t");
        add({"UP"}, Qt::Key_Up);
        for (int number = 1; number <= 16; ++number) add({"F" + QString::number(number)}, Qt::Key_F1 + number - 1);
        return table;
    }();
    const auto found = names.constFind(name.toUpper());
    return found == names.constEnd() ? std::nullopt : std::optional(*found);
}

int repeatCount(const QString& text) {
    static const QRegularExpression leadingNumber(R"(^\d+(\.\d+)?)");
    const Decimal count = Decimal::parse(leadingNumber.match(text).captured()).value_or(1);
    return static_cast<int>(std::clamp<qint64>(count.rounded(0, Rounding::HalfEven).toLong(), 1, 100'000));
}

class Parser {
public:
    explicit Parser(QString keys) : keys_(std::move(keys)) {}

    QList<KeyStroke> parse() {
        while (position_ < keys_.size()) ParseNextItem({});
        return strokes_;
    }

private:
    void ParseNextItem(Qt::KeyboardModifiers held) {
        if (position_ == keys_.size()) return;
        switch (const QChar c = keys_[position_++]; c.unicode()) {
            case u'+': return ParseNextItem(held | Qt::ShiftModifier);
            case u'^': return ParseNextItem(held | Qt::ControlModifier);
            case u'%': return ParseNextItem(held | Qt::AltModifier);
            case u'(': return SendGroup(held);
            case u'{': return SendBraceKey(held);
            default: return SendPlainChar(c, held);
        }
    }

    void SendGroup(Qt::KeyboardModifiers held) {
        const qsizetype end = keys_.indexOf(u')', position_);
        if (end <= position_) return;
        while (position_ < end) SendPlainChar(keys_[position_++], held);
        ++position_;
    }

    void SendBraceKey(Qt::KeyboardModifiers held) {
        // The content is at least one character, which makes "{}}" a closing brace.
        const qsizetype end = keys_.indexOf(u'}', position_ + 1);
        if (end < 0) return;
        const QString content = keys_.sliced(position_, end - position_);
        const KeyStroke stroke = KeyCodeOfName(content.section(u' ', 0, 0)).value_or(strokeOf(content.front(), held));
        for (int count = repeatCount(content.section(u' ', 1, 1)); count > 0; --count) AddKeyStroke(stroke, held);
        position_ = end + 1;
    }

    void SendPlainChar(QChar c, Qt::KeyboardModifiers held) {
        AddKeyStroke(c == u'~' ? *KeyCodeOfName("ENTER") : strokeOf(c, held), held);
    }

    static KeyStroke strokeOf(QChar c, Qt::KeyboardModifiers held) {
        return {c.toUpper().unicode(), c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier,
                held.testFlag(Qt::ShiftModifier) ? c.toUpper() : c};
    }

    void AddKeyStroke(KeyStroke stroke, Qt::KeyboardModifiers held) {
        stroke.modifiers |= held;
        if (held & (Qt::ControlModifier | Qt::AltModifier)) stroke.text.clear();
        strokes_ << stroke;
    }

    QString keys_;
    qsizetype position_ = 0;
    QList<KeyStroke> strokes_;
};

void press(QWidget& window, const KeyStroke& stroke) {
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, stroke.key, stroke.modifiers, stroke.text);
        QApplication::sendEvent(window.focusWidget() ? window.focusWidget() : &window, &event);
    }
}

}  // namespace

QList<KeyStroke> parseKeys(const QString& keys) {
    return Parser(keys).parse();
}

void SendKeys(QWidget* window, const QString& keys) {
    // A key may close the window.
    const QPointer<QWidget> receiver = window ? window->window() : nullptr;
    for (const KeyStroke& stroke : parseKeys(keys)) {
        if (!receiver) return;
        press(*receiver, stroke);
    }
}

}  // namespace bx
