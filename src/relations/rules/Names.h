#pragma once

#include "core/Context.h"

#include <limits>

namespace bx {

enum class Formality { Formal, Informal };

/// How a card is addressed in a letter.
struct Salutation {
    QString name;    ///< "Dhr. J. Van Dijk"; a firm's contact stands on a second line, after CR LF
    QString aanhef;  ///< "Geachte heer Van Dijk,"
};

/// With a blank between them and none in front; an empty `right` leaves that blank at the end.
QString joinWords(const QString& left, const QString& right);
/// Raises the first character and then drops leading blanks.
QString Capitalise(const QString& text);
/// "Dhr. Jan Van Dijk", without the blanks of the parts that are missing.
QString ComposeName(const QString& title, const QString& firstName, const QString& infix, const QString& surname);

/// Somebody without a first name is always addressed formally. When neither person yields a salutation, `fallback`
/// or else the one in the settings is used. Both texts are empty for an unknown card; an unknown title throws.
Salutation BuildSalutation(Context& context, RelationNr relation, Formality formality, const QString& fallback = {});

/// "Dijk, Jan van", from a row with ACHTERNAAM, VOORNAAM and VOEG.
QString listName(const Row& card);
/// "Jan van Dijk", from such a row.
QString fullName(const Row& card);
/// "Jan Peter" gives "J. P.". Of initials longer than `length` only the whole initials that fit are given, each with
/// its full stop, so that they never end in half an initial or a blank.
QString initialsOf(const QString& firstNames, qsizetype length = std::numeric_limits<qsizetype>::max());

}  // namespace bx
