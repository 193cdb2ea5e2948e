#pragma once

#include "core/Desktop.h"
#include "shell/windows/FrmMDI.h"
#include "shell/windows/PanelLayout.h"

#include <QTimer>

#include <map>

namespace bx {

/// The desktop in the main window: it hosts the windows, places the card and its panels and keeps them up to date.
class MdiDesktop : public QObject, public Desktop {
    Q_OBJECT

public:
    explicit MdiDesktop(Context& context);
    ~MdiDesktop() override;

    FrmMDI& window() { return window_; }
    void bind(const QString& command, std::function<void()> work) { window_.bind(command, std::move(work)); }

    /// Closes every window as its close box would; false when one refused.
    bool closeAllWindows();
    /// Ends the program without asking any window.
    void endProgram() { emit ended(); }

    Context& context() override { return context_; }
    QWidget* mainWindow() override { return &window_; }
    QPoint belowToolbar() const override;
    void adopt(Form* form, Placement placement) override;
    void bringToFront(Form* form) override;
    bool unloadWindows(std::initializer_list<WorkWindow> windows) override;
    bool sUnloadAll(WorkWindow except = WorkWindow::None) override;
    void ArrangeDesktop() override;
    void returnToDesktop() override;
    void showRelation(RelationNr relation) override;
    void pageAddressCard(bool forward) override;
    void setAddressFilter(AddressFilter filter) override;
    AddressFilter addressFilter() const override { return filter_; }
    void refreshPanels() override { Timer1.start(); }
    void EnablePanelButtons(bool enable) override;
    void LockForBooking(bool enable) override { window_.LockForBooking(enable); }
    void openCleanup() override;
    void setMessage(const QString& text) override { window_.LblMessage->setText(text); }
    void setBackColor(QColor color) override { window_.area->setBackground(color); }

signals:
    void ended();

protected:
    QList<Form*> openForms() const override { return forms_; }

private:
    void bindOwnCommands();
    /// Above the other windows of the desktop, without taking the keyboard from a separate window that has it.
    void raiseOnDesktop(Form* form);
    /// Hides the separate windows that lie over the frame: a window manager keeps them above the main window. Each
    /// stays as it is, and comes back when the user goes to it.
    void stepAsideFor(const QMdiSubWindow& frame);
    void listWindows(QMenu& menu);
    bool unloadWindow(WorkWindow which);
    void forget(Form* form);
    AddressCard& openCard();
    void markFilter(AddressFilter filter);
    void openPanel(PanelKind kind);
    void togglePanel(PanelKind kind);
    void storePanelLayout();
    void backToDesktop();
    void fitWindows();
    void Timer1_Timer();

    Context& context_;
    QList<Form*> forms_;
    QList<Form*> filling_;
    AddressCard* card_ = nullptr;
    QSize cardSize_;                      // as it opens, not as it is while being edited
    std::map<PanelKind, Panel*> panels_;  // the open ones
    AddressFilter filter_ = AddressFilter::Current;
    bool panelsEnabled_ = false;
    bool gblnUnloading = false;
    QTimer Timer1;
    FrmMDI window_;
};

}  // namespace bx
