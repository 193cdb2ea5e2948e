#include "masterdata/windows/FieldPanel.h"

namespace bx {
namespace {

/// Between a field and the next.
constexpr int FieldGap = 6;

/// The control array of a kind of field; empty for a kind that has no control.
QString arrayOf(FieldKind kind) {
    switch (kind) {
        case FieldKind::Text: return "Txt";
        case FieldKind::Memo: return "Mem";
        case FieldKind::Number: return "Num";
        case FieldKind::Flag: return "Chk";
        case FieldKind::MainList:
        case FieldKind::SourcesList: return "cmb";
    }
    return {};
}

}  // namespace

NumberFormat formatOf(const ScreenField& field) {
    return field.kind == FieldKind::Number && !field.whole ? NumberFormat::Price : NumberFormat::Plain;
}

FieldPanel::FieldPanel(const Screen& screen) : keyColumn_(screen.keyColumn()) {
    QHBoxLayout* fields = row({});
    fields->setContentsMargins({});
    fields->setSpacing(0);
    setLayout(fields);

    QHash<QString, int> elements;
    for (const ScreenField& field : screen.fields) {
        const QString array = arrayOf(field.kind);
        const QString name = element(array, elements[array]++);
        if (field.width > 0 && !array.isEmpty()) fields->addWidget(addField(field, name), field.width);
    }
    fields->addStretch();
}

FieldPanel::Box FieldPanel::makeBox(const ScreenField& field, const QString& name) {
    if (field.isList()) {
        auto* list = new PickList(name);
        list->setTexts(field.entries);
        on(list, &PickList::picked, this, &FieldPanel::touch);
        return {field.column, list, [=](const Value& value) { list->setKey(value); }, [=] { return list->key(); }};
    }
    if (field.kind == FieldKind::Flag) {
        QCheckBox* flag = checkBox(name);
        on(flag, &QCheckBox::clicked, this, &FieldPanel::touch);
        return {field.column, flag, [=](const Value& value) { flag->setChecked(value.toBool()); },
                [=] { return Value(flag->isChecked()); }};
    }
    if (field.kind == FieldKind::Memo) {
        auto* memo = selectingOnFocus(new MemoBox(name, 4), FocusSelection::RestOfLine);
        on(memo, &MemoBox::edited, this, &FieldPanel::touch);
        return {
            field.column, memo, [=](const Value& value) { memo->setText(value.toString()); },
            [memo, limit = field.maxLength, caption = field.caption] {
                if (limit > 0 && memo->text().size() > limit) {
                    throw InputError(QString("In het veld '%1' passen hoogstens %2 tekens").arg(caption).arg(limit));
                }
                return Value(memo->text());
            }};
    }
    if (field.kind == FieldKind::Number) {
        auto* number = selectingOnFocus(new NumberBox(name, formatOf(field)), FocusSelection::RestOfLine);
        if (field.maxLength > 0) number->setMaxLength(field.maxLength);
        on(number, &QLineEdit::textEdited, this, &FieldPanel::touch);
        return {field.column, number, [=](const Value& value) { number->setValue(value); },
                [=] { return number->text().isEmpty() ? Value() : Value(number->value()); }};
    }
    QLineEdit* text = selectingOnFocus(textBox(name, field.maxLength), FocusSelection::RestOfLine);
    on(text, &QLineEdit::textEdited, this, &FieldPanel::touch);
    return {field.column, text,
            [=](const Value& value) {
                text->setText(value.toString());
                text->setCursorPosition(0);
            },
            [=] { return Value(text->text()); }};
}

QWidget* FieldPanel::addField(const ScreenField& field, const QString& name) {
    QLabel* caption = label(element("Lbl", static_cast<int>(boxes_.size())), field.caption);
    QWidget* control = boxes_.emplace_back(makeBox(field, name)).control;
    control->setAccessibleName(field.caption);
    // Names and descriptions keep their width when the panel is narrower than its fields: the window scrolls instead.
    if (field.kind == FieldKind::Text || field.isList()) control->setMinimumWidth(std::max(field.width - FieldGap, 0));
    QVBoxLayout* stack = column({caption, control});
    if (field.kind == FieldKind::Number) caption->setAlignment(Qt::AlignRight);
    if (field.kind == FieldKind::Flag) {
        caption->setAlignment(Qt::AlignHCenter);
        control->setMinimumHeight(QLineEdit().sizeHint().height());
        stack->setAlignment(control, Qt::AlignHCenter);
    }
    if (field.button) {
        CmdListing << button(element("CmdListing", static_cast<int>(CmdListing.size())), field.button->caption);
        stack->addWidget(CmdListing.last());
        onClick(CmdListing.last(), this, [this, target = field.column] { emit selectionRequested(target); });
    }
    stack->addStretch();
    stack->setSpacing(4);

    QWidget* holder = panel({}, stack);
    stack->setContentsMargins(0, 0, FieldGap, 0);
    holder->setMaximumWidth(std::max(field.width, holder->minimumSizeHint().width()));
    return holder;
}

void FieldPanel::FillDetails(const Row& row) {
    shown_ = row;
    touched_ = false;
    for (const Box& box : boxes_) box.show(row[box.column]);
}

void FieldPanel::enter(const QString& column, const Value& value) {
    shown_.set(column, value);
    for (const Box& box : boxes_) {
        if (sameText(box.column, column)) box.show(value);
    }
    touch();
}

Row FieldPanel::input() const {
    Row typed = shown_;
    for (const Box& box : boxes_) typed.set(box.column, box.read());
    return typed;
}

void FieldPanel::lockKey(bool locked) {
    if (!boxes_.empty() && boxes_.front().column == keyColumn_) setLocked(boxes_.front().control, locked);
}

void FieldPanel::focusFirstField() {
    if (boxes_.empty()) return;
    boxes_.front().control->setFocus();
    // The field may have had the focus already and have been typed into, as when Nieuw is pressed by its access key:
    // a new row's first field is still typed over.
    if (auto* line = qobject_cast<QLineEdit*>(boxes_.front().control)) line->selectAll();
}

void FieldPanel::tabAfter(QWidget* previous) {
    for (const Box& box : boxes_) setTabOrder(std::exchange(previous, box.control), box.control);
    for (QPushButton* listing : std::as_const(CmdListing)) setTabOrder(std::exchange(previous, listing), listing);
}

void FieldPanel::touch() {
    touched_ = true;
    emit edited();
}

}  // namespace bx
