#include "shell/windows/FrmMDI.h"

#include "core/Identity.h"
#include "shell/windows/StatusBar.h"

#include <QMenuBar>
#include <QScreen>
#include <QShortcut>

namespace bx {

FrmMDI::FrmMDI() {
    setObjectName("FrmMDI");
    setWindowTitle(ProgramTitle);
    for (const MenuEntry& entry : menuTree()) addMenu(menuBar()->addMenu(entry.caption), entry, entry.hidden);
    action("moLock")->setShortcutContext(Qt::ApplicationShortcut);  // also from a window that floats above this one
    addToolbars();
    setStatusBar(new StatusBar);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    area->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    updateEnabled();
    resize(screen()->availableSize());
    setWindowState(Qt::WindowMaximized);
}

void FrmMDI::addMenu(QMenu* menu, const MenuEntry& entry, bool hidden) {
    menu->menuAction()->setObjectName(entry.name);
    menu->menuAction()->setVisible(!entry.hidden);
    actions_.insert(entry.name, menu->menuAction());

    for (const MenuEntry& item : entry.entries) {
        if (item.name.isEmpty()) {
            menu->addSeparator();
        } else if (!item.entries.empty()) {
            addMenu(menu->addMenu(item.caption), item, hidden);
        } else {
            QAction* command = named(item.name, menu->addAction(item.caption));
            command->setVisible(!item.hidden);
            actions_.insert(item.name, command);
            on(command, &QAction::triggered, this, [this, name = item.name] { run(name); });
            if (!hidden && !item.hidden) {
                command->setShortcut(item.shortcut);
            } else if (!item.shortcut.isEmpty()) {
                // Qt drops the shortcut of what is hidden.
                on(new QShortcut(item.shortcut, this), &QShortcut::activated, this, [this, menu, name = item.name] {
                    if (menu->isEnabled()) run(name);
                });
            }
        }
    }
}

void FrmMDI::addToolbars() {
    for (const ToolbarButton& described : toolbarButtons()) {
        const int index = static_cast<int>(buttons_.size());
        QToolButton* control = iconButton(element("CmdToolbar", index), described.picture, described.toolTip);
        const bool inMainBar = index < 5 || index == 9 || index > 10;
        control->setIconSize(inMainBar ? QSize(28, 28) : QSize(18, 18));
        control->setFixedSize(inMainBar ? QSize(52, 38) : QSize(34, 26));
        if (described.backColor) {
            setBackColor(control, bgr(*described.backColor));
            control->setIcon(icon(described.picture, inkOn(bgr(*described.backColor))));
        }
        control->setFocusPolicy(Qt::NoFocus);
        on(control, &QToolButton::clicked, this, [this, command = described.command] { run(command); });
        buttons_ << control;
    }

    QHBoxLayout* work = row({buttons_[0], buttons_[1], buttons_[2], buttons_[3], buttons_[12], buttons_[9], buttons_[4],
                             stretch(), buttons_[11]});
    work->insertSpacing(5, 34);
    QWidget* PicToolbar = panel("PicToolbar", work);
    work->setContentsMargins(10, 2, 10, 4);

    // The panel buttons stand at the panels' right edge, whatever the message says; on a narrow screen the message
    // line gives way, so that the window still fits.
    LblMessage->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    LblMessage->setMaximumWidth(670);
    onEvent(LblMessage, QEvent::MouseButtonPress, [this](QEvent&) {
        LblMessage->clear();
        return true;
    });
    QHBoxLayout* screens = row({grow(LblMessage), buttons_[5], buttons_[6], buttons_[7], buttons_[8], buttons_[10]});
    screens->insertSpacing(5, 28);
    screens->addStretch(0);  // what the message line leaves, once it is as wide as it gets
    PictoolbarScreens = panel("PictoolbarScreens", screens);
    screens->setContentsMargins(10, 0, 10, 3);

    QVBoxLayout* content = column({PicToolbar, PictoolbarScreens, grow(area)});
    content->setSpacing(0);
    setCentralWidget(panel("PicMain", content));
}

void FrmMDI::bind(const QString& command, std::function<void()> work) {
    if (!actions_.contains(command)) throw Error("Het menu heeft geen opdracht " + command);
    work_[command] = std::move(work);
}

void FrmMDI::run(const QString& command) {
    if (const auto work = work_.value(command)) work();
}

void FrmMDI::EnablePanelButtons(bool enable) {
    panelsEnabled_ = enable;
    PictoolbarScreens->setVisible(enable);
    updateEnabled();
}

void FrmMDI::LockForBooking(bool enable) {
    otherWorkEnabled_ = enable;
    updateEnabled();
}

void FrmMDI::updateEnabled() {
    for (int index = 0; index < buttons_.size(); ++index) {
        const bool forPanels = index == 1 || (index >= 5 && index <= 8);
        const bool startsOtherWork = index == 0 || (index >= 2 && index <= 4);
        buttons_[index]->setEnabled((panelsEnabled_ || !forPanels) && (otherWorkEnabled_ || !startsOtherWork));
    }
    action("moClientlijst")->setEnabled(buttons_[1]->isEnabled());
    action("MnuView")->menu()->setEnabled(panelsEnabled_);
    for (const char* menu : {"MnuBestand", "mnuInstellingen", "MnuModule", "mnuTools", "mnuFinance"}) {
        action(menu)->menu()->setEnabled(otherWorkEnabled_);
    }
}

bool FrmMDI::event(QEvent* event) {
    if (event->type() == QEvent::Close) {
        event->ignore();
        emit closeRequested();
        return true;
    }
    if (event->type() == QEvent::Resize) LblMessage->clear();
    if (event->type() == QEvent::Show && !event->spontaneous()) emit activated();
    return QMainWindow::event(event);
}

}  // namespace bx
