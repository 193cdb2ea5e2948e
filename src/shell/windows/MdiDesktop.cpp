#include "shell/windows/MdiDesktop.h"

#include "appointments/windows/FrmAfspraakKop.h"
#include "courses/windows/FrmProjectKop.h"
#include "invoicing/windows/frmFactuurkop.h"
#include "relations/windows/FrmKoppelAdres.h"
#include "relations/windows/frmAdres.h"
#include "shell/windows/FrmCleanup.h"

#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QScopedValueRollback>
#include <QScrollBar>

namespace bx {
namespace {

struct PanelSetting {
    PanelKind kind;
    const char* key;
    const char* fallback;
};
constexpr std::array PanelSettings{
    PanelSetting{PanelKind::Invoices, "Facturen", "0"}, PanelSetting{PanelKind::Appointments, "Afspraken", "0"},
    PanelSetting{PanelKind::Links, "KoppelAdres", "1"}, PanelSetting{PanelKind::Projects, "Projecten", "0"}};

Panel* makePanel(PanelKind kind, Desktop& desktop) {
    switch (kind) {
        case PanelKind::Invoices: return new frmFactuurkop(desktop);
        case PanelKind::Appointments: return new FrmAfspraakKop(desktop);
        case PanelKind::Links: return new FrmKoppelAdres(desktop);
        case PanelKind::Projects: return new FrmProjectKop(desktop);
    }
    Q_UNREACHABLE();
}

/// The object names of the work windows, in the order of WorkWindow.
constexpr std::array WorkWindowNames{
    "", "frmAdres", "FrmGenereren", "frmFinBoeking", "FrmStamDefaults", "frmStamgegevensX", "FrmProjectCourse"};

/// The frame of a window on the desktop. Its close box asks the window.
class ChildFrame : public QMdiSubWindow {
public:
    explicit ChildFrame(Form* form) : form_(form) { setWidget(form); }

protected:
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        form_->unload(CloseReason::User);
    }

    // The frame hides for a moment while it is maximised, restored or minimised, and Qt would hand the keyboard to the
    // next control of the window meanwhile: the box being typed in would be left, and its text refused or selected.
    bool focusNextPrevChild(bool next) override {
        if (!isVisible() && !form_->isHidden()) return true;
        return QMdiSubWindow::focusNextPrevChild(next);
    }

private:
    Form* form_;
};

QMdiSubWindow* frameOf(const Form* form) {
    return qobject_cast<QMdiSubWindow*>(form->parentWidget());
}

/// From the inside out, so that what has just been shown or hidden counts for the window's size.
void layOutNow(QWidget* widget) {
    for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) layOutNow(child);
    if (widget->layout()) widget->layout()->activate();
}

QSize roomIn(const QMdiArea& area) {
    return area.maximumViewportSize() - QSize(2 * DesktopMargin, 2 * DesktopMargin);
}

/// `place` is on the desktop itself, which may have been scrolled.
void putAt(const QMdiArea& area, const Form* form, QRect place) {
    area.horizontalScrollBar()->setValue(0);
    area.verticalScrollBar()->setValue(0);
    QMdiSubWindow* frame = frameOf(form);
    if (!frame->isMaximized()) frame->setGeometry({place.topLeft(), place.size().expandedTo(frame->minimumSizeHint())});
}

/// By as little as shows the whole frame, with the room around it where that fits too, or as much of it from its top
/// left as the desktop has room for.
void scrollIntoView(const QMdiArea& area, const QMdiSubWindow& frame) {
    const QRect view = area.viewport()->rect();
    const QRect place = frame.geometry();
    const auto by = [](int start, int end, int viewStart, int viewEnd) {
        if (end - start + 2 * DesktopMargin <= viewEnd - viewStart) {
            start -= DesktopMargin;
            end += DesktopMargin;
        }
        return start < viewStart ? start - viewStart : std::clamp(end - viewEnd, 0, start - viewStart);
    };
    QScrollBar& across = *area.horizontalScrollBar();
    QScrollBar& down = *area.verticalScrollBar();
    across.setValue(across.value() + by(place.left(), place.right(), view.left(), view.right()));
    down.setValue(down.value() + by(place.top(), place.bottom(), view.top(), view.bottom()));
}

}  // namespace

MdiDesktop::MdiDesktop(Context& context) : context_(context) {
    window_.area->setBackground(bgr(context.ReadIniNumber("Screens", "BackColor", "&H00004000")));
    for (const AddressFilter filter : {AddressFilter::Current, AddressFilter::All, AddressFilter::Old}) {
        window_.action(element("moAdressSel", static_cast<int>(filter)))->setCheckable(true);
    }
    markFilter(AddressFilter::Current);
    bindOwnCommands();
    QMenu* windows = window_.action("MnuWindow")->menu();
    on(windows, &QMenu::aboutToShow, this, [this, windows] { listWindows(*windows); });

    Timer1.setSingleShot(true);
    on(&Timer1, &QTimer::timeout, &window_, [this] { Timer1_Timer(); });
    on(&window_, &FrmMDI::activated, this, &MdiDesktop::refreshPanels);
    // The keyboard may also go to another window on its own, as with Ctrl+Tab: where the desktop is short, that window
    // comes in view too. Not as a click goes to one, which would move the rows under the mouse.
    on(window_.area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* frame) {
        if (frame && QGuiApplication::mouseButtons() == Qt::NoButton) scrollIntoView(*window_.area, *frame);
    });
    onEvent(window_.area, QEvent::Resize, [this](QEvent&) {
        fitWindows();
        return false;
    });
}

MdiDesktop::~MdiDesktop() {
    // The windows refer to this desktop, so they go while it is still whole.
    panels_.clear();
    filling_.clear();
    for (Form* form : std::exchange(forms_, {})) delete form;
}

void MdiDesktop::adopt(Form* form, Placement placement) {
    forms_ << form;
    connect(form, &Form::unloaded, this, [this, form] { forget(form); });
    if (placement == Placement::Floating || placement == Placement::Exclusive) {
        form->setParent(&window_, form->windowFlags());
        form->setModal(placement == Placement::Exclusive);
        form->show();
        return;
    }

    // A frame that is shown gives the focus to its first control, whichever the window had chosen.
    QWidget* firstFocus = form->focusWidget();
    auto* frame = new ChildFrame(form);
    window_.area->addSubWindow(frame);
    const auto fit = [this, form, frame, placement] {
        layOutNow(form);
        frame->layout()->invalidate();
        const QSize room = roomIn(*window_.area);
        const QSize size = placement == Placement::Filling ? room : frame->sizeHint().boundedTo(room);
        putAt(*window_.area, form, {QPoint(DesktopMargin, DesktopMargin), size});
    };
    connect(form, &Form::preferredSizeChanged, frame, fit);
    if (placement == Placement::Filling) filling_ << form;
    frame->show();
    fit();
    if (firstFocus) firstFocus->setFocus();
}

void MdiDesktop::forget(Form* form) {
    forms_.removeOne(form);
    filling_.removeOne(form);
    std::erase_if(panels_, [form](const auto& panel) { return panel.second == form; });
    if (QMdiSubWindow* frame = frameOf(form)) {
        frame->hide();
        window_.area->removeSubWindow(frame);
        frame->setParent(&window_);
        // The window knows when it can go, which is not while a dialog of its own runs.
        connect(form, &QObject::destroyed, frame, &QObject::deleteLater);
    }
    form->deleteLater();

    if (form != card_) return;
    card_ = nullptr;
    for (const auto& [kind, panel] : std::exchange(panels_, {})) panel->unload();
    EnablePanelButtons(false);
}

QPoint MdiDesktop::belowToolbar() const {
    // Where the panel buttons have just been shown or hidden, the desktop moves at once.
    window_.centralWidget()->layout()->activate();
    return window_.area->mapToGlobal(QPoint());
}

void MdiDesktop::bringToFront(Form* form) {
    QMdiSubWindow* frame = frameOf(form);
    if (!frame) {
        // One that has stepped aside comes back as the user left it.
        form->show();
        form->raise();
        form->activateWindow();
        return;
    }
    stepAsideFor(*frame);
    // Also from a separate window that has the keyboard, which it keeps without a window manager.
    window_.activateWindow();
    raiseOnDesktop(form);
}

void MdiDesktop::raiseOnDesktop(Form* form) {
    QMdiSubWindow* frame = frameOf(form);
    if (frame->isMinimized()) frame->showNormal();
    window_.area->setActiveSubWindow(frame);
    // Where the desktop is short, as at a large scale, a panel may lie below or beside what it shows.
    scrollIntoView(*window_.area, *frame);
    if (QWidget* control = form->focusWidget()) control->setFocus();
}

void MdiDesktop::stepAsideFor(const QMdiSubWindow& frame) {
    const QWidget& desktop = *window_.area->viewport();
    const QRect shown =
        QRect(frame.mapToGlobal(QPoint()), frame.size()) & QRect(desktop.mapToGlobal(QPoint()), desktop.size());
    for (Form* form : std::as_const(forms_)) {
        const bool covers = form->isVisible() && !form->isMinimized() && form->frameGeometry().intersects(shown);
        if (form->isWindow() && !form->isModal() && covers) {
            // Shown again, it would be placed anew.
            form->setAttribute(Qt::WA_Moved);
            form->hide();
        }
    }
}

void MdiDesktop::listWindows(QMenu& menu) {
    menu.clear();
    QList<Form*> listed;
    for (const QMdiSubWindow* child : window_.area->subWindowList()) listed << qobject_cast<Form*>(child->widget());
    // Also those that have stepped aside.
    for (Form* form : std::as_const(forms_)) {
        if (form->isWindow() && !form->isModal()) listed << form;
    }
    for (Form* form : std::as_const(listed)) {
        const QString caption = literal(form->windowTitle().trimmed());
        QAction* item = menu.addAction(QString("&%1 %2").arg(menu.actions().size() + 1).arg(caption));
        item->setCheckable(true);
        item->setChecked(frameOf(form) && frameOf(form) == window_.area->currentSubWindow());
        on(item, &QAction::triggered, form, [this, form] { bringToFront(form); });
    }
}

void MdiDesktop::fitWindows() {
    for (const Form* form : std::as_const(filling_)) {
        putAt(*window_.area, form, {QPoint(DesktopMargin, DesktopMargin), roomIn(*window_.area)});
    }
    for (const auto& [kind, panel] : panels_) {
        putAt(*window_.area, panel, panelPlace(kind, window_.area->maximumViewportSize(), cardSize_));
    }
    // Placing scrolls back to the top left; the window that the user works in stays in view.
    if (const QMdiSubWindow* active = window_.area->activeSubWindow()) scrollIntoView(*window_.area, *active);
}

bool MdiDesktop::unloadWindow(WorkWindow which) {
    const auto form = std::ranges::find(forms_, WorkWindowNames.at(static_cast<size_t>(which)), &QObject::objectName);
    return form == forms_.end() || (*form)->unload();
}

bool MdiDesktop::unloadWindows(std::initializer_list<WorkWindow> windows) {
    const QScopedValueRollback switching(gblnUnloading, true);
    return std::ranges::all_of(windows, [this](WorkWindow which) { return unloadWindow(which); });
}

bool MdiDesktop::sUnloadAll(WorkWindow except) {
    for (size_t number = 1; number < WorkWindowNames.size(); ++number) {
        const auto which = static_cast<WorkWindow>(number);
        if (which != except && !unloadWindows({which})) return false;
    }
    return true;
}

bool MdiDesktop::closeAllWindows() {
    const QScopedValueRollback switching(gblnUnloading, true);
    // The panels and these never ask when the program ends, so they go last, once that is certain.
    const auto asks = [](const Form* form) {
        return !dynamic_cast<const Panel*>(form) &&
               !QStringList{"FrmProjectCourse", "FrmPrinten", "FrmReadText"}.contains(form->objectName());
    };
    while (!forms_.isEmpty()) {
        // The latest first, so that the card is still there when a work window refuses.
        const auto asking = std::find_if(forms_.rbegin(), forms_.rend(), asks);
        if (!(asking != forms_.rend() ? (*asking)->unload(CloseReason::User) : forms_.last()->unload())) return false;
    }
    return true;
}

void MdiDesktop::bindOwnCommands() {
    bind("MoPatientKrt", [this] { backToDesktop(); });
    bind("moStandaardSchermen", [this] { storePanelLayout(); });
    for (const AddressFilter filter : {AddressFilter::Current, AddressFilter::All, AddressFilter::Old}) {
        bind(element("moAdressSel", static_cast<int>(filter)), [this, filter] {
            setAddressFilter(filter);
            bringToFront(card_);
        });
    }
    for (const PanelSetting& panel : PanelSettings) {
        bind(element("moView", static_cast<int>(panel.kind)), [this, kind = panel.kind] { togglePanel(kind); });
    }
}

AddressCard& MdiDesktop::openCard() {
    if (card_) return *card_;
    markFilter(AddressFilter::Current);
    card_ = new frmAdres(*this);
    EnablePanelButtons(true);
    adopt(card_, Placement::Child);
    cardSize_ = frameOf(card_)->size();
    return *card_;
}

void MdiDesktop::ArrangeDesktop() {
    openCard();
    putAt(*window_.area, card_, {QPoint(DesktopMargin, DesktopMargin), frameOf(card_)->size()});
    for (const auto& [kind, key, fallback] : PanelSettings) {
        if (context_.ReadIniNumber("Screens", key, fallback) == 1) openPanel(kind);
    }
    raiseOnDesktop(card_);

    const QString caption = context_.projectNoun() + "en, cursussen en abonnementen";
    window_.CmdToolbar(static_cast<int>(PanelKind::Projects))->setToolTip("Open/sluit overzichtscherm " + caption);
    window_.action("moView_8")->setText(literal(caption));
}

void MdiDesktop::returnToDesktop() {
    if (gblnUnloading) return;
    // A card that loads moves to its first relation.
    const RelationNr relation = context_.gintAdresnummer;
    ArrangeDesktop();
    // Nothing was searched for, so a relation outside the card's filter is no news.
    if (relation != 0) card_->returnTo(relation);
    refreshPanels();
}

void MdiDesktop::backToDesktop() {
    using enum WorkWindow;
    if (!unloadWindows({Genereren, Stamgegevens, FinBoeking, StamDefaults})) return;
    returnToDesktop();
    bringToFront(card_);
}

void MdiDesktop::showRelation(RelationNr relation) {
    AddressCard& card = openCard();
    bringToFront(&card);
    card.showRelation(relation);
}

void MdiDesktop::pageAddressCard(bool forward) {
    if (!card_) return;
    bringToFront(card_);
    card_->page(forward);
}

void MdiDesktop::markFilter(AddressFilter filter) {
    filter_ = filter;
    for (const AddressFilter other : {AddressFilter::Current, AddressFilter::All, AddressFilter::Old}) {
        window_.action(element("moAdressSel", static_cast<int>(other)))->setChecked(other == filter);
    }
}

void MdiDesktop::setAddressFilter(AddressFilter filter) {
    openCard();
    // The mark stays where it was when the card refuses.
    const auto mark = qScopeGuard([this] { markFilter(filter_); });
    if (filter != filter_) card_->setFilter(filter);
    filter_ = filter;
}

void MdiDesktop::openPanel(PanelKind kind) {
    if (!panels_.contains(kind)) {
        Panel* panel = makePanel(kind, *this);
        panels_.emplace(kind, panel);
        adopt(panel, Placement::Child);
        frameOf(panel)->setEnabled(panelsEnabled_);
        panel->refresh();
    }
    putAt(*window_.area, panels_.at(kind), panelPlace(kind, window_.area->maximumViewportSize(), cardSize_));
    raiseOnDesktop(panels_.at(kind));
}

void MdiDesktop::togglePanel(PanelKind kind) {
    if (panels_.contains(kind)) {
        panels_.at(kind)->unload();
        return;
    }
    // These two share one place.
    if (kind == PanelKind::Invoices || kind == PanelKind::Appointments) {
        const auto other = panels_.find(kind == PanelKind::Invoices ? PanelKind::Appointments : PanelKind::Invoices);
        if (other != panels_.end()) other->second->unload();
    }
    openPanel(kind);
    bringToFront(panels_.at(kind));
}

void MdiDesktop::storePanelLayout() {
    if (!confirm(&window_, "Huidige indeling van de schermen als standaard instellen?", "Instellen schermen")) return;
    context_.WriteIni("Screens", "Adreskaart", card_ ? "1" : "0");
    for (const PanelSetting& setting : PanelSettings) {
        context_.WriteIni("Screens", setting.key, panels_.contains(setting.kind) ? "1" : "0");
    }
}

void MdiDesktop::EnablePanelButtons(bool enable) {
    panelsEnabled_ = enable;
    window_.EnablePanelButtons(enable);
    for (const auto& [kind, panel] : panels_) frameOf(panel)->setEnabled(enable);
}

void MdiDesktop::openCleanup() {
    if (sUnloadAll()) open<FrmCleanup>(Placement::Exclusive);
}

void MdiDesktop::Timer1_Timer() {
    window_.LblMessage->clear();
    for (const auto& [kind, panel] : panels_) panel->refresh();
}

}  // namespace bx
