#pragma once

#include "platform/Text.h"

#include <QKeyEvent>
#include <QObject>

#include <concepts>
#include <functional>

namespace bx {

/// The words around the description of a failure.
struct Trap {
    Trap() = default;
    /// The description, and under it "Module: " with this label.
    Trap(const QString& module) : after(module.isEmpty() ? "" : "\nModule: " + module) {}
    Trap(const char* module) : Trap(QString::fromUtf8(module)) {}
    Trap(QString textBefore, QString textAfter, QString caption = {})
        : before(std::move(textBefore)), after(std::move(textAfter)), title(std::move(caption)) {}

    QString before;
    QString after;
    QString title;
};

/// Runs a handler and shows its failure, once: an InputError as it is, anything else in the words of the trap.
/// Returns whether the handler got to its end.
bool guarded(QObject* owner, const std::function<void()>& handler, const Trap& trap = {});

/// connect() with the guard around the handler, which is a member function of `owner` or any callable and may leave
/// out the signal's last arguments. Every handler is connected this way, so no exception crosses the event loop.
template <typename Sender, typename Signal, typename Owner, typename Handler>
void on(Sender* sender, Signal signal, Owner* owner, Handler handler, const Trap& trap = {}) {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
        on(sender, signal, owner, std::bind_front(handler, owner), trap);
    } else {
        // clang-format off
        QObject::connect(sender, signal, owner, [=]<typename... Arguments>(const Arguments&... arguments) -> void
            requires std::invocable<const Handler&, const Arguments&...> {
                guarded(owner, [&] { handler(arguments...); }, trap);
            });
        // clang-format on
    }
}

/// Runs the handler, guarded, once the current one has returned; not at all when `owner` is gone by then.
void later(QObject* owner, std::function<void()> handler);

/// Lets a guarded handler see events of one type before `watched` does. It returns true to keep the event.
void onEvent(QObject* watched, QEvent::Type type, std::function<bool(QEvent&)> handler);
/// The same for key presses.
void onKey(QWidget* watched, std::function<bool(const QKeyEvent&)> handler);

inline bool isEnter(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

/// Whether a key gives a command, such as an access key, rather than typing. Ctrl with Alt is how some keyboards type.
inline bool isCommand(const QKeyEvent& key) {
    return key.modifiers().testFlag(Qt::ControlModifier) != key.modifiers().testFlag(Qt::AltModifier);
}

/// The character that a key types; null for a command.
inline QChar typedCharacter(const QKeyEvent& key) {
    return isCommand(key) || key.text().isEmpty() || !key.text().front().isPrint() ? QChar() : key.text().front();
}

/// Whether the text opens with a character that shows, one outside the basic plane included.
inline bool startsPrintable(const QString& text) {
    return !text.isEmpty() && QChar::isPrint(text.toUcs4().front());
}

/// The same as a text, whole: a character outside the basic plane is two QChars. Empty for a command.
inline QString typedText(const QKeyEvent& key) {
    const QString typed = firstCharacter(key.text());
    return isCommand(key) || !startsPrintable(typed) ? QString() : typed;
}

}  // namespace bx
