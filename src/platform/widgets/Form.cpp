#include "platform/widgets/Form.h"

#include "platform/widgets/Grid.h"
#include "platform/widgets/ScrollRoom.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QScopedValueRollback>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace bx {
namespace {

enum class Moment { Enter, Leave, Cancel };

/// Hangs on the box as a child object, so that a panel can set rules before it is part of a window.
struct BoxRule : QObject {
    BoxRule(QWidget* box, Moment when, std::function<void()> what, Trap words = {})
        : QObject(box), moment(when), rule(std::move(what)), trap(std::move(words)) {}

    Moment moment;
    std::function<void()> rule;
    Trap trap;
};

void runRules(QWidget* box, Moment moment) {
    if (!box) return;
    for (QObject* child : QObjectList(box->children())) {
        const auto* rule = dynamic_cast<BoxRule*>(child);
        if (rule && rule->moment == moment) guarded(box, rule->rule, rule->trap);
    }
}

constexpr const char* Cancels = "bxCancels";

bool isCancelling(const QWidget* control) {
    return control && control->property(Cancels).toBool();
}

bool isUsable(const QAbstractButton* button) {
    return button && button->isVisible() && button->isEnabled();
}

QAbstractButton* buttonWithAccessKey(const QWidget& form, const QKeyEvent& key) {
    if (key.modifiers() != Qt::AltModifier) return nullptr;
    for (QAbstractButton* button : form.findChildren<QAbstractButton*>()) {
        if (isUsable(button) && button->shortcut() == QKeySequence(key.keyCombination())) return button;
    }
    return nullptr;
}

/// Lets what the controls show now count for the window's size hint at once, rather than once the events that say
/// so have come round.
void forgetSizeHints(QWidget& window) {
    for (QWidget* control : window.findChildren<QWidget*>()) control->updateGeometry();
}

/// Whether the window shows a list, which asks for the width of its columns.
bool showsAList(const QWidget& window) {
    const QList<Grid*> grids = window.findChildren<Grid*>();
    return std::ranges::any_of(grids, [&](const Grid* grid) { return grid->isVisibleTo(&window); });
}

/// The separate windows kept in front (see keepInFront()), the latest last, each with the windows that were open when
/// it came in front.
class FrontWindows : public QObject {
public:
    static FrontWindows* existing() { return instance(); }
    static FrontWindows& get() {
        if (!instance()) instance() = new FrontWindows;
        return *instance();
    }

    void claim(QWidget* window) {
        forget(window);
        QList<QPointer<QWindow>> before;
        for (QWidget* other : QApplication::topLevelWidgets()) {
            if (other != window && other->isVisible() && other->windowHandle()) before << other->windowHandle();
        }
        claims_.append({window, std::move(before)});
    }

    /// The latest that the user can go on with now.
    QWidget* front() const {
        for (auto claim = claims_.crbegin(); claim != claims_.crend(); ++claim) {
            QWidget* window = claim->window;
            if (window && window->isVisible() && !window->isMinimized() && !isBlocked(*window)) return window;
        }
        return nullptr;
    }

private:
    struct Claim {
        QPointer<QWidget> window;
        QList<QPointer<QWindow>> before;
    };

    static QPointer<FrontWindows>& instance() {
        static QPointer<FrontWindows> windows;
        return windows;
    }

    FrontWindows() : QObject(qApp) {
        connect(qApp, &QGuiApplication::focusWindowChanged, this, &FrontWindows::focusMoved);
    }

    static bool isBlocked(const QWidget& window) {
        const QWidget* modal = QApplication::activeModalWidget();
        for (const QWidget* widget = &window; modal && widget; widget = widget->parentWidget()) {
            if (widget == modal) return false;
        }
        return modal != nullptr;
    }

    void forget(const QWidget* window) {
        claims_.removeIf([&](const Claim& claim) { return !claim.window || claim.window == window; });
    }

    qsizetype find(const QWindow* window) const {
        for (qsizetype at = 0; window && at < claims_.size(); ++at) {
            if (claims_[at].window && claims_[at].window->windowHandle() == window) return at;
        }
        return -1;
    }

    void focusMoved(QWindow* now) {
        // Another program, or a list that drops down.
        if (!now || now->type() == Qt::Popup || now->type() == Qt::ToolTip) return;
        const QWindow* from = std::exchange(last_, now);
        if (const qsizetype back = find(now); back >= 0) {
            // With the windows that were open when it came in front: a dialog may have opened on its way there.
            claims_.move(back, claims_.size() - 1);
            return;
        }
        // The user goes from the window to a window that was open already, or that is no dialog. A dialog that opens
        // over it, or the lock that hides it, does not take it from the front.
        const qsizetype left = find(from);
        if (left >= 0 && claims_[left].window->isVisible() &&
            (now->modality() == Qt::NonModal || claims_[left].before.contains(now))) {
            claims_.clear();
        }
    }

    QList<Claim> claims_;
    QPointer<QWindow> last_;
};

}  // namespace

void keepInFront(QWidget* window) {
    FrontWindows::get().claim(window);
    window->raise();
    window->activateWindow();
}

void giveKeyboardBack(QWidget* window) {
    if (QWidget* front = FrontWindows::existing() ? FrontWindows::existing()->front() : nullptr) {
        // A window manager may have put the main window over it.
        front->raise();
        window = front;
    }
    if (window && window->isVisible() && window != QApplication::activeWindow()) window->activateWindow();
}

/// While a dialog runs, the windows that hold it are not deleted; one that was to go meanwhile goes once the last of
/// its dialogs has returned, and the handler that ran it has finished. Afterwards the window that asked gets the
/// keyboard, or else the window that had it.
class DialogRun {
public:
    explicit DialogRun(const QWidget& dialog)
        : before_(QApplication::activeWindow()),
          asker_(dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr) {
        for (QWidget* widget = dialog.parentWidget(); widget; widget = widget->parentWidget()) {
            if (auto* form = qobject_cast<Form*>(widget)) {
                ++form->dialogs_;
                holders_ << form;
            }
        }
    }
    ~DialogRun() {
        // Without a window manager, the keyboard would stay with nobody. A window that asks as it opens may not have
        // had the keyboard yet.
        giveKeyboardBack(asker_ && asker_->isVisible() ? asker_.data() : before_.data());
        for (const QPointer<Form>& form : holders_) {
            // Posted rather than by deleteLater(), which newer versions of Qt ignore once it has been called.
            if (form && --form->dialogs_ == 0 && std::exchange(form->deletePending_, false)) {
                QCoreApplication::postEvent(form, new QDeferredDeleteEvent);
            }
        }
    }
    Q_DISABLE_COPY_MOVE(DialogRun)

private:
    QPointer<QWidget> before_;
    QPointer<QWidget> asker_;
    QList<QPointer<Form>> holders_;
};

int execDialog(QDialog& dialog) {
    const DialogRun running(dialog);
    if (dialog.windowType() != Qt::Popup) return dialog.exec();
    // A pop-up has every key and click as long as it is open, without being modal. Modal, it would block the window
    // beneath, and the keys typed there while it opened, which are already on their way, would be lost: the rest of a
    // number whose first key opened the list.
    struct Loop : QEventLoop {
        explicit Loop(QDialog& popup) : popup_(&popup) {}
        bool eventFilter(QObject* watched, QEvent* event) override {
            const QEvent::Type type = event->type();
            if (!popup_ || (watched == popup_ && (type == QEvent::Hide || type == QEvent::Destroy))) quit();
            // A window's close box waits, as under a modal dialog: its window would go while the handler that opened
            // the list is still to go on, and the list would stay without it.
            if (type == QEvent::Close && watched->isWindowType() && popup_ && popup_->isVisible() &&
                watched != popup_->windowHandle()) {
                event->ignore();
                return true;
            }
            return false;
        }
        QPointer<QDialog> popup_;
    } loop(dialog);
    qApp->installEventFilter(&loop);
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    loop.exec(QEventLoop::DialogExec);
    qApp->removeEventFilter(&loop);
    return loop.popup_ ? dialog.result() : QDialog::Rejected;
}

Form::Form(const QString& name, const QString& caption, QWidget* parent) : QDialog(parent) {
    setObjectName(name);
    setWindowTitle(caption);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { followFocus(now); });
}

Form::~Form() {
    qApp->disconnect(this);
}

Form* Form::of(QWidget* control) {
    for (QWidget* widget = control; widget; widget = widget->parentWidget()) {
        if (auto* form = qobject_cast<Form*>(widget)) return form;
        if (widget->isWindow()) break;
    }
    return nullptr;
}

bool Form::unload(CloseReason reason) {
    return finish(Rejected, reason);
}

void Form::done(int result) {
    finish(result, CloseReason::Program);
}

bool Form::finish(int result, CloseReason reason) {
    if (closing_) return true;
    if (result == Rejected) dropTyping();
    const bool wasOpen = open_;
    bool allowed = false;
    guarded(this, [&] { allowed = Form_QueryUnload(reason); });
    // The answer to the window's question may have been to run its OK, which has closed it already.
    if (wasOpen && !open_) return true;
    if (!allowed) return false;

    const QScopedValueRollback busy(closing_, true);
    open_ = false;
    currentBox_ = nullptr;
    // When a window goes right after its own message box, some window managers leave the keyboard with nobody, and
    // without a window manager nobody takes it from any window that goes.
    const bool passesKeyboardOn = isWindow() && (isModal() || isActiveWindow());
    QDialog::done(result);
    QWidget* beneath = parentWidget() ? parentWidget() : openedFrom_.data();
    if (passesKeyboardOn) giveKeyboardBack(beneath);
    emit unloaded();
    guarded(parentWidget(), [this] { Form_Unload(); });
    return true;
}

int Form::exec() {
    // A window that deletes itself as it unloads, as a preview does, may be gone by the time its loop returns.
    const QPointer<Form> alive(this);
    blocking_ = true;
    int result = 0;
    {
        const DialogRun running(*this);
        result = QDialog::exec();
    }
    if (alive) blocking_ = false;
    return result;
}

void Form::setDefaultButton(QPushButton* button) {
    if (defaultButton_) defaultButton_->setDefault(false);
    defaultButton_ = button;
    if (button) button->setDefault(true);
}

void Form::setCancelButton(QAbstractButton* button) {
    cancelButton_ = button;
    if (button) cancels(button);
}

bool Form::leaveBoxFor(QAbstractButton* button) {
    if (isCancelling(button)) {
        dropTyping();
        return true;
    }
    if (currentBox_ == button) return true;
    const QPointer<QWidget> box = currentBox_;
    const QScopedValueRollback leaving(returned_, false);
    button->setFocus();
    // An inactive window is not told of focus changes.
    if (currentBox_ == box && !returned_) followFocus(button);
    return !returned_;
}

void Form::returnTo(QWidget* box) {
    currentBox_ = box;
    returned_ = true;
    box->setFocus();
}

void Form::followFocus(QWidget* control) {
    if (!control || of(control) != this) return;
    control->installEventFilter(this);
    if (!open_ || control == this || isCancelling(control) || control == currentBox_) return;
    runRules(std::exchange(currentBox_, control), Moment::Leave);
    if (currentBox_ == control) runRules(control, Moment::Enter);
}

void Form::dropTyping() {
    runRules(currentBox_, Moment::Cancel);
    // An inactive window is not told of focus changes.
    if (focusWidget() != currentBox_) runRules(focusWidget(), Moment::Cancel);
}

void Form::setPreferredSize(int width, int height, Widening widening) {
    preferredSize_ = {width, height};
    widening_ = widening;
    for (ScrollRoom* room : findChildren<ScrollRoom*>()) room->settle();
    updateGeometry();
    if (isWindow()) resize(sizeHint());
    emit preferredSizeChanged();
}

void Form::fitToLists() {
    if (!preferredSize_.isValid() || widening_ == Widening::None) return;
    forgetSizeHints(*this);
    // A width that the user has chosen since is the one to come back to.
    if (unwidened_ > 0 && width() != widenedTo_) unwidened_ = 0;
    const int wanted = sizeHint().width();
    int fitted = width();
    if (wanted > width()) {
        if (unwidened_ == 0) unwidened_ = width();
        fitted = wanted;
    } else if (unwidened_ > 0) {
        fitted = std::max(wanted, unwidened_);
    }
    if (fitted == width()) return;
    if (fitted == unwidened_) unwidened_ = 0;
    updateGeometry();
    if (isWindow()) {
        resize(fitted, height());
        placeOnScreen(*this);
    }
    emit preferredSizeChanged();
    widenedTo_ = width();
}

void Form::openBelow(QPoint corner) {
    keepBelow(*this, corner);
    for (ScrollRoom* room : findChildren<ScrollRoom*>()) room->settle();
    updateGeometry();
    if (isWindow() && preferredSize_.isValid()) resize(sizeHint());
}

QSize Form::sizeHint() const {
    QSize wanted = preferredSize_.isValid() ? preferredSize_ : QDialog::sizeHint();
    // The layout then asks for the room that the columns of its lists need.
    if (preferredSize_.isValid() && widening_ == Widening::ForLists && showsAList(*this))
        wanted.setWidth(std::max(wanted.width(), QDialog::sizeHint().width()));
    return wanted.boundedTo(roomFor(*this)).expandedTo(minimumSizeHint());
}

bool Form::event(QEvent* event) {
    // Before the window is first laid out, so that it never needs more than the screen has.
    if (event->type() == QEvent::Polish) ScrollRoom::wrap(*this, *this);
    if (event->type() == QEvent::DeferredDelete && dialogs_ > 0) {
        deletePending_ = true;
        return true;
    }
    return QDialog::event(event);
}

void Form::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (std::exchange(open_, true)) return;
    if (isWindow()) {
        // Its lists may have been filled, or refilled, since it was sized.
        fitToLists();
        placeOnScreen(*this);
    }
    // Qt asks for the keyboard only for a modal window, and without a window manager nobody else gives it.
    if (isWindow() && !testAttribute(Qt::WA_ShowWithoutActivating)) {
        openedFrom_ = QApplication::activeWindow();
        activateWindow();
    }
    later(this, [this] {
        if (!open_) return;
        if (!currentBox_) followFocus(focusWidget());
        Form_Activate();
    });
}

void Form::closeEvent(QCloseEvent* event) {
    event->setAccepted(!open_ || finish(Rejected, CloseReason::User));
}

bool Form::previewKey(const QKeyEvent& key) {
    bool kept = true;
    guarded(this, [&] { kept = Form_KeyDown(key); });
    return kept;
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
    const bool isPress = event->type() == QEvent::KeyPress;
    if (!isPress && event->type() != QEvent::ShortcutOverride) return false;
    if (watched != focusWidget() || watched == this) return false;
    const auto& key = static_cast<QKeyEvent&>(*event);
    // On the desktop a window's own access keys go before those of the menu bar, where Qt would take turns.
    if (QAbstractButton* button = isWindow() ? nullptr : buttonWithAccessKey(*this, key)) {
        event->accept();
        if (isPress) button->click();
        return true;
    }
    return isPress && previewKey(key);
}

void Form::keyPressEvent(QKeyEvent* event) {
    if ((!focusWidget() || focusWidget() == this) && previewKey(*event)) return;
    if (isEnter(*event)) {
        auto* focused = qobject_cast<QAbstractButton*>(focusWidget());
        if (focused && (qobject_cast<QPushButton*>(focused) || !focused->isCheckable())) {
            focused->click();
        } else if (isUsable(defaultButton_)) {
            defaultButton_->click();
        } else {
            focusNextChild();
        }
    } else if (event->key() == Qt::Key_Escape) {
        if (isUsable(cancelButton_)) cancelButton_->click();  // which drops the typing first
    } else {
        event->ignore();
    }
}

void onLeave(QWidget* box, std::function<void()> rule, const Trap& trap) {
    new BoxRule(box, Moment::Leave, std::move(rule), trap);
}

void moveOn(QWidget* box) {
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(box, &tab);
}

void onEnter(QWidget* box, std::function<void()> rule) {
    new BoxRule(box, Moment::Enter, std::move(rule));
}

void onCancel(QWidget* box, std::function<void()> rule) {
    new BoxRule(box, Moment::Cancel, std::move(rule));
}

void cancels(QAbstractButton* button) {
    button->setProperty(Cancels, true);
}

}  // namespace bx
