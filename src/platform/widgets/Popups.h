#pragma once

#include "platform/widgets/Boxes.h"
#include "platform/widgets/Grid.h"

#include <QToolButton>

#include <optional>

namespace bx {

// Pop-ups at a control. They wait for a click or Enter; Escape or a click elsewhere gives nothing.

/// Where a pop-up opens: on the anchor's side, or on the other one where the screen ends.
enum class Side { Below, Above };

/// A list, in a pop-up of the same name, that starts on the row whose first column holds `startKey`.
/// `typed` is what the user has already typed of the row they want. Enter picks nothing while no row is chosen, as
/// when what the user typed begins no row.
std::optional<Row> pickRow(QWidget* anchor, const QString& name, const Columns& columns, const RowSet& rows,
                           const Value& startKey = {}, const QString& typed = {}, Side side = Side::Below);

struct PickedRow {
    std::optional<Row> row;
    /// Enter was pressed while no row was chosen, rather than the list left with Escape or a click elsewhere.
    bool noneChosen = false;
};
/// As pickRow(), for a window that answers Enter without a chosen row.
PickedRow pickRowOrNone(QWidget* anchor, const QString& name, const Columns& columns, const RowSet& rows,
                        const Value& startKey = {}, const QString& typed = {}, Side side = Side::Below);
/// A calendar, in a pop-up named "MonthView1".
std::optional<QDate> pickDate(QWidget* anchor, QDate start);
/// A button beside a date box, which takes over its calendar.
QToolButton* calendarButton(const QString& name, DateBox* box);

}  // namespace bx
