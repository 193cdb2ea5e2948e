#pragma once

#include "platform/widgets/Kit.h"
#include "shell/windows/Menus.h"

#include <QMainWindow>
#include <QMdiArea>

namespace bx {

/// The main window: menus, toolbars and the area that the desktop lies in. What a command does is bound from outside.
class FrmMDI : public QMainWindow {
    Q_OBJECT

public:
    FrmMDI();

    /// Gives a menu item, with its shortcut and toolbar button, its work.
    void bind(const QString& command, std::function<void()> work);
    void run(const QString& command);
    QAction* action(const QString& name) const { return actions_.value(name); }
    QToolButton* CmdToolbar(int index) const { return buttons_.at(index); }

    void EnablePanelButtons(bool enable);
    void LockForBooking(bool enable);

    QMdiArea* const area = new QMdiArea;
    QLabel* const LblMessage = label("LblMessage");

signals:
    void activated();
    void closeRequested();

protected:
    bool event(QEvent* event) override;

private:
    void addMenu(QMenu* menu, const MenuEntry& entry, bool hidden);
    void addToolbars();
    void updateEnabled();

    QHash<QString, QAction*> actions_;
    QHash<QString, std::function<void()>> work_;
    QList<QToolButton*> buttons_;
    QWidget* PictoolbarScreens = nullptr;
    bool panelsEnabled_ = true;
    bool otherWorkEnabled_ = true;
};

}  // namespace bx
