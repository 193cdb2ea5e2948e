#pragma once

#include "relations/rules/ImportText.h"

namespace bx {

/// How much a card resembles the import.
enum class Likeness { MayBe = 1, Match = 2, Likely = 3 };

/// The cards that may already hold the imported relation, once for each search that finds them.
/// Columns: likeness, Nr, Naam1, Voornaam, Voeg, Achternaam, Straat, PC, Plaats and eMail.
RowSet findDoubles(Database& db, const ImportedCard& imported);
/// What each search looks for, in the same columns; Nr holds the name of the likeness.
RowSet doublesLegend();

struct Comparison {
    RowSet fields;  ///< field (an ImportField), caption, stored and imported
    bool isCurrent = true;
};
Comparison compareWithCard(Database& db, RelationNr relation, const ImportedCard& imported,
                           const ImportDefinition& definition);
/// Whether a row of a comparison has something new for the card.
bool bringsNews(const Row& compared);

/// The card as it is stored now. Throws when it has been deleted since it was found.
Row readDouble(Database& db, RelationNr relation);

}  // namespace bx
