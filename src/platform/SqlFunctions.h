#pragma once

struct sqlite3;

namespace bx {

/// Gives a connection:
/// - `sum(x)`, exact to eight decimals, and 0 over no rows;
/// - `round(x, places)`, half to even, and `round_away(x, places)`, half away from zero, both exact;
/// - the collation `NAMES`, which ignores case and accents (never use it in an index);
/// - `name_key(text)`, the text as that collation sees it.
void addSqlFunctions(sqlite3* connection);

}  // namespace bx
