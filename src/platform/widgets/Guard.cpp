#include "platform/widgets/Guard.h"

#include "platform/Error.h"
#include "platform/widgets/Messages.h"

#include <QPointer>
#include <QTimer>

namespace bx {
namespace {

class EventHook : public QObject {
public:
    EventHook(QObject* watched, QEvent::Type type, std::function<bool(QEvent&)> handler)
        : QObject(watched), type_(type), handler_(std::move(handler)) {
        watched->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != type_) return false;
        bool kept = true;
        guarded(watched, [&] { kept = handler_(*event); });
        return kept;
    }

private:
    QEvent::Type type_;
    std::function<bool(QEvent&)> handler_;
};

}  // namespace

bool guarded(QObject* owner, const std::function<void()>& handler, const Trap& trap) {
    const QPointer<QWidget> window = qobject_cast<QWidget*>(owner);
    QString failure;
    QString title;
    try {
        handler();
        return true;
    } catch (const InputError& refusal) {
        failure = describe(refusal);
    } catch (const std::exception& error) {
        failure = trap.before + describe(error) + trap.after;
        title = trap.title;
    }
    warn(window, failure, title);
    return false;
}

void later(QObject* owner, std::function<void()> handler) {
    QTimer::singleShot(0, owner, [owner, handler = std::move(handler)] { guarded(owner, handler); });
}

void onEvent(QObject* watched, QEvent::Type type, std::function<bool(QEvent&)> handler) {
    new EventHook(watched, type, std::move(handler));
}

void onKey(QWidget* watched, std::function<bool(const QKeyEvent&)> handler) {
    onEvent(watched, QEvent::KeyPress,
            [handler = std::move(handler)](QEvent& event) { return handler(static_cast<QKeyEvent&>(event)); });
}

}  // namespace bx
