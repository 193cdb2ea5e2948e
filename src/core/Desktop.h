#pragma once

#include "core/Context.h"
#include "platform/widgets/Form.h"

namespace bx {

/// The big windows that take the desktop's place, in the order in which they are unloaded.
enum class WorkWindow { None, Adres, Genereren, FinBoeking, StamDefaults, Stamgegevens, ProjectCourse };

/// Where a window that does not block its caller is shown.
enum class Placement {
    Child,      ///< on the desktop, at the top left, in its preferred size
    Filling,    ///< on the desktop, taking all of it
    Floating,   ///< beside the main window
    Exclusive,  ///< beside the main window, which takes no input meanwhile
};

/// A window that holds cards which no stored row names yet, such as the creditor of a purchase not stored: the cleanup
/// leaves them while the window is open.
class HoldsCards {
public:
    virtual ~HoldsCards() = default;
    virtual QList<RelationNr> heldCards() const = 0;
};

/// What a window may ask of the main window, and through it of the windows of other subsystems.
class Desktop {
public:
    virtual ~Desktop() = default;

    virtual Context& context() = 0;
    virtual QWidget* mainWindow() = 0;
    /// The top left of the desktop on the screen: a window that must leave the menus and toolbars in view opens at
    /// this height (Form::openBelow()).
    virtual QPoint belowToolbar() const = 0;

    /// The open window of that class, or null.
    template <std::derived_from<Form> Window>
    Window* find() {
        for (Form* form : openForms()) {
            if (auto* window = dynamic_cast<Window*>(form)) return window;
        }
        return nullptr;
    }

    /// The cards that the open windows hold.
    QList<RelationNr> heldCards() const {
        QList<RelationNr> cards;
        for (const Form* form : openForms()) {
            if (const auto* holder = dynamic_cast<const HoldsCards*>(form)) cards << holder->heldCards();
        }
        return cards;
    }

    /// Brings the window of that class to the front; unless it is open already, it is made with the desktop and the
    /// arguments first. The desktop deletes it after it has closed.
    template <std::derived_from<Form> Window, typename... Arguments>
    Window& open(Placement placement, Arguments&&... arguments) {
        Window* window = find<Window>();
        if (!window) {
            window = new Window(*this, std::forward<Arguments>(arguments)...);
            adopt(window, placement);
        }
        bringToFront(window);
        return *window;
    }

    /// Shows a new window and takes it over; for windows of which several may be open.
    virtual void adopt(Form* form, Placement placement) = 0;
    /// Where the user sees the window and types into it. Separate windows that lie over one on the desktop step aside,
    /// as they are, until the user goes back to them.
    virtual void bringToFront(Form* form) = 0;

    /// Closes these work windows to make room for another; they do not rebuild the desktop. False when one refused.
    virtual bool unloadWindows(std::initializer_list<WorkWindow> windows) = 0;
    /// The same for all work windows but one.
    virtual bool sUnloadAll(WorkWindow except = WorkWindow::None) = 0;

    /// Opens the address card and the panels that the settings ask for.
    virtual void ArrangeDesktop() = 0;
    /// For a work window that closes: arranges the desktop with the card on the relation that was current, when the
    /// card's filter holds it. Does nothing while the window is only making room for another.
    virtual void returnToDesktop() = 0;
    /// Puts the address card, opening it if need be, on a relation. Outside the card's filter, the card says so and
    /// the current relation stays what it was.
    virtual void showRelation(RelationNr relation) = 0;
    virtual void pageAddressCard(bool forward) = 0;

    /// Sets the address card's filter and the check mark in the menu.
    virtual void setAddressFilter(AddressFilter filter) = 0;
    virtual AddressFilter addressFilter() const = 0;

    /// Refills the open panels once the current handler has returned.
    virtual void refreshPanels() = 0;
    /// Off while the address card is being edited: the panels, their buttons and the client list.
    virtual void EnablePanelButtons(bool enable) = 0;
    /// Off while bookings are being entered or reviewed: every command that would start other work.
    virtual void LockForBooking(bool enable) = 0;

    /// Starts the wizard that cleans up the database.
    virtual void openCleanup() = 0;

    /// The message line under the toolbar.
    virtual void setMessage(const QString& text) = 0;
    virtual void setBackColor(QColor color) = 0;

protected:
    virtual QList<Form*> openForms() const = 0;
};

/// The address card, as the desktop knows it.
class AddressCard : public Form {
public:
    using Form::Form;

    virtual void showRelation(RelationNr relation) = 0;
    /// Goes back to a relation without a search: outside the filter the card stays where it is, and says nothing.
    virtual void returnTo(RelationNr relation) = 0;
    virtual void setFilter(AddressFilter filter) = 0;
    virtual void page(bool forward) = 0;
};

/// An overview beside the address card, of what belongs to the current relation. PageUp and PageDown page the card.
class Panel : public Form {
public:
    Panel(const QString& name, const QString& caption, Desktop& desktop)
        : Form(name, caption, desktop.mainWindow()), desktop_(desktop), context_(desktop.context()) {}

    /// Reads the rows of the current relation again.
    virtual void refresh() = 0;

protected:
    bool Form_KeyDown(const QKeyEvent& key) override {
        if (key.key() != Qt::Key_PageUp && key.key() != Qt::Key_PageDown) return false;
        desktop_.pageAddressCard(key.key() == Qt::Key_PageDown);
        return true;
    }

    Desktop& desktop_;
    Context& context_;
};

}  // namespace bx
