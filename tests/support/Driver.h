#pragma once

#include "platform/widgets/Kit.h"
#include "support/Printing.h"

#include <QPointer>
#include <QUrl>

#include <list>

class QMdiSubWindow;

namespace bx::test {

/// Lets everything that is waiting happen.
void settle();
/// After everything waiting has happened: the layouts that are redone in further rounds in which nothing happens.
int idleLayoutRequests();
/// Whether the control lies wholly within what its window shows.
bool inView(const QWidget& control);
/// The tool tip that shows while the mouse rests on that spot of the widget; empty when none shows.
QString toolTipAt(QWidget& widget, QPoint spot);
/// Types on the keyboard, "\n" being Enter. Unlike Window::type(), this activates no window: as from a real keyboard,
/// each key goes through the window system to the window that has the keyboard at that moment, if any.
void typeOnKeyboard(const QString& text);
/// Types on the keyboard faster than the program answers, as a practised hand or a keypad does: every key is on its
/// way to the window that has the keyboard now before the first is answered, also when that opens a list and fills it.
void typeFast(const QString& text);
/// Holds a key down on the keyboard, typing `text`, while it repeats `repeats` times.
void holdKey(Qt::Key key, const QString& text, int repeats);

/// A real window, worked as a user would: controls are found by name, and a hidden or disabled one cannot be used.
/// With BX_SCREENSHOTS set to a folder, each action leaves a picture of the window there.
class Window {
public:
    explicit Window(QWidget* widget) : widget_(widget) {}

    /// Throws when the window has no such control.
    template <typename Control = QWidget>
    Control* find(const QString& name) const {
        auto* control = dynamic_cast<Control*>(object(name));
        if (!control) throw std::runtime_error(("control of another type: " + name).toStdString());
        return control;
    }
    QWidget* widget() const { return widget_; }

    /// A button, check box or option.
    void click(const QString& name) const;
    /// A button as the mouse clicks it: the box that has the focus is left as the button goes down, and a message that
    /// this brings takes the release.
    void clickWithMouse(const QString& name) const;
    /// The title bar of a window inside the main window.
    void clickTitleBar() const;
    /// The same twice, which maximises the window.
    void doubleClickTitleBar() const;
    void setChecked(const QString& name, bool checked) const;
    /// Replaces the text of a box, key by key; the focus stays in the box.
    void type(const QString& name, const QString& text) const;
    /// Types into the control that has the focus.
    void type(const QString& text) const;
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const;
    void focus(const QString& name) const;
    /// The entry of a drop-down list with that text.
    void pick(const QString& name, const QString& text) const;
    /// Types the date into a date box with its separators, as the user does after clicking into it or with its text
    /// selected, and moves on with Tab.
    void setDate(const QString& name, QDate date) const;
    /// Clicks into a box, at that fraction of its width, halfway down.
    void clickInto(const QString& name, double across = 0.5) const;
    void clickRow(const QString& grid, int position) const;
    void doubleClickRow(const QString& grid, int position) const;
    /// Into the room below the last row of a grid.
    void clickBelowRows(const QString& grid) const;
    void clickTick(const QString& grid, int position) const;
    void clickHeading(const QString& grid, int column) const;
    /// A menu item, also of a hidden menu.
    void trigger(const QString& action) const;
    /// With the close box.
    void close() const;
    /// Saves a picture under this name, when BX_SCREENSHOTS is set.
    void snapshot(const QString& name = {}) const;

    bool isOpen() const { return widget_ && widget_->isVisible(); }
    QString caption() const { return widget_->windowTitle(); }
    QString text(const QString& name) const;
    bool isEnabled(const QString& name) const { return object(name)->property("enabled").toBool(); }
    bool isVisible(const QString& name) const { return object(name)->property("visible").toBool(); }
    bool isChecked(const QString& name) const { return object(name)->property("checked").toBool(); }
    /// The name of the control that has the focus.
    QString focused() const;
    /// The visible cells of each row of a grid, joined by "|".
    QStringList rows(const QString& grid) const;

private:
    QObject* object(const QString& name) const;
    QWidget* usable(const QString& name) const;
    void activate() const;
    void finish() const;
    void onTitleBar(const std::function<void(QMdiSubWindow*, QPoint)>& click) const;
    QPoint cellCentre(const QString& grid, int position) const;

    QPointer<QWidget> widget_;
};

/// Answers the dialogs that block. A test says what it expects before the action that brings it about; a dialog that
/// nobody expected fails the test, and so does one that never came, and any window with a button that
/// is connected to nothing.
class Driver : public QObject {
public:
    Driver();
    ~Driver() override;

    /// The open window of that name; throws when there is none.
    Window window(const QString& name) const;
    bool isOpen(const QString& name) const;

    /// A message box whose text holds `text`.
    void expectMessage(const QString& text, Answer answer = Answer::Ok);
    /// A message box that says `text` and no more: a refusal, without the words around an unexpected failure.
    void expectPlainMessage(const QString& text);
    /// A message box whose text holds `text`, answered by `work`, which can first do what the program might do while
    /// the box is open.
    void expectMessage(const QString& text, std::function<void(QMessageBox&)> work);
    /// A modal window or pop-up, which `work` must close.
    void expectDialog(const QString& name, std::function<void(Window)> work);
    /// A text prompt whose label holds `prompt`; no answer cancels.
    void expectInput(const QString& prompt, std::optional<QString> answer);
    /// An open or save dialog; an empty path cancels it with Escape.
    void expectFile(const QString& path);
    /// A pop-up list, in which the row that begins with `text` is picked.
    void expectPick(const QString& list, const QString& text);
    /// A pop-up calendar.
    void expectDate(QDate date);
    /// From now on a dialog that nobody expected is cancelled, and only noted in dismissed().
    void dismissOthers() { dismissesOthers_ = true; }
    /// What has been dismissed since the last call.
    QStringList dismissed() { return std::exchange(dismissed_, {}); }
    /// Fails the test for whatever is still expected, and forgets it.
    void expectNothingMore();

    /// The web and mail links that the program has opened.
    const QList<QUrl>& openedLinks() const { return links_; }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Expectation {
        QString description;
        std::function<bool(QDialog&)> matches;
        std::function<void(QDialog&)> answer;
    };

    void answerWhenReady(const QPointer<QDialog>& dialog, int ownLoop, int activations = 0);

    std::list<Expectation> expected_;
    bool dismissesOthers_ = false;
    QStringList dismissed_;
    QList<QUrl> links_;
    std::unique_ptr<QObject> linkCatcher_;
};

}  // namespace bx::test
