#pragma once

#include "core/rules/MasterTables.h"
#include "masterdata/rules/Screen.h"

namespace bx {

/// A row as the user wants it.
struct RowChange {
    std::optional<Row> stored;  ///< nothing for a new row
    Row typed;

    /// The key by which other rows know this one.
    const Value& knownKey() const { return stored ? (*stored)[0] : typed[0]; }
};

/// Why a row cannot be saved, and what becomes of the input.
struct Refusal {
    enum class Input { Stays, CurrentAgain, Dropped };

    QString text;
    Input input = Input::Stays;
    QString title = {};  ///< empty for the window's own
};

/// Tests the rules of the screen. A warning that does not stand in the way goes to `warn`; a missing or unfit value
/// throws.
std::optional<Refusal> checkRow(Database& db, const Screen& screen, const RowChange& change, const Notify& warn);

/// Why the row cannot be deleted; empty when it can.
QString deleteRefusal(Context& context, const Screen& screen, const Row& row);

}  // namespace bx
