#include "platform/widgets/Controls.h"

#include "platform/Files.h"
#include "platform/Launch.h"
#include "platform/Text.h"

#include <QApplication>
#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QShortcut>
#include <QSvgRenderer>
#include <QTimer>
#include <QValidator>

#include <algorithm>
#include <limits>
#include <memory>

namespace bx {
namespace {

constexpr const char* SelectsOnFocus = "selectsOnFocus";

/// Whether the widget takes the keyboard only in passing, as a frame or a menu does before it hands it on or back.
bool takesKeyboardInPassing(const QWidget* widget) {
    return widget->isWindow() || qobject_cast<const QMdiSubWindow*>(widget) || qobject_cast<const QMdiArea*>(widget) ||
           qobject_cast<const QScrollArea*>(widget) || qobject_cast<const QMenuBar*>(widget) ||
           qobject_cast<const QMenu*>(widget);
}

/// Keeps a box within its length limit, which the box itself would apply by cutting what is typed, pasted or filled in
/// from code anywhere, also between the two halves of a character outside the basic plane (stored as "?"), between a
/// letter and its accent, or in the middle of an emoji sequence. Of what comes in, it keeps the whole characters that
/// fit, as a reader sees them.
class WholeCharacters : public QValidator {
public:
    WholeCharacters(QLineEdit* box, int limit) : QValidator(box), box_(box), limit_(limit) {
        connect(box, &QLineEdit::textChanged, this, [this](const QString& text) { former_ = text; });
    }

    State validate(QString& input, int& cursor) const override {
        if (input.size() <= limit_) return Acceptable;
        // What came in ends at the cursor, and the rest of the former text follows it; a text from code leaves the
        // cursor at its end. What stood before it stays as it was.
        const qsizetype after = input.size() - cursor;
        const qsizetype mostBefore = std::min<qsizetype>(cursor, former_.size() - after);
        qsizetype before = 0;
        while (before < mostBefore && input[before] == former_[before]) ++before;
        QString kept = leftWhole(input.first(cursor), std::max(limit_ - after, before));
        if (kept.size() < before) kept = input.first(before);
        const QString result = kept + input.sliced(input.size() - after);
        // Where the user has typed or pasted (a text from code leaves nothing to undo) and none of it fits, nothing
        // happens, as in a full box.
        if (result == former_ && box_->isUndoAvailable()) return Invalid;
        cursor = static_cast<int>(kept.size());
        input = result;
        return Acceptable;
    }

private:
    QLineEdit* box_;
    qsizetype limit_;
    QString former_;
};

/// Selects a box's text when the keyboard comes to it from another control, of its own window or of another, and
/// once more when the click that brought it is released: the press puts the cursor where it lands. When no other
/// control has had the keyboard since the box left, as after a click on its window's title bar or a label, a trip to a
/// menu or to another program, the box is as the user left it. Selecting at every click, it does the same at the
/// release of any later click.
class SelectionOnFocus : public QObject {
public:
    SelectionOnFocus(QWidget* box, FocusSelection selection, bool everyClick)
        : QObject(box),
          box_(box),
          selection_(selection),
          everyClick_(everyClick),
          line_(lineOf(box)),
          memo_(qobject_cast<QPlainTextEdit*>(box)) {
        box->installEventFilter(this);
        surface_ = memo_ ? memo_->viewport() : line_;
        if (surface_ != box) surface_->installEventFilter(this);
        if (line_) {
            // A value that the window puts in while the user has not typed is typed over, as the one that was there.
            connect(line_, &QLineEdit::textEdited, this, [this] { typed_ = true; });
            connect(line_, &QLineEdit::textChanged, this, [this] {
                if (!typed_ && line_->hasFocus()) select(true);
            });
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::FocusIn:
                if (watched == box_ || watched == line_) arrive(static_cast<QFocusEvent*>(event)->reason());
                break;
            case QEvent::FocusOut:
                if ((watched == box_ || watched == line_) && isWhole()) leave();
                break;
            case QEvent::MouseButtonPress:
                if (everyClick_ && watched == surface_ && box_->hasFocus()) {
                    clicked_ = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
                }
                break;
            case QEvent::MouseButtonRelease:
                // A drag selects what it passes over; a plain click selects from where it landed.
                if (watched == surface_ && std::exchange(clicked_, false) && !hasSelection()) select(false);
                break;
            case QEvent::KeyPress:
                clicked_ = false;
                // Before the box changes, so that what the window makes of the typing is not taken for its own value.
                if (!static_cast<QKeyEvent*>(event)->text().isEmpty()) typed_ = true;
                break;
            default: break;
        }
        return false;
    }

private:
    void arrive(Qt::FocusReason reason) {
        clicked_ = false;
        if (away_) {
            // Still connected: no other control has had the keyboard.
            disconnect(std::exchange(away_, {}));
            return restore();
        }
        typed_ = false;
        clicked_ = reason == Qt::MouseFocusReason;
        // A memo's press on selected text would start a drag, and its release would then drop the selection.
        if (!clicked_ || !memo_) select(!clicked_);
    }

    void leave() {
        clicked_ = false;
        if (memo_) {
            kept_ = {memo_->textCursor().anchor(), memo_->textCursor().position()};
        } else if (line_->hasSelectedText()) {
            const int start = line_->selectionStart();
            const int end = line_->selectionEnd();
            kept_ = line_->cursorPosition() == start ? std::pair(end, start) : std::pair(start, end);
        } else {
            kept_ = {line_->cursorPosition(), line_->cursorPosition()};
        }
        // Watches until another control gets the keyboard; a box that comes back before that comes back as it was.
        disconnect(away_);
        away_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (now && now != box_ && now != line_ && !takesKeyboardInPassing(now))
                disconnect(std::exchange(away_, {}));
        });
    }

    /// Gives the box back its cursor and selection, which a line edit drops when the focus goes to a frame or the
    /// menu bar.
    void restore() const {
        const auto [anchor, position] = kept_;
        if (memo_) {
            QTextCursor cursor = memo_->textCursor();
            cursor.setPosition(anchor);
            cursor.setPosition(position, QTextCursor::KeepAnchor);
            memo_->setTextCursor(cursor);
        } else if (anchor == position) {
            line_->setCursorPosition(position);
        } else {
            line_->setSelection(anchor, position - anchor);
        }
    }

    static QLineEdit* lineOf(QWidget* box) {
        if (auto* line = qobject_cast<QLineEdit*>(box)) return line;
        return box->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    }

    /// False while the box is being destroyed, when it gives up the focus as a bare widget.
    bool isWhole() const {
        return memo_ ? qobject_cast<QPlainTextEdit*>(box_) != nullptr
                     : qobject_cast<QLineEdit*>(static_cast<QObject*>(line_)) != nullptr;
    }

    bool isLocked() const { return box_->property("readOnly").toBool() || (line_ && line_->isReadOnly()); }

    bool hasSelection() const { return memo_ ? memo_->textCursor().hasSelection() : line_->hasSelectedText(); }

    /// Entering other than by a click, the cursor counts as standing at the start of a one-line box.
    void select(bool entering) const {
        if (isLocked()) return;
        const bool fromCaret = selection_ == FocusSelection::RestOfLine;
        if (memo_) {
            QTextCursor cursor = memo_->textCursor();
            if (!fromCaret) cursor.movePosition(QTextCursor::StartOfLine);
            cursor.movePosition(QTextCursor::EndOfLine, QTextCursor::KeepAnchor);
            memo_->setTextCursor(cursor);
        } else if (fromCaret && !entering) {
            const int caret = line_->cursorPosition();
            line_->setSelection(caret, static_cast<int>(line_->text().size()) - caret);
        } else {
            line_->selectAll();
        }
    }

    QWidget* box_;
    FocusSelection selection_;
    bool everyClick_;
    QLineEdit* line_;
    QPlainTextEdit* memo_;
    QWidget* surface_;
    bool clicked_ = false;          ///< a click is bringing the focus, or clicking again; its release selects
    bool typed_ = false;            ///< the user has typed since the keyboard came
    QMetaObject::Connection away_;  ///< while the box is left and no other control has had the keyboard
    std::pair<int, int> kept_;      ///< the anchor and the cursor of the selection that the box had when it was left
};

bool isDark(QColor color) {
    return 0.299 * color.red() + 0.587 * color.green() + 0.114 * color.blue() < 140;
}

}  // namespace

QString element(const QString& array, int index) {
    return array + "_" + QString::number(index);
}

QString literal(QString text) {
    return text.replace("&", "&&");
}

QPushButton* button(const QString& name, const QString& caption, const QString& toolTip) {
    auto* control = named(name, new QPushButton(caption));
    control->setAutoDefault(false);
    control->setToolTip(toolTip);
    return control;
}

QToolButton* iconButton(const QString& name, const QString& picture, const QString& toolTip) {
    auto* control = named(name, new QToolButton);
    control->setIcon(icon(picture));
    control->setToolTip(toolTip);
    control->setAccessibleName(toolTip);
    return control;
}

QCheckBox* checkBox(const QString& name, const QString& caption) {
    return named(name, new QCheckBox(caption));
}

QRadioButton* option(const QString& name, const QString& caption) {
    return named(name, new QRadioButton(caption));
}

QLineEdit* textBox(const QString& name, int maxLength) {
    auto* box = named(name, new QLineEdit);
    // The box's own limit would cut by halves.
    box->setMaxLength(std::numeric_limits<int>::max());
    if (maxLength > 0) box->setValidator(new WholeCharacters(box, maxLength));
    // A long name filled in from code shows its beginning, not its end. What the user types stays where it is typed,
    // also when the keys reach a window that is not the active one: an edit is told before its change.
    auto edited = std::make_shared<bool>(false);
    QObject::connect(box, &QLineEdit::textEdited, box, [edited] { *edited = true; });
    QObject::connect(box, &QLineEdit::textChanged, box, [box, edited] {
        if (!std::exchange(*edited, false) && !box->hasFocus()) box->setCursorPosition(0);
    });
    return box;
}

QLineEdit* passwordBox(const QString& name) {
    QLineEdit* box = textBox(name);
    box->setEchoMode(QLineEdit::Password);
    box->setStyleSheet("lineedit-password-character: 42");  // "*"
    return box;
}

QTabWidget* tabWidget(const QString& name) {
    QTabWidget* tabs = named(name, new QTabWidget);
    const auto turnOn = [tabs](QKeyCombination key, int step) {
        const auto turn = [=] { tabs->setCurrentIndex((tabs->currentIndex() + step + tabs->count()) % tabs->count()); };
        new QShortcut(key, tabs, tabs, turn);
    };
    turnOn(Qt::CTRL | Qt::Key_Tab, 1);
    turnOn(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, -1);
    return tabs;
}

QProgressBar* progressBar(const QString& name) {
    auto* bar = named(name, new QProgressBar);
    bar->setTextVisible(false);
    bar->hide();
    return bar;
}

QLabel* label(const QString& name, const QString& text) {
    auto* control = named(name, new QLabel);
    control->setTextFormat(Qt::PlainText);
    control->setText(text);
    return control;
}

QLabel* paragraph(const QString& name, const QString& text) {
    QLabel* control = label(name, text);
    control->setWordWrap(true);
    return control;
}

QLabel* heading(const QString& name, const QString& text) {
    QLabel* control = bold(label(name, text));
    QFont font = control->font();
    font.setPointSizeF(font.pointSizeF() * 1.8);
    control->setFont(font);
    return control;
}

QLabel* webLink(const QString& name, const QString& url) {
    const QString shown = url.section("://", -1).toHtmlEscaped();
    auto* link = named(name, new QLabel("<a href=\"" + url.toHtmlEscaped() + "\">" + shown + "</a>"));
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    link->setFocusPolicy(Qt::TabFocus);
    QObject::connect(link, &QLabel::linkActivated, link, &OpenUrl);
    return link;
}

QLabel* clockLabel(const QString& name, QString (*format)(const QDateTime&)) {
    QLabel* control = label(name, format(QDateTime::currentDateTime()));
    control->setContentsMargins(8, 0, 8, 0);
    auto* ticks = new QTimer(control);
    ticks->callOnTimeout(control, [control, format] { control->setText(format(QDateTime::currentDateTime())); });
    ticks->start(std::chrono::seconds(1));
    return control;
}

QFrame* horizontalLine(const QString& name) {
    auto* line = named(name, new QFrame);
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    return line;
}

QLabel* picture(const QString& name, const QString& picture, int size) {
    QLabel* control = label(name);
    control->setPixmap(icon(picture).pixmap(size));
    control->setFixedSize(size, size);
    return control;
}

QIcon icon(const QString& picture, QColor ink) {
    if (!ink.isValid()) ink = QApplication::palette().color(QPalette::ButtonText);
    const QColor greyed = QApplication::palette().color(QPalette::Disabled, QPalette::ButtonText);
    // Drawn once: a window with many date boxes opens as fast as one without.
    static auto* const drawn = new QHash<QString, QIcon>;  // kept to the end, when no pixmap may be freed any more
    const QString key = picture + ink.name(QColor::HexArgb) + greyed.name(QColor::HexArgb);
    if (const auto found = drawn->constFind(key); found != drawn->cend()) return *found;
    const QByteArray source = readFile(":/icons/" + picture + ".svg");
    QIcon& result = (*drawn)[key];
    for (const auto& [mode, color] : {std::pair(QIcon::Normal, ink), std::pair(QIcon::Disabled, greyed)}) {
        QSvgRenderer drawing(QByteArray(source).replace("currentColor", color.name().toLatin1()));
        for (const int size : {16, 18, 28, 32, 64, 160}) {
            QPixmap pixmap(size, size);
            pixmap.fill(Qt::transparent);
            QPainter painter(&pixmap);
            drawing.render(&painter);
            painter.end();
            result.addPixmap(pixmap, mode);
        }
    }
    return result;
}

QColor bgr(quint32 blueGreenRed) {
    return QColor::fromRgb(qBlue(blueGreenRed), qGreen(blueGreenRed), qRed(blueGreenRed));
}

quint32 toBgr(QColor color) {
    return color.blue() << 16 | color.green() << 8 | color.red();
}

QColor inkOn(QColor background) {
    return isDark(background) ? Qt::white : Qt::black;
}

void setBackColor(QWidget* control, QColor color) {
    QPalette palette;
    if (color.isValid()) {
        const bool isBox = control->focusPolicy() != Qt::NoFocus && !qobject_cast<QAbstractButton*>(control);
        const auto paint = [&](QPalette::ColorRole back, QPalette::ColorRole text) {
            for (const auto state : {QPalette::Active, QPalette::Inactive}) {
                palette.setColor(state, back, color);
                palette.setColor(state, text, inkOn(color));
            }
        };
        paint(control->backgroundRole(), control->foregroundRole());
        if (isBox) paint(QPalette::Base, QPalette::Text);
    }
    control->setPalette(palette);
    if (control->focusPolicy() == Qt::NoFocus) control->setAutoFillBackground(color.isValid());
}

void setTextColor(QWidget* control, QColor color) {
    const QPalette theme = QApplication::palette();
    if (color.isValid() && isDark(theme.color(QPalette::Window)) && isDark(color)) {
        color = QColor::fromHslF(color.hslHueF(), color.hslSaturationF(), 0.72F);
    }
    QPalette palette = control->palette();
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        for (const auto state : {QPalette::Active, QPalette::Inactive}) {
            palette.setColor(state, role, color.isValid() ? color : theme.color(role));
        }
    }
    control->setPalette(palette);
}

void selectOnFocus(QWidget* box, FocusSelection selection) {
    if (box->property(SelectsOnFocus).toBool()) return;
    Q_ASSERT(qobject_cast<QPlainTextEdit*>(box) || qobject_cast<QLineEdit*>(box) ||
             box->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly));
    box->setProperty(SelectsOnFocus, true);
    new SelectionOnFocus(box, selection, false);
}

void selectOnClick(QWidget* box) {
    if (box->property(SelectsOnFocus).toBool()) return;
    Q_ASSERT(qobject_cast<QLineEdit*>(box) || box->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly));
    box->setProperty(SelectsOnFocus, true);
    new SelectionOnFocus(box, FocusSelection::Line, true);
}

void setLocked(QWidget* box, bool locked) {
    box->setProperty("readOnly", locked);
    setBackColor(box, locked ? QApplication::palette().color(QPalette::Window) : QColor());
}

void showProgress(QProgressBar* bar, int value, int maximum) {
    // A bar that is shown paints its window at once as its value changes: laid out first, a caption beside it that has
    // just changed shows whole.
    bar->show();
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    bar->setRange(0, maximum);
    bar->setValue(value);
    QApplication::sendPostedEvents(bar->window(), QEvent::UpdateRequest);
}

void CenterCursor(const QWidget* window) {
    QCursor::setPos(window->mapToGlobal(QPoint(window->width() / 2, window->height() / 2)));
}

}  // namespace bx
