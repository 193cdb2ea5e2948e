#pragma once

#include "relations/rules/Links.h"

#include <QWidget>

namespace bx {

// What the address card asks when a card is copied, or its changes are carried over to linked cards.

enum class NewCard { None, Empty, Copy };
NewCard askNewCard(QWidget* parent);

// These two return whether they stored something.
bool offerNumbersForCopy(QWidget* parent, Database& db, const Row& source, const Row& copy);
bool offerLinkForCopy(QWidget* parent, Database& db, const Row& source, const Row& copy);

struct LinkedCardsChoice {
    QList<RelationNr> cards;
    CardParts parts;
};
/// Proposes the linked cards that share the address of `card`. Nothing when cancelled or when it has no links.
std::optional<LinkedCardsChoice> askLinkedCards(QWidget* parent, Database& db, const Row& card);
void copyToLinkedCards(QWidget* parent, Database& db, const Row& card, LinkedCardsChoice choice);

}  // namespace bx
