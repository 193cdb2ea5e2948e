#include "platform/widgets/Application.h"

#include "platform/Locale.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Form.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTextCharFormat>
#include <QTranslator>

// Must stand outside any namespace.
static void loadIcons() {
    Q_INIT_RESOURCE(icons);
}

namespace bx {
namespace {

/// The one look of both programs, on any desktop. Only the colours and the font are the desktop's.
class Style : public QProxyStyle {
public:
    Style() : QProxyStyle("Fusion") {}

    /// Qt's own dialogs get the buttons of our windows: no pictures, and OK before Annuleren.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 0;
        if (hint == SH_DialogButtonLayout) return QDialogButtonBox::WinLayout;
        return QProxyStyle::styleHint(hint, option, widget, result);
    }

    /// Fusion lets a long caption touch the edge of its button, and a date the arrow beside it.
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override {
        const int air = type == CT_PushButton ? 10 : type == CT_ComboBox || type == CT_SpinBox ? 4 : 0;
        return QProxyStyle::sizeFromContents(type, option, contents + QSize(air, 0), widget);
    }

    /// Fusion outlines a check box or option in a shade of the window colour, which vanishes under a dark theme. For
    /// the frames, see drawFrame().
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_Frame && !(widget && widget->inherits("QComboBoxPrivateContainer"))) {
            return drawFrame(*option, *painter);
        }
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        const bool isIndicator = element == PE_IndicatorCheckBox || element == PE_IndicatorRadioButton;
        if (!isIndicator || !button || inkOn(button->palette.base().color()) != Qt::white) {
            return QProxyStyle::drawPrimitive(element, option, painter, widget);
        }
        QStyleOptionButton outlined = *button;
        outlined.palette.setColor(QPalette::Window, button->state & State_Enabled ? Qt::lightGray : Qt::darkGray);
        QProxyStyle::drawPrimitive(element, &outlined, painter, widget);
    }

    /// The frame of a box of several lines or a list, in Fusion's colour. Fusion strokes it along the widget's edge, so
    /// that at a fractional scale half of the line falls outside and the rest is rounded away: the box then lacks its
    /// top and left or its right and bottom side, and a locked one, as grey as the window, vanishes. A band one pixel
    /// wide covers at least one row of the screen's pixels at any scale.
    static void drawFrame(const QStyleOption& option, QPainter& painter) {
        const QColor line = option.palette.window().color().darker(140).lighter(108);
        const QRect edge = option.rect;
        painter.fillRect(edge.x(), edge.y(), edge.width(), 1, line);
        painter.fillRect(edge.x(), edge.bottom(), edge.width(), 1, line);
        painter.fillRect(edge.x(), edge.y(), 1, edge.height(), line);
        painter.fillRect(edge.right(), edge.y(), 1, edge.height(), line);
    }

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
        if (qobject_cast<const QCalendarWidget*>(widget) && (which == SP_ArrowLeft || which == SP_ArrowRight)) {
            return icon(which == SP_ArrowLeft ? "previous" : "next", widget->palette().highlightedText().color());
        }
        return QProxyStyle::standardIcon(which, option, widget);
    }

    using QProxyStyle::polish;
    /// The calendar's own red is hard to read under a dark theme.
    void polish(QWidget* widget) override {
        QProxyStyle::polish(widget);
        auto* calendar = qobject_cast<QCalendarWidget*>(widget);
        if (calendar && inkOn(calendar->palette().base().color()) == Qt::white) {
            QTextCharFormat weekend;
            weekend.setForeground(QColor(Qt::red).lighter());
            for (const auto day : {Qt::Saturday, Qt::Sunday}) calendar->setWeekdayTextFormat(day, weekend);
        }
    }
};

/// A key held down repeats in another window only while the window where it went down is still there to type in. The
/// Enter that unlocks the program, or that answers a message, would otherwise go on in the window that has the keyboard
/// next: it would move the focus in the card behind the lock screen, press a button of the window beneath the message,
/// or answer the message that it brought. A Page Down held in a panel goes on paging the card that it brought forward.
class HeldKeys : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool isPress = event->type() == QEvent::KeyPress;
        if ((!isPress && event->type() != QEvent::KeyRelease) || !watched->isWidgetType()) return false;
        const auto& key = static_cast<QKeyEvent&>(*event);
        QWidget* window = windowOf(static_cast<QWidget*>(watched));
        if (key.isAutoRepeat() || (isPress && repeatsRelease(key))) return window != wentDownIn_ && !stillOpen();
        if (isPress) {
            wentDownIn_ = window;
        } else {
            released_ = {key.key(), key.timestamp()};
        }
        return false;
    }

private:
    /// On the desktop, each window is a window of its own.
    static QWidget* windowOf(QWidget* control) {
        if (Form* form = Form::of(control)) return form;
        return control->window();
    }

    /// Neither gone nor behind a window that has opened over it since.
    bool stillOpen() const {
        if (!wentDownIn_ || !wentDownIn_->isVisible()) return false;
        const QWidget* modal = QApplication::activeModalWidget();
        return !modal || modal == wentDownIn_->window();
    }

    /// Qt sees a repeat only when both of its halves have come in together; a press at the very moment of the release
    /// of the same key is one too. Keys that the program makes itself carry no moment.
    bool repeatsRelease(const QKeyEvent& press) const {
        return press.timestamp() != 0 && released_ == std::pair(press.key(), press.timestamp());
    }

    // Only the key that went down last repeats.
    QPointer<QWidget> wentDownIn_;
    std::pair<int, quint64> released_;
};

}  // namespace

void prepareApplication(const QString& title) {
    loadIcons();
    useSystemLocale();
    QApplication::setApplicationName(title);
    QApplication::setStyle(new Style);
    QApplication::setWindowIcon(QIcon(":/icons/brelafonix.svg"));
    QApplication::setQuitOnLastWindowClosed(false);
    qApp->installEventFilter(new HeldKeys(qApp));

    auto* dutch = new QTranslator(qApp);
    if (dutch->load("qtbase_nl", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(dutch);
    }
}

}  // namespace bx
