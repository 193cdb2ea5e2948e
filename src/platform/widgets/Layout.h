#pragma once

#include <QBoxLayout>
#include <QFormLayout>
#include <QGroupBox>

#include <initializer_list>

namespace bx {

/// Something to lay out: a control, a layout, or room that takes what is left over.
class Item {
public:
    Item(QWidget* widget) : widget_(widget) {}
    Item(QLayout* layout) : layout_(layout) {}

    friend Item stretch();
    friend Item grow(Item item, int share);
    friend Item top(Item item);

    void addTo(QBoxLayout& box) const;
    void addTo(QFormLayout& form, QWidget* caption) const;

private:
    Item() = default;

    QWidget* widget_ = nullptr;
    QLayout* layout_ = nullptr;
    int share_ = 0;
    Qt::Alignment alignment_;
};

/// Empty room that pushes its neighbours apart.
Item stretch();
/// The item gets this share of the spare room.
Item grow(Item item, int share = 1);
/// The item keeps its own height and stays at the top of a row.
Item top(Item item);

// The tab order is the order in which the items are named, since that is the order in which they join the window.
QHBoxLayout* row(std::initializer_list<Item> items);
QVBoxLayout* column(std::initializer_list<Item> items);

/// A caption, as text (where "&" gives an access key) or as a label of one's own, and its field.
struct FormRow {
    FormRow(const char* text, Item item) : FormRow(QString::fromUtf8(text), item) {}
    FormRow(const QString& text, Item item);
    FormRow(QWidget* label, Item item) : caption(label), field(item) {}

    QWidget* caption;
    Item field;
};
QFormLayout* form(std::initializer_list<FormRow> rows);

/// A field with its caption above it.
QVBoxLayout* captioned(QWidget* caption, Item field);
QVBoxLayout* captioned(const QString& caption, Item field);

/// A titled frame.
QGroupBox* group(const QString& name, const QString& title, QLayout* content);
/// An invisible container, to show, hide or disable its content as one.
QWidget* panel(const QString& name, QLayout* content);

}  // namespace bx
