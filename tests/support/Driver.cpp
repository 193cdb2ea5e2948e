#include "support/Driver.h"

#include "support/LinkCatcher.h"

#include <QTest>
#include <QtWidgets>

#include <gtest/gtest.h>

namespace bx::test {
namespace {

[[noreturn]] void fail(const QString& why) {
    throw std::runtime_error(why.toStdString());
}

QWidget* findOpen(const QString& name) {
    for (QWidget* widget : QApplication::allWidgets()) {
        const bool isWindow = widget->isWindow() || qobject_cast<Form*>(widget);
        if (isWindow && widget->isVisible() && widget->objectName() == name) return widget;
    }
    return nullptr;
}

/// How many handlers a click reaches; QObject tells that only to its heirs.
struct Heir : QObject {
    static int handlersOf(const QAbstractButton* button) { return (button->*&Heir::receivers)(SIGNAL(clicked(bool))); }
};

void expectNoDeadButtons(const Form& form) {
    for (const QAbstractButton* button : form.findChildren<QAbstractButton*>()) {
        const bool ours = !button->objectName().isEmpty() && !button->objectName().startsWith("qt_");
        if (ours && !button->isCheckable() && Heir::handlersOf(button) == 0) {
            ADD_FAILURE() << button->objectName() << " of " << form.objectName() << " does nothing";
        }
    }
}

void keyboardEvent(bool press, Qt::Key key, const QString& text, bool repeat) {
    settle();
    if (QWindow* window = QGuiApplication::focusWindow()) QTest::simulateEvent(window, press, key, {}, text, repeat);
    settle();
}

QString describeDialog(QDialog& dialog) {
    if (const auto* box = qobject_cast<QMessageBox*>(&dialog)) return "message: " + box->text();
    return QString("%1 %2 (%3)").arg(dialog.metaObject()->className(), dialog.objectName(), dialog.windowTitle());
}

}  // namespace

void settle() {
    // Enough rounds for a handler that puts off work which puts off work.
    for (int round = 0; round < 5; ++round) QApplication::processEvents();
}

int idleLayoutRequests() {
    struct Counter : QObject {
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::LayoutRequest) ++count;
            return false;
        }
        int count = 0;
    } counter;
    settle();
    qApp->installEventFilter(&counter);
    for (int round = 0; round < 20; ++round) QApplication::processEvents();
    qApp->removeEventFilter(&counter);
    return counter.count;
}

void typeOnKeyboard(const QString& text) {
    for (const char32_t code : text.toUcs4()) {
        const bool isEnter = code == U'\n';
        const auto key = isEnter ? Qt::Key_Return : static_cast<Qt::Key>(QChar::toUpper(code));
        const QString typed = isEnter ? "\r" : QString::fromUcs4(&code, 1);
        keyboardEvent(true, key, typed, false);
        keyboardEvent(false, key, typed, false);
    }
}

void typeFast(const QString& text) {
    settle();
    const QPointer<QWindow> window = QGuiApplication::focusWindow();
    if (!window) fail("no window has the keyboard");
    // Each key is put off, so that all wait while the first one is answered, and all go where the first went.
    for (const char32_t code : text.toUcs4()) {
        const bool isEnter = code == U'\n';
        const auto key = isEnter ? Qt::Key_Return : static_cast<Qt::Key>(QChar::toUpper(code));
        const QString typed = isEnter ? "\r" : QString::fromUcs4(&code, 1);
        for (const bool press : {true, false}) {
            QTimer::singleShot(0, qApp, [=] {
                if (window) QTest::simulateEvent(window, press, key, {}, typed, false);
            });
        }
    }
    settle();
}

void holdKey(Qt::Key key, const QString& text, int repeats) {
    keyboardEvent(true, key, text, false);
    for (int repeat = 0; repeat < repeats; ++repeat) {
        keyboardEvent(false, key, text, true);
        keyboardEvent(true, key, text, true);
    }
    keyboardEvent(false, key, text, false);
}

QString toolTipAt(QWidget& widget, QPoint spot) {
    QHelpEvent rest(QEvent::ToolTip, spot, widget.mapToGlobal(spot));
    QCoreApplication::sendEvent(&widget, &rest);
    // An event that nobody takes shows no tool tip.
    const QString shown = rest.isAccepted() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return shown;
}

bool inView(const QWidget& control) {
    const QWidget* window = control.window();
    const QRect place(control.mapTo(window, QPoint()), control.size());
    return control.isVisible() && window->rect().contains(place) &&
           control.visibleRegion().boundingRect() == control.rect();
}

QObject* Window::object(const QString& name) const {
    if (!widget_) fail("the window is gone; looking for " + name);
    if (auto* found = widget_->findChild<QObject*>(name)) return found;
    fail(widget_->objectName() + " has no control " + name);
}

void Window::activate() const {
    settle();
    if (!isOpen()) fail("the window is not open");
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != widget_->window() && widget_->windowType() != Qt::Popup) {
        fail(widget_->objectName() + " is blocked by " + modal->objectName());
    }
    if (!widget_->window()->isActiveWindow()) {
        widget_->window()->activateWindow();
        settle();
    }
    if (auto* frame = qobject_cast<QMdiSubWindow*>(widget_->parentWidget()))
        frame->mdiArea()->setActiveSubWindow(frame);
}

QWidget* Window::usable(const QString& name) const {
    activate();
    QWidget* control = find(name);
    if (!control->isVisible()) fail(name + " is hidden");
    if (!control->isEnabled()) fail(name + " is disabled");
    return control;
}

void Window::finish() const {
    settle();
    snapshot();
}

void Window::snapshot(const QString& name) const {
    const QString folder = qEnvironmentVariable("BX_SCREENSHOTS");
    if (folder.isEmpty() || !isOpen()) return;
    QDir().mkpath(folder);
    widget_->window()->grab().save(folder + "/" + (name.isEmpty() ? widget_->objectName() : name) + ".png");
}

void Window::focus(const QString& name) const {
    usable(name)->setFocus(Qt::MouseFocusReason);
    settle();
}

void Window::click(const QString& name) const {
    usable(name);
    auto* control = find<QAbstractButton>(name);
    if (control->focusPolicy() & Qt::ClickFocus) focus(name);
    control->click();
    finish();
}

void Window::clickWithMouse(const QString& name) const {
    usable(name);
    QTest::mouseClick(find<QAbstractButton>(name), Qt::LeftButton);
    finish();
}

void Window::clickTitleBar() const {
    onTitleBar([](QMdiSubWindow* frame, QPoint title) { QTest::mouseClick(frame, Qt::LeftButton, {}, title); });
}

void Window::doubleClickTitleBar() const {
    onTitleBar([](QMdiSubWindow* frame, QPoint title) {
        // The frame takes a double click for one on its title bar once the mouse has moved there.
        QTest::mouseMove(frame, title);
        QTest::mouseDClick(frame, Qt::LeftButton, {}, title);
    });
}

void Window::onTitleBar(const std::function<void(QMdiSubWindow*, QPoint)>& click) const {
    activate();
    auto* frame = qobject_cast<QMdiSubWindow*>(widget_->parentWidget());
    if (!frame) fail(widget_->objectName() + " is no window inside the main window");
    click(frame, {frame->width() / 2, frame->style()->pixelMetric(QStyle::PM_TitleBarHeight) / 2});
    finish();
}

void Window::setChecked(const QString& name, bool checked) const {
    if (isChecked(name) != checked) click(name);
}

void Window::type(const QString& name, const QString& text) const {
    focus(name);
    press(Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) press(Qt::Key_Delete);
    type(text);
}

void Window::type(const QString& text) const {
    activate();
    for (const char32_t code : text.toUcs4()) {
        QWidget* target = widget_->focusWidget() ? widget_->focusWidget() : widget_.data();
        if (code == U'\n') {
            QTest::keyClick(target, Qt::Key_Return);
        } else {
            const auto key = static_cast<Qt::Key>(QChar::toUpper(code));
            QTest::sendKeyEvent(QTest::Click, target, key, QString::fromUcs4(&code, 1), {});
        }
    }
    finish();
}

void Window::press(Qt::Key key, Qt::KeyboardModifiers modifiers) const {
    activate();
    QTest::keyClick(widget_->focusWidget() ? widget_->focusWidget() : widget_.data(), key, modifiers);
    finish();
}

void Window::pick(const QString& name, const QString& text) const {
    focus(name);
    auto* list = find<QComboBox>(name);
    const int index = list->findText(text);
    if (index < 0) fail(name + " does not offer " + text);
    if (list->property("readOnly").toBool()) fail(name + " is locked");
    list->hidePopup();
    list->setCurrentIndex(index);
    emit list->activated(index);
    finish();
}

void Window::setDate(const QString& name, QDate date) const {
    auto* box = qobject_cast<QLineEdit*>(usable(name));
    if (!box->hasFocus()) {
        clickInto(name);
    } else if (box->selectedText() != box->text()) {
        press(Qt::Key_A, Qt::ControlModifier);
    }
    type(formatDate(date));
    press(Qt::Key_Tab);
}

void Window::clickInto(const QString& name, double across) const {
    QWidget* box = usable(name);
    if (auto* editor = box->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly)) box = editor;
    if (auto* memo = qobject_cast<QAbstractScrollArea*>(box)) box = memo->viewport();
    const QPoint point(static_cast<int>(box->width() * across), box->height() / 2);
    QTest::mouseClick(box, Qt::LeftButton, {}, point);
    finish();
}

QPoint Window::cellCentre(const QString& grid, int position) const {
    focus(grid);
    auto* list = find<QTableView>(grid);
    const QModelIndex cell = list->model()->index(position, list->horizontalHeader()->logicalIndexAt(0));
    if (!cell.isValid()) fail(QString("%1 has no row %2").arg(grid).arg(position));
    list->scrollTo(cell);
    return {std::max(list->visualRect(cell).center().x(), 30), list->visualRect(cell).center().y()};
}

void Window::clickRow(const QString& grid, int position) const {
    const QPoint point = cellCentre(grid, position);
    QTest::mouseClick(find<QTableView>(grid)->viewport(), Qt::LeftButton, {}, point);
    finish();
}

void Window::clickBelowRows(const QString& grid) const {
    focus(grid);
    auto* list = find<QAbstractItemView>(grid);
    const QPoint below(30, list->viewport()->height() - 5);
    if (list->indexAt(below).isValid()) fail(grid + " has no room below its rows");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, below);
    finish();
}

void Window::doubleClickRow(const QString& grid, int position) const {
    const QPoint point = cellCentre(grid, position);
    QWidget* viewport = find<QTableView>(grid)->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, point);
    if (isOpen()) QTest::mouseDClick(viewport, Qt::LeftButton, {}, point);
    finish();
}

void Window::clickTick(const QString& grid, int position) const {
    const QPoint point(10, cellCentre(grid, position).y());
    QTest::mouseClick(find<QTableView>(grid)->viewport(), Qt::LeftButton, {}, point);
    finish();
}

void Window::clickHeading(const QString& grid, int column) const {
    usable(grid);
    QHeaderView* header = find<QTableView>(grid)->horizontalHeader();
    const QPoint point(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, 5);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, point);
    finish();
}

void Window::trigger(const QString& action) const {
    activate();
    auto* item = find<QAction>(action);
    const auto* menu = qobject_cast<QWidget*>(item->parent());
    // Qt takes every hidden item for disabled.
    if ((item->isVisible() && !item->isEnabled()) || (menu && !menu->isEnabled())) fail(action + " is disabled");
    emit item->triggered();
    finish();
}

void Window::close() const {
    activate();
    (widget_->isWindow() ? widget_.data() : widget_->parentWidget())->close();
    finish();
}

QString Window::text(const QString& name) const {
    const QObject* control = object(name);
    for (const char* property : {"currentText", "plainText", "text", "title"}) {
        if (const QVariant value = control->property(property); value.isValid()) return value.toString();
    }
    fail(name + " has no text");
}

QString Window::focused() const {
    return widget_->focusWidget() ? widget_->focusWidget()->objectName() : QString();
}

QStringList Window::rows(const QString& grid) const {
    const Grid* list = find<Grid>(grid);
    QStringList lines;
    for (int position = 0; position < list->rowCount(); ++position) {
        QStringList cells;
        for (int column = 0; column < list->model()->columnCount(); ++column) {
            if (!list->isColumnHidden(column)) cells << list->textAt(position, column);
        }
        lines << cells.join('|');
    }
    return lines;
}

Driver::Driver() : linkCatcher_(std::make_unique<LinkCatcher>(links_)) {
    qApp->installEventFilter(this);
}

Driver::~Driver() {
    expectNothingMore();
}

void Driver::expectNothingMore() {
    for (const Expectation& missed : std::exchange(expected_, {}))
        ADD_FAILURE() << "Never shown: " << missed.description;
}

Window Driver::window(const QString& name) const {
    settle();
    QWidget* widget = findOpen(name);
    if (!widget) fail(name + " is not open");
    Window(widget).snapshot();
    return Window(widget);
}

bool Driver::isOpen(const QString& name) const {
    settle();
    return findOpen(name) != nullptr;
}

void Driver::expectMessage(const QString& text, Answer answer) {
    expectMessage(text, [answer](QMessageBox& box) {
        constexpr std::array Buttons{QMessageBox::Ok, QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
        auto* control = box.button(Buttons.at(size_t(answer)));
        if (!control) fail("no such answer to " + describeDialog(box));
        control->click();
    });
}

void Driver::expectPlainMessage(const QString& text) {
    expectMessage(text, [text](QMessageBox& box) {
        EXPECT_EQ(box.text(), text);
        EXPECT_EQ(box.windowTitle(), QApplication::applicationName());
        box.button(QMessageBox::Ok)->click();
    });
}

void Driver::expectMessage(const QString& text, std::function<void(QMessageBox&)> work) {
    const auto matches = [text](QDialog& dialog) {
        const auto* box = qobject_cast<QMessageBox*>(&dialog);
        return box && box->text().contains(text);
    };
    expected_.push_back({"message: " + text, matches,
                         [work = std::move(work)](QDialog& dialog) { work(static_cast<QMessageBox&>(dialog)); }});
}

void Driver::expectDialog(const QString& name, std::function<void(Window)> work) {
    expected_.push_back({"dialog " + name, [name](QDialog& dialog) { return dialog.objectName() == name; },
                         [work = std::move(work)](QDialog& dialog) {
                             Window(&dialog).snapshot();
                             work(Window(&dialog));
                         }});
}

void Driver::expectInput(const QString& prompt, std::optional<QString> answer) {
    const auto matches = [prompt](QDialog& dialog) {
        const auto* input = qobject_cast<QInputDialog*>(&dialog);
        return input && input->labelText().contains(prompt);
    };
    expected_.push_back({"prompt: " + prompt, matches, [answer](QDialog& dialog) {
                             static_cast<QInputDialog&>(dialog).setTextValue(answer.value_or(""));
                             dialog.done(answer ? QDialog::Accepted : QDialog::Rejected);
                         }});
}

void Driver::expectFile(const QString& path) {
    expected_.push_back({"file dialog", [](QDialog& dialog) { return qobject_cast<QFileDialog*>(&dialog) != nullptr; },
                         [path](QDialog& dialog) {
                             if (path.isEmpty()) return Window(&dialog).press(Qt::Key_Escape);
                             static_cast<QFileDialog&>(dialog).setOption(QFileDialog::DontConfirmOverwrite);
                             dialog.findChild<QLineEdit*>("fileNameEdit")->setText(path);
                             dialog.accept();
                         }});
}

void Driver::expectPick(const QString& list, const QString& text) {
    expectDialog(list, [list, text](const Window& popup) {
        const QStringList rows = popup.rows(list);
        const auto found = std::ranges::find_if(rows, [&](const QString& line) { return line.startsWith(text); });
        if (found == rows.end()) fail(list + " does not offer " + text);
        popup.clickRow(list, static_cast<int>(found - rows.begin()));
    });
}

void Driver::expectDate(QDate date) {
    expectDialog("MonthView1", [date](const Window& popup) {
        auto* calendar = popup.find<QCalendarWidget>("MonthView1");
        calendar->setSelectedDate(date);
        emit calendar->clicked(date);
    });
}

bool Driver::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Show || event->spontaneous()) return false;
    auto* dialog = qobject_cast<QDialog*>(watched);
    const auto* form = qobject_cast<Form*>(watched);
    if (form) expectNoDeadButtons(*form);
    if (dialog && (form ? form->isBlocking() : !qobject_cast<QProgressDialog*>(dialog))) {
        // Twice put off, so that the dialog's own activation comes first.
        const int ownLoop = thread()->loopLevel() + 1;
        later(this,
              [=, this, shown = QPointer(dialog)] { later(this, [=, this] { answerWhenReady(shown, ownLoop); }); });
    }
    return false;
}

void Driver::answerWhenReady(const QPointer<QDialog>& dialog, int ownLoop, int activations) {
    if (!dialog || !dialog->isVisible()) return;
    // A drop-down list that a dialog has opened does not stand in the way.
    const QWidget* popup = qobject_cast<QDialog*>(QApplication::activePopupWidget());
    // A question of the dialog's own is gone from the screen before its handler has finished.
    if ((popup ? popup : QApplication::activeModalWidget()) != dialog || thread()->loopLevel() > ownLoop) {
        QTimer::singleShot(1, this, [=, this] { answerWhenReady(dialog, ownLoop, activations); });
        return;
    }
    // As on a desktop, the window below loses the focus to the dialog, and gets it back when the dialog has gone. A
    // dialog that has dropped a list of its own stays inactive meanwhile.
    if (!popup && !dialog->isActiveWindow() && activations < 20) {
        dialog->activateWindow();
        QTimer::singleShot(1, this, [=, this] { answerWhenReady(dialog, ownLoop, activations + 1); });
        return;
    }
    try {
        const auto found = std::ranges::find_if(expected_, [&](Expectation& one) { return one.matches(*dialog); });
        if (found == expected_.end() && dismissesOthers_) {
            dismissed_ << describeDialog(*dialog);
            return dialog->done(QDialog::Rejected);
        }
        if (found == expected_.end()) fail("unexpected " + describeDialog(*dialog));
        const Expectation expectation = std::move(*found);
        expected_.erase(found);
        expectation.answer(*dialog);
        if (dialog && dialog->isVisible()) fail("left open: " + describeDialog(*dialog));
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
        if (dialog) dialog->hide();
    }
}

}  // namespace bx::test
