#pragma once

#include "invoicing/rules/PrintRows.h"
#include "reports/windows/PrintService.h"

namespace bx {

inline constexpr char RunPrintTitle[] = "Facturen / Aanmaningen, klaar om af te drukken";

/// Prints rows of PrintRows.h with their closing lines through the invoice template. False when the user cancels.
bool printInvoices(Context& context, QWidget* parent, RowSet rows, ClosingLines closingLines, PrintJob job);

/// Prints the run of a counter invoice or a credit note. It shows its own failure: the invoice has been issued by then.
void SubPrintFactuur(Context& context, QWidget* parent, const QString& title, RunNr run);

}  // namespace bx
