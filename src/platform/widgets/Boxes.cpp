#include "platform/widgets/Boxes.h"

#include "platform/Error.h"
#include "platform/Limits.h"
#include "platform/Text.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Guard.h"
#include "platform/widgets/Messages.h"
#include "platform/widgets/Popups.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QRegularExpression>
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
        // Text that code puts in leaves the box unmodified.
        if (!isModified()) {
            held_ = text();
            heldExact_.reset();
        }
        updateGeometry();
    });
    // This one comes first, and whoever listens to it must read the typed number.
    connect(this, &QLineEdit::textEdited, this, [this] { exact_.reset(); });
    onCancel(this, [this] {
        if (text() == held_ || text().trimmed().isEmpty() || typedValue()) return;
        setText(held_);
        exact_ = heldExact_;
    });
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
    heldExact_ = exact_;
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

MomentBox::MomentBox(const QString& name, QString sample, QString characters)
    : sample_(std::move(sample)), characters_(std::move(characters)) {
    setObjectName(name);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    selectOnFocus(this);
    onLeave(this, [this] { takeTyped(false); });
    onCancel(this, [this] { dropTyped(); });
}

QSize MomentBox::sizeHint() const {
    // A line edit's own hint is seventeen characters wide; this one is as wide as its values.
    const QSize some = QLineEdit::sizeHint();
    const int wanted = fontMetrics().horizontalAdvance(sample_ + u' ') - fontMetrics().horizontalAdvance(u'x') * 17;
    return {some.width() + wanted, some.height()};
}

QSize MomentBox::minimumSizeHint() const {
    return sizeHint();
}

void MomentBox::showHeld() {
    setText(heldText());
}

bool MomentBox::takeTyped(bool throwing) {
    if (text() == heldText()) {
        // The click whose press was refused must not act, on its release, on the former value.
        if (!std::exchange(justRefused_, false) || throwing) return true;
        if (Form* form = Form::of(this)) form->returnTo(this);
        return false;
    }
    const std::optional<QString> complaint = take(text().trimmed());
    showHeld();
    if (!complaint) return true;
    if (throwing) {
        if (complaint->isEmpty()) return true;  // the window's own value stands
        setFocus();
        selectAll();
        throw InputError(*complaint);
    }
    if (!complaint->isEmpty()) warn(this, *complaint);
    if (Form* form = Form::of(this)) form->returnTo(this);
    justRefused_ = true;
    QTimer::singleShot(0, this, [this] { justRefused_ = false; });
    return false;
}

void MomentBox::dropTyped() {
    justRefused_ = false;
    if (text() != heldText() && refusal(text().trimmed())) showHeld();
}

void MomentBox::step(int steps) {
    if (isReadOnly() || !takeTyped(false)) return;
    // The part is the number of separators before the cursor.
    const int cursor = hasSelectedText() ? selectionStart() : cursorPosition();
    const auto isSeparator = [](QChar c) { return !c.isDigit(); };
    const int part = static_cast<int>(std::ranges::count_if(text().left(cursor), isSeparator));
    stepPart(part, steps);
    // The same part stays selected, so that the arrows go on stepping it.
    int begin = 0;
    for (int found = 0; found < part && begin < text().size(); ++begin) found += isSeparator(text()[begin]);
    int end = begin;
    while (end < text().size() && !isSeparator(text()[end])) ++end;
    setSelection(begin, end - begin);
}

void MomentBox::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    // A click into a whole value is for typing a new one over it, also when the box has the focus already. Typing
    // under way can still be mended where the click puts the cursor.
    if (!hasSelectedText() && text() == heldText()) selectAll();
}

void MomentBox::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (event->modifiers() == Qt::NoModifier && (key == Qt::Key_Up || key == Qt::Key_Down)) {
        return guarded(this, [&] { step(key == Qt::Key_Up ? 1 : -1); }), void();
    }
    if (isEnter(*event)) {
        // Enter also leaves the box; a refused text keeps it here, and no button acts on the former value.
        if (takeTyped(false)) QLineEdit::keyPressEvent(event);
        return;
    }
    const QChar typed = typedCharacter(*event);
    if (typed.isNull() || typed.isDigit() || characters_.contains(typed)) QLineEdit::keyPressEvent(event);
}

DateBox::DateBox(const QString& name) : MomentBox(name, formatDate({2088, 12, 28}), "-/., ") {
    calendar_ = addAction(icon("calendar"), TrailingPosition);
    calendar_->setObjectName(name + "_calendar");
    calendar_->setToolTip("Kies de datum");
    connect(calendar_, &QAction::triggered, this, [this] { guarded(this, [this] { showCalendar(); }); });
    hold(QDate());
}

QString DateBox::heldText() const {
    return formatDate(held_);
}

void DateBox::hold(QDate date) {
    held_ = date;
    showHeld();
}

void DateBox::allowEmpty(QDate start) {
    start_ = start;
    emptyAllowed_ = true;
}

void DateBox::setValue(QDate date) {
    hold(date.isValid() ? date : QDate());
}

QDate DateBox::value() {
    takeTyped(true);
    return held_;
}

void DateBox::pick(QDate date) {
    if (date == held_) return showHeld();
    hold(date);
    emit edited(date);
}

void DateBox::setCalendarPopup(bool offered) {
    calendar_->setVisible(offered);
    updateGeometry();
}

std::optional<QString> DateBox::refusal(const QString& typed) const {
    if (typed.isEmpty()) return std::nullopt;
    const QDate date = parseTypedDate(typed);
    if (!date.isValid()) return "'" + typed + "' is geen geldige datum";
    if (date.year() < FirstYear || date.year() > LastYear)
        return QString("Geef een datum in de jaren %1 tot en met %2").arg(FirstYear).arg(LastYear);
    return std::nullopt;
}

std::optional<QString> DateBox::take(const QString& typed) {
    if (auto refused = refusal(typed)) return refused;
    if (typed.isEmpty()) {
        if (emptyAllowed_) pick(QDate());  // else the former date simply comes back
        return std::nullopt;
    }
    const QDate date = parseTypedDate(typed);
    pick(date);
    // A window that answers the date with another one, such as the first day after a closed period, refuses it.
    if (held_ != date) return QString();
    return std::nullopt;
}

void DateBox::stepPart(int part, int steps) {
    const QDate from = held_.isValid() ? held_ : start_.isValid() ? start_ : QDate::currentDate();
    if (!held_.isValid()) return pick(from);
    // The parts stand in the locale's order: "dd-MM-yyyy" gives "dMy".
    static const QRegularExpression repeated("[^dMy]|(.)(?=\\1)");
    const QString order = shortDateFormat().remove(repeated);
    const QChar kind = part < order.size() ? order[part] : u'd';
    const QDate next = kind == u'y' ? from.addYears(steps) : kind == u'M' ? from.addMonths(steps) : from.addDays(steps);
    if (next.year() >= FirstYear && next.year() <= LastYear) pick(next);
}

void DateBox::keyPressEvent(QKeyEvent* event) {
    const bool opens =
        event->key() == Qt::Key_F4 || (event->key() == Qt::Key_Down && event->modifiers() == Qt::AltModifier);
    if (opens && calendar_->isVisible()) return guarded(this, [this] { showCalendar(); }), void();
    MomentBox::keyPressEvent(event);
}

void DateBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ReadOnlyChange) calendar_->setEnabled(!isReadOnly());
    MomentBox::changeEvent(event);
}

void DateBox::showCalendar() {
    if (isReadOnly() || !takeTyped(false)) return;
    const QDate shown = held_.isValid() ? held_ : start_.isValid() ? start_ : QDate::currentDate();
    if (const auto date = pickDate(this, shown)) pick(*date);
    setFocus(Qt::PopupFocusReason);
}

TimeBox::TimeBox(const QString& name) : MomentBox(name, "23:59", ":.") {
    hold({0, 0});
}

QString TimeBox::heldText() const {
    return formatTime(held_);
}

void TimeBox::hold(QTime time) {
    held_ = time;
    showHeld();
}

void TimeBox::setValue(QTime time) {
    hold(time.isValid() ? time : QTime(0, 0));
}

QTime TimeBox::value() {
    takeTyped(true);
    return held_;
}

std::optional<QString> TimeBox::refusal(const QString& typed) const {
    if (typed.isEmpty() || parseTypedTime(typed).isValid()) return std::nullopt;
    return "'" + typed + "' is geen geldige tijd";
}

std::optional<QString> TimeBox::take(const QString& typed) {
    if (auto refused = refusal(typed)) return refused;
    if (typed.isEmpty()) return std::nullopt;
    const QTime time = parseTypedTime(typed);
    const bool changed = time != held_;
    hold(time);
    if (changed) emit edited(time);
    return std::nullopt;
}

void TimeBox::stepPart(int part, int steps) {
    const QTime next = held_.addSecs(part == 0 ? steps * 3600 : steps * 60);
    hold(next);
    emit edited(next);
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
    // In the dropped list, text that no entry begins with leaves none to take: Enter then takes nothing.
    onEvent(view(), QEvent::KeyPress, [this](QEvent& event) {
        const QString typed = typedText(static_cast<QKeyEvent&>(event));
        if (!typesAhead(typed)) return false;
        const int found = findTyped(typed_.add(typed));
        view()->selectionModel()->setCurrentIndex(found < 0 ? QModelIndex() : model()->index(found, modelColumn()),
                                                  QItemSelectionModel::ClearAndSelect);
        return true;
    });
}

bool PickList::typesAhead(const QString& typed) const {
    // The space bar that does not go on with a text drops the list down.
    return !typed.isEmpty() && !isEditable() && (typed != u" " || typed_.isTyping());
}

int PickList::findTyped(const QString& typed) const {
    for (int index = 0; index < count(); ++index) {
        if (beginsWithTyped(itemText(index), typed)) return index;
    }
    return -1;
}

void PickList::keyPressEvent(QKeyEvent* event) {
    const QString typed = typedText(*event);
    if (!typesAhead(typed)) return QComboBox::keyPressEvent(event);
    // Text that no entry begins with picks none, and also drops a key that the list lacks.
    const int found = findTyped(typed_.add(typed));
    if (found == currentIndex() && (found >= 0 || unlistedKey_.isNull())) return;
    unlistedKey_ = {};
    setCurrentIndex(found);
    emit picked();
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

void PickList::dropDown() {
    setFocus();
    if (window()->isActiveWindow()) return showPopup();
    dropsWhenActive_ = true;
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
    // Keys typed after a message, or back from another control, begin a new search.
    if (type == QEvent::FocusOut) typed_.clear();
    // With the focus that the window's activation gives, unless the user has gone to another control meanwhile.
    if (type == QEvent::WindowActivate && window()->focusWidget() != this) dropsWhenActive_ = false;
    if (type == QEvent::FocusIn && std::exchange(dropsWhenActive_, false)) {
        QComboBox::event(event);
        showPopup();
        return true;
    }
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
