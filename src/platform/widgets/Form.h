#pragma once

#include "platform/widgets/Guard.h"

#include <QAbstractButton>
#include <QDialog>
#include <QPointer>
#include <QPushButton>

namespace bx {

/// Who asked a window to close: the user with the close box, or the program (OK, Annuleren, a switch of windows).
enum class CloseReason { User, Program };

/// Whether a window opens wider than its preferred size where a list of it needs more room for its columns. One whose
/// place is fixed does not: its lists scroll sideways instead.
enum class Widening { ForLists, None };

/// The base of every window, whether it is a modal dialog or lies on the desktop. The constructor is its load.
///
/// accept(), reject() and unload() close it for the program; the close box closes it for the user. Enter presses the
/// focused or else the default button, and otherwise moves on like Tab. Escape presses the cancel button, if any.
///
/// Nothing that is being cancelled holds the cancelling up: before a button that cancels (see cancels()) acts, and on
/// Escape, the close box or any other way out without OK, text that is no value in the box being typed in is dropped
/// without a word, and the box shows its value again (see onCancel()). Every other button still refuses it.
///
/// deleteLater() waits while a dialog of the window's own runs (see execDialog()): that dialog lives on the stack of a
/// handler, and would otherwise go with its parent first and be deleted a second time when the handler returns.
class Form : public QDialog {
    Q_OBJECT

public:
    Form(const QString& name, const QString& caption, QWidget* parent);
    ~Form() override;

    /// The window that holds the control.
    static Form* of(QWidget* control);

    /// False when the window refused.
    bool unload(CloseReason reason = CloseReason::Program);
    void done(int result) override;
    int exec() override;
    /// Whether somebody is waiting in exec().
    bool isBlocking() const { return blocking_; }

    void setDefaultButton(QPushButton* button);
    /// The button that Escape presses; it cancels (see cancels()).
    void setCancelButton(QAbstractButton* button);
    /// Runs the leave rule of the box that has the focus, because `button` is about to act. False when the rule took
    /// the focus back to the box: the button then does not act. For a button that cancels, drops the box's text that
    /// is no value instead, and gives true.
    bool leaveBoxFor(QAbstractButton* button);
    /// Takes the focus back to a box whose input was refused, without leaving or entering any box.
    void returnTo(QWidget* box);

    /// The size to open with, where the screen allows it and the layout needs no more, and wider where a list needs
    /// that for its columns (see Widening). A window never opens larger than the room it has: what stands above its
    /// buttons then scrolls, and a list beyond that scrolls sideways.
    void setPreferredSize(int width, int height, Widening widening = Widening::ForLists);
    /// Widens the window, as far as its room allows, where a list that it shows now needs that for its columns, and
    /// takes it back towards the width it had before once its lists no longer need that, unless the user has sized it
    /// since. For a window that shows other lists than it opened with; a window on its own screen does so each time it
    /// opens.
    void fitToLists();
    /// Before the window is first shown: it opens with its frame's top left at `corner` of the screen, no larger than
    /// the screen has room from there, and what it shows scrolls instead. For a window that must leave the main
    /// window's menus and toolbar in view.
    void openBelow(QPoint corner);
    QSize sizeHint() const override;

signals:
    void unloaded();
    void preferredSizeChanged();

protected:
    /// Once per opening, when the window is on the screen.
    virtual void Form_Activate() {}
    /// False keeps the window open.
    virtual bool Form_QueryUnload(CloseReason) { return true; }
    /// After the window has left the screen.
    virtual void Form_Unload() {}
    /// Sees each key before the focused control does; true keeps it.
    virtual bool Form_KeyDown(const QKeyEvent&) { return false; }

    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class DialogRun;

    bool finish(int result, CloseReason reason);
    bool previewKey(const QKeyEvent& key);
    void followFocus(QWidget* control);
    void dropTyping();

    QPointer<QPushButton> defaultButton_;
    QPointer<QAbstractButton> cancelButton_;
    QPointer<QWidget> currentBox_;
    QPointer<QWidget> openedFrom_;  ///< the window that had the keyboard when this one opened
    QSize preferredSize_;
    Widening widening_ = Widening::ForLists;
    int unwidened_ = 0;  ///< the width before fitToLists() widened it; 0 while it has not
    int widenedTo_ = 0;  ///< the width that fitToLists() gave it
    bool open_ = false;
    bool closing_ = false;
    bool blocking_ = false;
    bool returned_ = false;       // to the box that was being left
    int dialogs_ = 0;             // that run over the window
    bool deletePending_ = false;  // asked for while they ran
};

/// Brings a separate window that the user reads, such as a preview, in front with the keyboard, and keeps it there:
/// whenever a window of the program closes over it, a message, the lock or any other, it comes back in front with the
/// keyboard, until the user goes from it to a window that was open already, or that is no dialog.
void keepInFront(QWidget* window);
/// Gives the keyboard to the window kept in front, or where there is none that the user can go on with, to `window`;
/// for when a window of the program has closed.
void giveKeyboardBack(QWidget* window);

/// exec() for a dialog that is not a Form. Until it returns, no window that holds it is deleted.
int execDialog(QDialog& dialog);

/// A guarded rule for when the focus moves from the box to another control of its window, or a button is about to
/// act. Dialogs, pop-ups and other programs that take the focus do not count.
void onLeave(QWidget* box, std::function<void()> rule, const Trap& trap = {});
/// A guarded rule for when the focus arrives in the box from another control of its window.
void onEnter(QWidget* box, std::function<void()> rule);
/// A rule for when the window cancels while the focus is in the box: it drops what the box holds that is no value,
/// without a word.
void onCancel(QWidget* box, std::function<void()> rule);

/// Marks a button that cancels, such as Annuleren or Stoppen; a window may have several. Going to it is not leaving a
/// box, so no leave rule runs, and before it acts the box being typed in drops its text that is no value.
void cancels(QAbstractButton* button);

/// Takes the focus from the box to the next control, as Tab does.
void moveOn(QWidget* box);

/// Connects a button's guarded handler; the box that has the focus is left first.
template <typename Owner, typename Handler>
void onClick(QAbstractButton* button, Owner* owner, Handler handler, const Trap& trap = {}) {
    const auto act = [=] {
        if (Form* form = Form::of(button); form && !form->leaveBoxFor(button)) return;
        if (!button->isEnabled()) return;  // by the leave rule
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            (owner->*handler)();
        } else {
            handler();
        }
    };
    on(button, &QAbstractButton::clicked, owner, act, trap);
}

}  // namespace bx
