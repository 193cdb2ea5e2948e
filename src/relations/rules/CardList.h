#pragma once

#include "core/Codes.h"
#include "platform/Database.h"

namespace bx {

/// The numbers of the cards in a filter, sorted by name. Paging through them costs one read of a card.
class CardList {
public:
    explicit CardList(Database& db) : db_(db) {}

    /// The card `kept` is listed even when the filter leaves it out.
    void load(AddressFilter filter, RelationNr kept = 0);
    AddressFilter filter() const { return filter_; }

    int size() const { return static_cast<int>(cards_.size()); }
    /// 0 for a position outside the list.
    RelationNr at(int position) const { return cards_.value(position); }
    /// -1 for a card that is not listed.
    int positionOf(RelationNr relation) const { return static_cast<int>(cards_.indexOf(relation)); }

    /// The first card from position `from` on whose field begins with `text`, regardless of case and accents; a card
    /// number must match whole. 0 when there is none.
    RelationNr find(const QString& column, const QString& text, int from = 0) const;

private:
    Database& db_;
    AddressFilter filter_ = AddressFilter::Current;
    QList<RelationNr> cards_;
};

bool isCardNumber(const QString& column);

/// By surname: Achternaam, Naam, Achternaam_2, Naam_2, Adres, PC, Plaats, Nr and Status.
RowSet clientList(Database& db, AddressFilter filter);

}  // namespace bx
