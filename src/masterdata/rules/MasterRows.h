#pragma once

#include "masterdata/rules/RowChecks.h"

namespace bx {

/// A row without input: numbers 0, flags off, the rest empty.
Row blankRow(const Screen& screen);
/// What a new row starts with. Its lists stay on the choices of `shown`.
Row newRow(Context& context, const Screen& screen, const Row& shown);

/// Stores a row that checkRow() has let through. A changed key is carried into all that refers to it, and a default
/// row takes the flag from the old one and becomes the program's default.
void saveRow(Context& context, const Screen& screen, const RowChange& change);
/// Deletes a row for which there is no deleteRefusal().
void deleteRow(Database& db, const Screen& screen, const Row& row);

}  // namespace bx
