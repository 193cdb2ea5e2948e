#include "platform/widgets/Layout.h"

#include <QLabel>

namespace bx {
namespace {

template <typename Box>
Box* filled(std::initializer_list<Item> items) {
    auto* box = new Box;
    for (const Item& item : items) item.addTo(*box);
    return box;
}

QWidget* firstControl(const QLayout& layout) {
    for (int index = 0; index < layout.count(); ++index) {
        QWidget* widget = layout.itemAt(index)->widget();
        if (widget && widget->focusPolicy() != Qt::NoFocus) return widget;
    }
    return nullptr;
}

}  // namespace

void Item::addTo(QBoxLayout& box) const {
    if (widget_) {
        box.addWidget(widget_, share_, alignment_);
    } else if (layout_) {
        box.addLayout(layout_, share_);
        if (alignment_) box.setAlignment(layout_, alignment_);
    } else {
        box.addStretch(1);
    }
}

void Item::addTo(QFormLayout& form, QWidget* caption) const {
    if (auto* label = qobject_cast<QLabel*>(caption)) label->setBuddy(widget_ ? widget_ : firstControl(*layout_));
    if (widget_) {
        form.addRow(caption, widget_);
    } else {
        form.addRow(caption, layout_);
    }
}

Item stretch() {
    return {};
}

Item grow(Item item, int share) {
    item.share_ = share;
    return item;
}

Item top(Item item) {
    item.alignment_ = Qt::AlignTop;
    return item;
}

QHBoxLayout* row(std::initializer_list<Item> items) {
    auto* box = filled<QHBoxLayout>(items);
    box->setSpacing(6);  // otherwise a row takes over the spacing of the column that holds it
    return box;
}

QVBoxLayout* column(std::initializer_list<Item> items) {
    return filled<QVBoxLayout>(items);
}

FormRow::FormRow(const QString& text, Item item) : caption(new QLabel(text)), field(item) {}

QFormLayout* form(std::initializer_list<FormRow> rows) {
    auto* layout = new QFormLayout;
    layout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    for (const FormRow& formRow : rows) formRow.field.addTo(*layout, formRow.caption);
    return layout;
}

QVBoxLayout* captioned(QWidget* caption, Item field) {
    QVBoxLayout* cell = column({caption, grow(field)});
    cell->setSpacing(2);
    return cell;
}

QVBoxLayout* captioned(const QString& caption, Item field) {
    return captioned(new QLabel(caption), field);
}

QGroupBox* group(const QString& name, const QString& title, QLayout* content) {
    auto* frame = new QGroupBox(title);
    frame->setObjectName(name);
    frame->setLayout(content);
    return frame;
}

QWidget* panel(const QString& name, QLayout* content) {
    auto* container = new QWidget;
    container->setObjectName(name);
    content->setContentsMargins({});
    container->setLayout(content);
    return container;
}

}  // namespace bx
