#pragma once

#include "core/Context.h"

namespace bx {

/// A phone number or an e-mail address. A card holds each number once, regardless of case.
struct ContactNumber {
    QString number;
    QString kind;  ///< the text of Lkp_Communicatie at the time
};

/// Nummer and Omschrijving, sorted by the latter.
RowSet readNumbers(Database& db, RelationNr relation);
QStringList numberKinds(Database& db);

// These two return false, and change nothing, when the card has that number already. A number longer than its column
// is cut to fit.
[[nodiscard]] bool addNumber(Database& db, RelationNr relation, const ContactNumber& number);
[[nodiscard]] bool changeNumber(Database& db, RelationNr relation, const QString& stored, const ContactNumber& number);
/// All of them or, when one fails, none. Empty numbers are skipped; gives those that the card has already, which are
/// left out.
QStringList addNumbers(Database& db, RelationNr relation, const std::vector<ContactNumber>& numbers);
void deleteNumber(Database& db, RelationNr relation, const QString& number);
/// Afterwards `target` has exactly the numbers of `source`.
void replaceNumbers(Database& db, RelationNr source, RelationNr target);

/// The numbers with an "@" in them.
QStringList mailAddresses(Database& db, RelationNr relation);
/// Each address followed by the separator of the settings.
QString mailRecipients(const Context& context, const QStringList& addresses);

}  // namespace bx
