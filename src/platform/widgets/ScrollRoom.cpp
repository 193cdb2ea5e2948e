#include "platform/widgets/ScrollRoom.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMdiSubWindow>
#include <QResizeEvent>
#include <QScreen>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

namespace bx {
namespace {

/// The title bar and borders of a window, before the window manager has drawn them.
const QSize FrameAllowance(16, 48);
/// Around a window on the desktop.
const QSize DesktopAllowance(20, 20);
/// What a window can come up short of its content at a fractional scale, where its size is rounded.
constexpr int RoundingSlack = 2;

bool isVertical(const QBoxLayout& box) {
    return box.direction() == QBoxLayout::TopToBottom;
}

/// A row of buttons, or the status bar below them.
bool isBar(QLayoutItem& item) {
    if (QWidget* widget = item.widget()) {
        return qobject_cast<QAbstractButton*>(widget) || qobject_cast<QStatusBar*>(widget) ||
               widget->findChild<QAbstractButton*>();
    }
    QLayout* layout = item.layout();
    for (int index = 0; layout && index < layout->count(); ++index) {
        if (isBar(*layout->itemAt(index))) return true;
    }
    return false;
}

/// The number of leading items that scroll: all but the bars at the bottom that do not grow.
int scrolling(const QBoxLayout& box) {
    if (!isVertical(box)) return box.count();
    int count = box.count();
    while (count > 1 && box.stretch(count - 1) == 0 &&
           !box.itemAt(count - 1)->expandingDirections().testFlag(Qt::Vertical) && isBar(*box.itemAt(count - 1))) {
        --count;
    }
    return count;
}

/// Moves the item with its share and alignment; its controls follow into the widget of `target`.
void moveItem(QLayoutItem* item, int share, QBoxLayout& target) {
    if (QWidget* widget = item->widget()) {
        const Qt::Alignment alignment = item->alignment();
        // Gone first, so that the widget's new item is the one whose cached sizes its changes clear: a label whose
        // text grows would otherwise keep the height of its first text.
        delete item;
        target.addWidget(widget, share, alignment);
    } else if (QLayout* layout = item->layout()) {
        layout->setParent(nullptr);
        target.addLayout(layout, share);
        target.setAlignment(layout, item->alignment());
    } else {
        target.addItem(item);
        target.setStretch(target.count() - 1, share);
    }
}

/// Whether the page holds anything that the user could need to reach: a button, a box, a list, a link.
bool hasControls(const QWidget& page) {
    const QList<QWidget*> controls = page.findChildren<QWidget*>();
    return std::any_of(controls.begin(), controls.end(),
                       [](const QWidget* control) { return control->focusPolicy() & Qt::TabFocus; });
}

QSize across(QMargins margins) {
    return {margins.left() + margins.right(), margins.top() + margins.bottom()};
}

/// Where a window kept below a corner has it.
constexpr const char* CornerProperty = "keptBelow";

/// The part of the screen that a window may take, its frame included.
QRect screenFor(const QWidget& window) {
    const QVariant corner = window.property(CornerProperty);
    if (!corner.isValid()) return window.screen()->availableGeometry();
    const QScreen* holder = QGuiApplication::screenAt(corner.toPoint());
    const QRect screen = (holder ? holder : window.screen())->availableGeometry();
    return screen.intersected({corner.toPoint(), screen.bottomRight()});
}

/// What a scroll room holds. The scroll area makes it as high as it says it needs for its width, so it asks for the
/// least height of its rows there, not their preferred one: a list gives way to a text that wraps onto more lines
/// before the page scrolls, as it does where nothing wraps.
class Content : public QWidget {
public:
    int heightForWidth(int width) const override {
        const QLayout* rows = layout();
        if (!rows || !rows->hasHeightForWidth()) return QWidget::heightForWidth(width);
        return rows->totalMinimumHeightForWidth(width);
    }
};

}  // namespace

void keepBelow(QWidget& window, QPoint corner) {
    window.setProperty(CornerProperty, corner);
    // Before the window exists on the screen, a move places its frame: the window manager puts the title bar there.
    window.move(corner);
}

QSize roomFor(const QWidget& window) {
    if (window.isWindow()) return screenFor(window).size() - FrameAllowance;
    const auto* frame = qobject_cast<const QMdiSubWindow*>(window.parentWidget());
    const QWidget* desktop = frame ? frame->parentWidget() : nullptr;
    if (!desktop) return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    return desktop->size() - FrameAllowance - DesktopAllowance;
}

void placeOnScreen(QWidget& window) {
    // Once the window exists, a move would put the window within its frame at the corner, and the title bar above it.
    if (window.property(CornerProperty).isValid()) return;
    const QRect screen = window.screen()->availableGeometry();
    const QRect inner = window.geometry();
    QRect frame = window.frameGeometry();
    // Before the window manager has framed the window, its frame is a guess.
    if (frame == inner)
        frame = inner.adjusted(-FrameAllowance.width() / 2, -(FrameAllowance.height() - FrameAllowance.width() / 2),
                               FrameAllowance.width() / 2, FrameAllowance.width() / 2);
    const QPoint shift(std::max(screen.left() - frame.left(), std::min(screen.right() - frame.right(), 0)),
                       std::max(screen.top() - frame.top(), std::min(screen.bottom() - frame.bottom(), 0)));
    if (!shift.isNull()) window.move(window.pos() + shift);
}

ScrollRoom::ScrollRoom(QBoxLayout* outer, const QWidget& window)
    : QScrollArea(outer->parentWidget()), outer_(outer), window_(window) {
    setObjectName("ScrollRoom");
    setWidgetResizable(true);
    setFrameShape(NoFrame);
    setFocusPolicy(Qt::NoFocus);
    viewport()->setAutoFillBackground(false);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && widget() && widget()->isAncestorOf(now)) ensureWidgetVisible(now);
    });
}

void ScrollRoom::wrap(QWidget& page, const QWidget& window) {
    // A window that only shows something, a splash or a progress, fits as it is.
    if (!hasControls(page)) return;
    ScrollRoom* room = wrapBox(page, window);
    if (!room) return;
    // Each page of a tab or a stack scrolls on its own, below the tabs, so that a short page shows no scroll bar and
    // is not as wide as the widest.
    for (QStackedLayout* pages : room->widget()->findChildren<QStackedLayout*>()) {
        for (int index = 0; index < pages->count(); ++index) {
            QWidget* page = pages->widget(index);
            if (ScrollRoom* pageRoom = page ? wrapBox(*page, window) : nullptr) pageRoom->pages_ = pages;
        }
    }
}

ScrollRoom* ScrollRoom::wrapBox(QWidget& page, const QWidget& window) {
    if (auto* stack = qobject_cast<QStackedLayout*>(page.layout())) {
        for (int index = 0; index < stack->count(); ++index) {
            if (QWidget* screen = stack->widget(index)) wrap(*screen, window);
        }
        return nullptr;
    }
    auto* outer = qobject_cast<QBoxLayout*>(page.layout());
    if (!outer || outer->count() == 0 || page.findChild<ScrollRoom*>({}, Qt::FindDirectChildrenOnly)) return nullptr;

    // Moving a control to another parent takes the focus from it, also before the window is shown.
    const QPointer<QWidget> focused = window.focusWidget();
    auto* room = new ScrollRoom(outer, window);
    auto* content = new Content;
    auto* inner = new QBoxLayout(outer->direction(), content);
    inner->setContentsMargins({});
    inner->setSpacing(outer->spacing());
    room->setWidget(content);
    content->setAutoFillBackground(false);
    content->installEventFilter(room);
    for (int count = scrolling(*outer); count > 0; --count) {
        const int share = outer->stretch(0);
        moveItem(outer->takeAt(0), share, *inner);
    }
    // Asked afresh each time the page is laid out, without the cache that a widget's own item keeps: the room depends
    // on the rows below, and a row that is shown or hidden relays the page at once, before any event could say so.
    outer->insertItem(0, new QWidgetItem(room));
    outer->setStretch(0, 1);
    room->lower();  // under what the page places by hand
    if (focused) focused->setFocus();
    return room;
}

void ScrollRoom::settle() {
    if (widget() && widget()->layout()) widget()->layout()->activate();
    updateGeometry();
}

QSize ScrollRoom::limit() const {
    const QSize room = pages_ ? pageRoom() : roomFor(window_);
    if (!outer_) return room;
    QSize taken = across(outer_->contentsMargins());
    const bool vertical = isVertical(*outer_);
    const int spacing = std::max(outer_->spacing(), 0);
    for (int index = 0; index < outer_->count(); ++index) {
        QLayoutItem* item = outer_->itemAt(index);
        if (item->widget() == this || item->isEmpty()) continue;
        const QSize least = item->minimumSize();
        if (vertical) {
            taken.rheight() += least.height() + spacing;
        } else {
            taken.rwidth() += least.width() + spacing;
        }
    }
    if (const QWidget* bar = outer_->menuBar()) taken.rheight() += bar->sizeHint().height();
    // The margins of the layouts between this page and its window.
    for (const QWidget* page = outer_->parentWidget(); !pages_ && page && page != &window_;
         page = page->parentWidget()) {
        const QWidget* holder = page->parentWidget();
        if (holder && holder->layout()) taken += across(holder->layout()->contentsMargins());
    }
    return (room - taken).expandedTo({0, 0});
}

QSize ScrollRoom::pageRoom() const {
    // What the room around the pages has, less their frame and their tabs.
    const QWidget* stack = pages_->parentWidget();
    const ScrollRoom* around = nullptr;
    for (const QWidget* holder = stack; holder && !around; holder = holder->parentWidget())
        around = qobject_cast<const ScrollRoom*>(holder);
    const QSize room = around ? around->limit() : roomFor(window_);
    QSize chrome;
    if (const auto* frame = qobject_cast<const QStackedWidget*>(stack))
        chrome = QSize(2 * frame->frameWidth(), 2 * frame->frameWidth());
    if (const auto* tabs = qobject_cast<const QTabWidget*>(stack ? stack->parentWidget() : nullptr)) {
        const int frame = 2 * tabs->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, tabs);
        chrome += QSize(frame, frame + tabs->tabBar()->sizeHint().height());
    }
    return (room - chrome).expandedTo({0, 0});
}

QSize ScrollRoom::withBars(QSize content) const {
    const QSize room = limit();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    QSize size = content;
    // A page only knows its height once the tabs and the rows around it have taken theirs.
    const int high = pages_ && isVisible() ? std::min(height(), room.height()) : room.height();
    if (content.height() > high) size.rwidth() += bar;
    if (content.width() > room.width()) size.rheight() += bar;
    return size.boundedTo(room);
}

QSize ScrollRoom::sizeHint() const {
    if (!widget()) return QScrollArea::sizeHint();
    return withBars(widget()->sizeHint().expandedTo(widget()->minimumSizeHint()));
}

QSize ScrollRoom::minimumSizeHint() const {
    if (!widget()) return QScrollArea::minimumSizeHint();
    const QSize least = withBars(widget()->minimumSizeHint());
    // A page keeps its width where the room allows, but gives up its height to the tabs and the buttons around it,
    // and scrolls instead.
    if (pages_) return {least.width(), QScrollArea::minimumSizeHint().height()};
    return least;
}

void ScrollRoom::fitBars() {
    if (!widget()) return;
    QSize need = widget()->minimumSizeHint().expandedTo(widget()->minimumSize());
    const QSize room = maximumViewportSize();
    if (widget()->layout() && widget()->layout()->hasHeightForWidth())
        need.rheight() = std::max(need.height(), widget()->heightForWidth(std::max(room.width(), need.width())));
    const QSize missing = need - room;
    // A pixel or two lost to rounding is no reason to scroll: the content gives them up from its margins.
    const auto policy = [](int short_) {
        return short_ > 0 && short_ <= RoundingSlack ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    };
    if (verticalScrollBarPolicy() != policy(missing.height())) setVerticalScrollBarPolicy(policy(missing.height()));
    if (horizontalScrollBarPolicy() != policy(missing.width())) setHorizontalScrollBarPolicy(policy(missing.width()));
}

void ScrollRoom::resizeEvent(QResizeEvent* event) {
    fitBars();
    QScrollArea::resizeEvent(event);
    // Whether a page needs room for its vertical scroll bar follows from its height.
    if (pages_ && event->oldSize().height() != event->size().height()) updateGeometry();
}

bool ScrollRoom::eventFilter(QObject* watched, QEvent* event) {
    // What the content needs has changed, so the window may fit it differently.
    if (watched == widget() && event->type() == QEvent::LayoutRequest) {
        fitBars();
        updateGeometry();
    }
    return QScrollArea::eventFilter(watched, event);
}

}  // namespace bx
