#pragma once

#include "relations/rules/Names.h"
#include "relations/rules/Numbers.h"

namespace bx {

// A card is a row of Tbl_ADRES. Its `adresnummer` is Null until it has been saved.

std::optional<Row> readCard(Database& db, RelationNr relation);
Row newCard(Context& context);
/// A new card for somebody of the same household: the surname and the address, but no first name or related person.
Row copyOfCard(Context& context, const Row& source);
/// Adds the card, or stores what differs from `stored`. Returns its number.
RelationNr saveCard(Database& db, const Row& card, const Row& stored);
struct SavedCard {
    RelationNr relation = 0;
    QStringList doubles;  ///< the numbers that the card had already, which were left out
};
/// The same with numbers added to the card, in one go: when anything fails, nothing at all is stored.
SavedCard saveCard(Database& db, const Row& card, const Row& stored, const std::vector<ContactNumber>& numbers);

/// What is wrong with a card, a line for each field. A field of blanks or of characters that show nothing is empty.
struct CardCheck {
    QString errors;
    QString warnings;
};
CardCheck checkCard(const Row& card);
bool isExistingDate(const QString& day, const QString& month, const QString& year);

/// The street, and on a second line the postal code and the town.
QString postalAddress(const Row& card);
/// The name and address for an envelope and, after a blank line, the salutation.
QString addressLabel(Context& context, RelationNr relation, Formality formality);

/// Aanspreekcode and Aanspreek.
RowSet salutationCodes(Database& db);
/// Koppelcode and OmschrijvingKoppel.
RowSet relatedPersonKinds(Database& db);

}  // namespace bx
