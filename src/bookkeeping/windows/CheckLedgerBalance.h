#pragma once

#include "core/Context.h"

#include <QWidget>

namespace bx {

/// Looks for faults in the ledger and repairs rounding differences, with a log in a file that the user chooses.
void CheckLedgerBalance(Context& context, QWidget* parent);

}  // namespace bx
