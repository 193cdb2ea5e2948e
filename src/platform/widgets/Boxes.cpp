#include "platform/widgets/Boxes.h"

#include "platform/Error.h"
#include "platform/Limits.h"
#include "platform/Text.h"
#include "platform/widgets/Guard.h"
#include "platform/widgets/Messages.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <QTimer>

namespace bx {
namespace {

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

}  // namespace

QChar NumericKeyFilter(QChar typed) {
    if (typed == u'.' || typed == u',') return DecimalSeparator();
    return isDigit(typed) || typed == u'-' || typed == u'\b' ? typed : QChar();
}

QChar DateKeyFilter(QChar typed) {
    if (QStringView(u"\r-/,.").contains(typed)) return u'\r';
    return isDigit(typed) || typed == u'\b' ? typed : QChar();
}

NumberBox::NumberBox(const QString& name, NumberFormat format) : format_(format) {
    setObjectName(name);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(this, &QLineEdit::textChanged, this, [this] {
        exact_.reset();
        updateGeometry();
    });
    // This one comes first, and whoever listens to it must read the typed number.
    connect(this, &QLineEdit::textEdited, this, [this] { exact_.reset(); });
}

QSize NumberBox::minimumSizeHint() const {
    // An amount is never cut: the box is at least as wide as what it shows.
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QMargins margins = textMargins() + contentsMargins();
    const QSize content(fontMetrics().horizontalAdvance(text()) + margins.left() + margins.right() + 2 * 2 + 1,
                        fontMetrics().height());
    const QSize shown = style()->sizeFromContents(QStyle::CT_LineEdit, &option, content, this);
    return QLineEdit::minimumSizeHint().expandedTo({shown.width(), 0});
}

void NumberBox::setValue(const Value& value) {
    setText(value.isNull() ? QString() : formatNumber(value.toDecimal(), format_));
    if (!value.isNull()) exact_ = value.toDecimal();
}

std::optional<Decimal> NumberBox::typedValue() const {
    return exact_ ? exact_ : parseNumber(text());
}

Decimal NumberBox::value() {
    if (const auto number = typedValue()) return format_ == NumberFormat::Plain ? *number : checkedAmount(*number);
    if (text().trimmed().isEmpty()) return 0;
    setFocus();
    selectAll();
    throw InputError("'" + text() + "' is geen geldig getal");
}

void NumberBox::keyPressEvent(QKeyEvent* event) {
    const QChar typed = typedCharacter(*event);
    if (typed.isNull()) {
        QLineEdit::keyPressEvent(event);
    } else if (const QChar passed = NumericKeyFilter(typed); !passed.isNull()) {
        QKeyEvent filtered(event->type(), event->key(), event->modifiers(), passed);
        QLineEdit::keyPressEvent(&filtered);
    }
}

MemoBox::MemoBox(const QString& name, int visibleLines) : visibleLines_(visibleLines) {
    setObjectName(name);
    setTabChangesFocus(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!filling_) emit edited();
    });
}

void MemoBox::setText(const QString& text) {
    const QScopedValueRollback fromCode(filling_, true);
    setPlainText(withLf(text));
}

QString MemoBox::text() const {
    return withCrLf(toPlainText());
}

QSize MemoBox::sizeHint() const {
    return {200, fontMetrics().lineSpacing() * visibleLines_ + 14};
}

QSize MemoBox::minimumSizeHint() const {
    return {80, fontMetrics().lineSpacing() * std::min(visibleLines_, 2) + 14};
}

DateBox::DateBox(const QString& name) {
    setObjectName(name);
    setDisplayFormat(shortDateFormat());
    setCalendarPopup(true);
    calendarWidget()->setFirstDayOfWeek(Qt::Monday);
    setKeyboardTracking(false);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    accepted_ = date();
    connect(this, &QDateEdit::dateChanged, this, &DateBox::takeDate);
    // A full date takes no more digits, so a click selects the part to type over.
    onEvent(lineEdit(), QEvent::MouseButtonRelease, [this](QEvent&) {
        if (!lineEdit()->hasSelectedText()) setSelectedSection(currentSection());
        return false;
    });
}

void DateBox::takeDate(QDate now) {
    if (!filling_ && !isEmpty() && (now.year() < FirstYear || now.year() > LastYear)) {
        setValue(accepted_);
        return warn(this, QString("Geef een datum in de jaren %1 tot en met %2").arg(FirstYear).arg(LastYear));
    }
    accepted_ = now;
    if (!filling_) emit edited(isEmpty() ? QDate() : now);
}

void DateBox::allowEmpty(QDate start) {
    start_ = start;
    setSpecialValueText(" ");
}

void DateBox::setValue(QDate date) {
    const QScopedValueRollback fromCode(filling_, true);
    setDate(date.isValid() ? date : minimumDate());
}

QDate DateBox::value() {
    interpretText();
    return isEmpty() ? QDate() : date();
}

void DateBox::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (start_.isValid() && !isReadOnly()) {
        if (key == Qt::Key_Delete) return setDate(minimumDate());
        if (isEmpty() && ((key >= Qt::Key_0 && key <= Qt::Key_9) || key == Qt::Key_Up || key == Qt::Key_Down)) {
            setDate(start_);
            setSelectedSection(sectionAt(0));
            if (event->text().isEmpty()) return;
        }
    }
    QDateEdit::keyPressEvent(event);
}

void DateBox::mousePressEvent(QMouseEvent* event) {
    QDateEdit::mousePressEvent(event);
    if (isEmpty()) calendarWidget()->setCurrentPage(start_.year(), start_.month());
}

TimeBox::TimeBox(const QString& name) {
    setObjectName(name);
    setDisplayFormat("HH:mm");
    setKeyboardTracking(false);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QTimeEdit::timeChanged, this, [this](QTime now) {
        if (!filling_) emit edited(now);
    });
}

void TimeBox::setValue(QTime time) {
    const QScopedValueRollback fromCode(filling_, true);
    setTime(time.isValid() ? time : QTime(0, 0));
}

QTime TimeBox::value() {
    interpretText();
    return time();
}

PickList::PickList(const QString& name) {
    setObjectName(name);
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(6);
    setMaxVisibleItems(16);
    setFocusPolicy(Qt::StrongFocus);
    setStyleSheet("combobox-popup: 0");  // a list that drops down and scrolls, not a menu as high as the screen
    connect(this, &QComboBox::activated, this, [this] {
        if (!filling_) emit picked();
    });
    connect(this, &QComboBox::currentTextChanged, this, [this] { updateGeometry(); });
}

QSize PickList::minimumSizeHint() const {
    // The entry shown is never cut, however narrow the list may be otherwise.
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QSize text(fontMetrics().horizontalAdvance(currentText()) + 8, fontMetrics().height());
    const QSize shown = style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, this);
    return QComboBox::minimumSizeHint().expandedTo({shown.width(), 0});
}

void PickList::setRows(RowSet rows, const QString& keyColumn, const QString& textColumn) {
    const QScopedValueRollback fromCode(filling_, true);
    const Value kept = key();
    rows_ = std::move(rows);
    keyColumn_ = keyColumn;
    QStringList texts;
    for (const Row& row : rows_) texts << displayText(row[textColumn]);
    clear();
    addItems(texts);
    setKey(kept);
}

void PickList::setTexts(const QStringList& texts) {
    RowSet rows({"text"});
    for (const QString& text : texts) rows.append({text});
    setRows(std::move(rows), "text", "text");
}

void PickList::setKey(const Value& key) {
    const QScopedValueRollback fromCode(filling_, true);
    unlistedKey_ = key;
    setCurrentIndex(key.isNull() ? -1 : rows_.indexOf(keyColumn_, key));
}

Value PickList::key() const {
    const Row* row = current();
    return row ? (*row)[keyColumn_] : unlistedKey_;
}

const Row* PickList::current() const {
    return currentIndex() >= 0 && currentIndex() < rows_.size() ? &rows_[currentIndex()] : nullptr;
}

void PickList::showPopup() {
    // The list is as wide as its longest entry, so that no account or name in it is cut.
    const int scrollBar = count() > maxVisibleItems() ? style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
    view()->setMinimumWidth(std::max(width(), view()->sizeHintForColumn(0) + scrollBar + 2 * view()->frameWidth()));
    QComboBox::showPopup();
}

void PickList::hidePopup() {
    justClosed_ = view()->isVisible();
    QTimer::singleShot(0, this, [this] { justClosed_ = false; });
    QComboBox::hidePopup();
}

void PickList::paintEvent(QPaintEvent* event) {
    if (!readOnly_) return QComboBox::paintEvent(event);
    // Locked, it looks like a locked text box: grey, and without an arrow that invites a click.
    QStylePainter painter(this);
    QStyleOptionFrame box;
    box.initFrom(this);
    box.lineWidth = 1;
    painter.drawPrimitive(QStyle::PE_PanelLineEdit, box);
    painter.drawItemText(rect().adjusted(4, 0, -2, 0), Qt::AlignVCenter, palette(), isEnabled(), currentText(),
                         QPalette::Text);
}

bool PickList::event(QEvent* event) {
    const QEvent::Type type = event->type();
    // The Enter that picks an entry can arrive once more when the list has closed; it must not also press OK.
    if (type == QEvent::KeyPress && std::exchange(justClosed_, false) && isEnter(*static_cast<QKeyEvent*>(event))) {
        return true;
    }
    const bool isClick = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    const bool isKey = type == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() != Qt::Key_Tab &&
                       static_cast<QKeyEvent*>(event)->key() != Qt::Key_Backtab;
    // A wheel that merely passes over the list must not change it.
    const bool blocked = type == QEvent::Wheel ? readOnly_ || !hasFocus() : readOnly_ && (isClick || isKey);
    if (!blocked) return QComboBox::event(event);
    event->ignore();
    return true;
}

}  // namespace bx
