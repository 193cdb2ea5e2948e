#include "relations/windows/CardFields.h"

#include "platform/Text.h"

namespace bx {

QLineEdit* CardFields::text(const QString& name, const QString& column) {
    QLineEdit* box = selectingOnFocus(textBox(name, db_.maxLength("Tbl_ADRES", column)));
    const auto write = [box](const Value& value) {
        box->setText(value.toString());  // which the box cuts to its length before a whole character
        box->setCursorPosition(0);       // a long text shows its beginning
    };
    bindings_.push_back({column, box, write, [box] { return nullIfEmpty(box->text()); }});
    return box;
}

QLineEdit* CardFields::searchable(const QString& name, const QString& column) {
    QLineEdit* box = text(name, column);
    offerSearch(box, column);
    return box;
}

MemoBox* CardFields::memo(const QString& name, const QString& column) {
    auto* box = selectingOnFocus(new MemoBox(name));
    bindings_.push_back({column, box, [box](const Value& value) { box->setText(value.toString()); },
                         [box] { return nullIfEmpty(box->text()); }});
    offerSearch(box, column);
    return box;
}

PickList* CardFields::list(const QString& name, const QString& column, const RowSet& rows) {
    auto* box = new PickList(name);
    box->setRows(rows, rows.columns().at(0), rows.columns().at(1));
    bindings_.push_back({column, box, [box](const Value& key) { box->setKey(key); }, [box] { return box->key(); }});
    return box;
}

QCheckBox* CardFields::flag(const QString& name, const QString& column, const QString& caption) {
    QCheckBox* box = checkBox(name, caption);
    bindings_.push_back({column, box, [box](const Value& value) { box->setChecked(value.toBool()); },
                         [box] { return Value(box->isChecked()); }});
    return box;
}

void CardFields::offerSearch(QWidget* box, const QString& column) {
    onLeave(box, [this, column] { emit searchableLeft(column); });
    const auto* memo = qobject_cast<MemoBox*>(box);
    onEvent(memo ? memo->viewport() : box, QEvent::MouseButtonDblClick, [this, column](QEvent&) {
        emit searchWanted(column);
        return true;
    });
}

void CardFields::show(const Row& card) {
    for (const Binding& binding : bindings_) binding.write(card[binding.column]);
}

void CardFields::set(const QString& column, const Value& value) {
    const auto binding =
        std::ranges::find_if(bindings_, [&](const Binding& one) { return sameText(one.column, column); });
    if (binding == bindings_.end()) throw Error("De cliëntkaart heeft geen veld " + column);
    binding->write(value);
}

Row CardFields::applyTo(Row card) const {
    for (const Binding& binding : bindings_) card.set(binding.column, binding.read());
    return card;
}

void CardFields::setEditing(bool editing) {
    editing_ = editing;
    for (const Binding& binding : bindings_) {
        if (!qobject_cast<QCheckBox*>(binding.control)) setLocked(binding.control, !editing);
    }
    for (QWidget* box : std::as_const(white_)) setBackColor(box, {});
    for (QWidget* control : std::as_const(editOnly_)) control->setVisible(editing);
    emit modeChanged(editing);
}

}  // namespace bx
