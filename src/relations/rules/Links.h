#pragma once

#include "core/Codes.h"
#include "platform/Database.h"

namespace bx {

/// A directed link between two cards.
struct Link {
    RelationNr from = 0;
    RelationNr to = 0;
    QString kind;  ///< Lkp_Koppelsoort.KoppelSoort
};

/// What the card that a link leads to is for the card that it starts from: the link codes 'fac' and 'doc'.
enum class LinkRole { Billing, Doctor };

/// The cards in that role, oldest link first: all columns of Tbl_ADRES, and SoortKoppeling.
RowSet linkedCards(Database& db, RelationNr relation, LinkRole role);
std::optional<RelationNr> firstLinkedCard(Database& db, RelationNr relation, LinkRole role);

/// The links of a card, outgoing ones first: Naam (the link in words), R (1 for an incoming link), Click (the other
/// card), SEL (this card), Soort, and AdresTxt (the other card's addressLine()).
RowSet linksOf(Database& db, RelationNr relation);
/// The link that a row of linksOf() stands for.
Link linkIn(const Row& row);
/// Street, postal code and town on one line.
QString addressLine(const Row& card);

QStringList linkKinds(Database& db);
/// Every card, by surname: ACHTERNAAM, Naam (first name, a blank and infix, not trimmed), ADRES, POSTCODE, PLAATS and
/// adresnummer.
RowSet linkCandidates(Database& db);

/// False when that link exists already.
[[nodiscard]] bool addLink(Database& db, const Link& link);
void deleteLink(Database& db, const Link& link);

/// The parts of a card that can be carried over to linked cards.
struct CardParts {
    bool address = false;
    bool branch = false;
    bool flags = false;
    bool numbers = false;

    bool any() const { return address || branch || flags || numbers; }
};
/// All targets or none.
void copyCardParts(Database& db, const Row& source, const QList<RelationNr>& targets, CardParts parts);

}  // namespace bx
