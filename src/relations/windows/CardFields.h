#pragma once

#include "platform/Database.h"
#include "platform/widgets/Kit.h"

namespace bx {

/// Makes the controls of the address card, each bound to its column, and carries a card into and out of them.
class CardFields : public QObject {
    Q_OBJECT

public:
    explicit CardFields(Database& db) : db_(db) {}

    QLineEdit* text(const QString& name, const QString& column);
    /// A text box in whose column the user can search.
    QLineEdit* searchable(const QString& name, const QString& column);
    /// Searchable too.
    MemoBox* memo(const QString& name, const QString& column);
    /// `rows` has the code first and then its text.
    PickList* list(const QString& name, const QString& column, const RowSet& rows);
    QCheckBox* flag(const QString& name, const QString& column, const QString& caption);

    void offerSearch(QWidget* box, const QString& column);
    /// The control is on the card only in edit mode.
    template <typename Control>
    Control* editOnly(Control* control) {
        editOnly_ << control;
        return control;
    }
    /// The box stands out by not turning grey in view mode.
    void keepWhite(QWidget* box) { white_ << box; }

    void show(const Row& card);
    /// Fills one control, which cuts a text to the length of its column.
    void set(const QString& column, const Value& value);
    /// The card with what the controls hold now; an empty box is Null.
    Row applyTo(Row card) const;

    void setEditing(bool editing);
    bool isEditing() const { return editing_; }

signals:
    void modeChanged(bool editing);
    void searchableLeft(const QString& column);
    void searchWanted(const QString& column);

private:
    struct Binding {
        QString column;
        QWidget* control;
        std::function<void(const Value&)> write;
        std::function<Value()> read;
    };

    Database& db_;
    std::vector<Binding> bindings_;
    QList<QWidget*> editOnly_;
    QList<QWidget*> white_;
    bool editing_ = false;
};

}  // namespace bx
