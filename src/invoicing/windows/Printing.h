#pragma once

#include "invoicing/rules/PrintRows.h"
#include "reports/windows/PrintService.h"

namespace bx {

inline constexpr char RunPrintTitle[] = "Facturen / Aanmaningen, klaar om af te drukken";

// What a print that must not pass for an invoice says on its pages; the copies have it as their title too.
inline constexpr char CopyTitle[] = "KOPIE FACTUUR";
inline constexpr char ProposalCopyTitle[] = "Kopie Factuur: DIT IS GEEN GEGENEREERDE FACTUUR!!!";
inline constexpr char SampleStamp[] = "VOORBEELD";

/// Prints rows of PrintRows.h with their closing lines through the invoice template. False when the user cancels.
/// A `stamp` says on every page what the print is, when it is not the invoice itself.
bool printInvoices(Context& context, QWidget* parent, RowSet rows, ClosingLines closingLines, PrintJob job,
                   const QString& stamp = {});

/// Prints the run of a counter invoice or a credit note. It shows its own failure: the invoice has been issued by then.
void SubPrintFactuur(Context& context, QWidget* parent, const QString& title, RunNr run);

}  // namespace bx
