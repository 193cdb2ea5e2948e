#include "platform/report/FrmPreview.h"

#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

namespace bx {
namespace {

// The entries of the zoom list that are no percentage.
constexpr int PageWidth = -1;
constexpr int WholePage = -2;

constexpr int Border = 12;

/// Centred on its caller instead, a window as high as the screen would lose its title bar.
QRect centredOn(const QScreen& screen, QSize size) {
    constexpr QMargins Frame(8, 40, 8, 8);
    const QRect room = screen.availableGeometry() - Frame;
    return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size.boundedTo(room.size()), room);
}

}  // namespace

/// One page, on white whatever the theme.
class FrmPreview::Sheet : public QWidget {
public:
    void setPage(const report::Page& page) {
        page_ = &page;
        update();
    }

    void setScale(QSizeF paper, double pixelsPerMm) {
        pixelsPerMm_ = pixelsPerMm;
        setFixedSize((paper * pixelsPerMm).toSize() + QSize(2 * Border, 2 * Border));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect().adjusted(Border, Border, -Border, -Border), Qt::white);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.translate(Border, Border);
        report::paintPage(painter, *page_, pixelsPerMm_);
    }

private:
    const report::Page* page_ = nullptr;
    double pixelsPerMm_ = 1;
};

void FrmPreview::open(QWidget* caller, const QString& caption, report::Document document, Print print, Caller then) {
    auto* preview = new FrmPreview(caption, std::move(document), std::move(print));
    then == Caller::AsksOn ? preview->showOver(caller) : preview->showBeside(caller);
}

FrmPreview::FrmPreview(const QString& caption, report::Document document, Print print)
    : Form("FrmPreview", caption, nullptr), document_(std::move(document)), sheet_(new Sheet) {
    CboZoom->addItem("Paginabreedte", PageWidth);
    CboZoom->addItem("Hele pagina", WholePage);
    for (const int percent : {50, 75, 100, 150, 200}) CboZoom->addItem(QString("%1%").arg(percent), percent);
    ScrPage->setWidget(sheet_);
    ScrPage->setAlignment(Qt::AlignCenter);
    ScrPage->setBackgroundRole(QPalette::Dark);
    ScrPage->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    sheet_->setAutoFillBackground(false);

    QPushButton* CmdPrint = button("CmdPrint", "&Afdrukken");
    QPushButton* CmdClose = button("CmdClose", "Sluiten");
    setLayout(column({grow(ScrPage), row({CmdPage, form({{"&Zoom", CboZoom}}), stretch(), CmdPrint, CmdClose})}));
    setCancelButton(CmdClose);
    setDefaultButton(CmdPrint);
    setPreferredSize(document_.paper.width() > document_.paper.height() ? 1180 : 880, 900);
    turn(Move::First);

    on(CmdPage, &NavigationBar::moved, this, &FrmPreview::turn);
    on(CboZoom, &QComboBox::currentIndexChanged, this, &FrmPreview::fitSheet);
    onClick(CmdPrint, this, [this, print = std::move(print)] { print(this, document_); });
    onClick(CmdClose, this, [this] { unload(); });
    onEvent(ScrPage->viewport(), QEvent::Resize, [this](QEvent&) {
        fitSheet();
        return false;
    });
    onEvent(ScrPage->viewport(), QEvent::Wheel, [this, angle = 0](QEvent& event) mutable {
        // A touchpad sends a notch in many small parts.
        angle += static_cast<QWheelEvent&>(event).angleDelta().y();
        if (std::abs(angle) < QWheelEvent::DefaultDeltasPerStep) return false;
        return readOn(std::exchange(angle, 0) < 0 ? Move::Next : Move::Previous);
    });
}

void FrmPreview::showBeside(QWidget* caller) {
    QWidget* owner = caller ? caller->window() : nullptr;
    const QRect place = isVisible() ? geometry() : centredOn(*(owner ? owner->screen() : screen()), size());
    // Only the windows that belong to a modal window take input beside it.
    setParent(owner, Qt::Window);
    setGeometry(place);
    show();
    // A window manager need not give a new window the keyboard, and may keep the caller's window above it. Nor does a
    // message that follows, or the lock, leave it in front.
    keepInFront(this);
    if (auto* form = qobject_cast<Form*>(owner)) {
        const auto passOn = [this, form] {
            if (isVisible()) showBeside(form->parentWidget());
        };
        connect(form, &Form::unloaded, this, passOn, Qt::SingleShotConnection);
    }
    // A caller inside the owner's window is left with a click on that window, which takes the preview's place in
    // front: it comes back once the caller has closed and the desktop has taken the keyboard.
    if (Form* inner = caller ? Form::of(caller) : nullptr; inner && inner != owner) {
        const auto comeBack = [this] {
            if (isVisible()) keepInFront(this);
        };
        connect(inner, &Form::unloaded, this, comeBack,
                static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    }
}

void FrmPreview::showOver(QWidget* caller) {
    QWidget* owner = caller ? caller->window() : nullptr;
    // Not a plain window: a window manager keeps it above the caller's, which cannot take it while it waits.
    setParent(owner, Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setGeometry(centredOn(*(owner ? owner->screen() : screen()), size()));
    exec();
}

void FrmPreview::Form_Activate() {
    ScrPage->setFocus();
}

bool FrmPreview::Form_KeyDown(const QKeyEvent& key) {
    QScrollBar* bar = ScrPage->verticalScrollBar();
    switch (key.key()) {
        case Qt::Key_Home: turn(Move::First); return true;
        case Qt::Key_PageUp:
            if (!readOn(Move::Previous)) bar->triggerAction(QScrollBar::SliderPageStepSub);
            return true;
        case Qt::Key_PageDown:
            if (!readOn(Move::Next)) bar->triggerAction(QScrollBar::SliderPageStepAdd);
            return true;
        case Qt::Key_End: turn(Move::Last); return true;
        default: return false;
    }
}

void FrmPreview::turn(Move move) {
    const int pages = static_cast<int>(document_.pages.size());
    page_ = positionAfter(move, page_, pages);
    sheet_->setPage(document_.pages.at(page_));
    ScrPage->verticalScrollBar()->setValue(0);
    CmdPage->setStatus(QString("Pagina %1 van %2").arg(page_ + 1).arg(pages));
}

bool FrmPreview::readOn(Move move) {
    QScrollBar* bar = ScrPage->verticalScrollBar();
    const bool forward = move == Move::Next;
    if (bar->value() != (forward ? bar->maximum() : bar->minimum())) return false;
    if (positionAfter(move, page_, static_cast<int>(document_.pages.size())) == page_) return true;
    turn(move);
    if (!forward) bar->setValue(bar->maximum());
    return true;
}

void FrmPreview::fitSheet() {
    const QSizeF room = ScrPage->viewport()->size() - QSize(2 * Border + 1, 2 * Border + 1);
    const double byWidth = room.width() / document_.paper.width();
    const double byHeight = room.height() / document_.paper.height();
    const int zoom = CboZoom->currentData().toInt();
    const double scale = zoom == PageWidth   ? byWidth
                         : zoom == WholePage ? std::min(byWidth, byHeight)
                                             : logicalDpiX() / 25.4 * zoom / 100;
    sheet_->setScale(document_.paper, std::max(scale, 0.5));
}

}  // namespace bx
