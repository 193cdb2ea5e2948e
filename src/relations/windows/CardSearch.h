#pragma once

#include "relations/rules/CardList.h"

#include <QWidget>

namespace bx {

/// The search of the address card: asks for a value, remembers it, and says where else to look when it finds nothing.
class CardSearch {
public:
    CardSearch(QWidget* card, const CardList& list) : card_(card), list_(list) {}

    /// Proposes the last value; false when the user gives none.
    bool askValue(const QString& column);
    void setValue(const QString& value) { value_ = value; }
    bool hasValue() const { return !value_.isEmpty(); }

    /// The first match from that position on; 0, after telling the user, when there is none.
    RelationNr find(const QString& column, int from) const;

private:
    QWidget* card_;
    const CardList& list_;
    QString value_;
};

}  // namespace bx
