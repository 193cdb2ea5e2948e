#pragma once

#include "invoicing/rules/PrintRows.h"
#include "reports/windows/PrintService.h"

namespace bx {

inline constexpr char RunPrintTitle[] = "Facturen / Aanmaningen, klaar om af te drukken";

// Where a run is printed again: the invoice-run window and its second tab.
inline constexpr char RunsCaption[] = "Genereren en afdrukken";
inline constexpr char RunHistoryCaption[] = "Afdrukken reeds gegenereerde facturen of aanmaningen";

// What a print that must not pass for an invoice says on its pages; the copies have it as their title too.
inline constexpr char CopyTitle[] = "KOPIE FACTUUR";
inline constexpr char ProposalCopyTitle[] = "Kopie Factuur: DIT IS GEEN GEGENEREERDE FACTUUR!!!";
inline constexpr char SampleStamp[] = "VOORBEELD";

/// Prints rows of PrintRows.h with their closing lines through the invoice template. False when the user cancels.
/// A `stamp` says on every page what the print is, when it is not the invoice itself.
bool printInvoices(Context& context, QWidget* parent, RowSet rows, ClosingLines closingLines, PrintJob job,
                   const QString& stamp = {});

/// What was done to invoices before their print, which is why that print offers no cancel.
enum class Issued {
    Numbered,       ///< a run that numbered and booked them
    Raised,         ///< a reminder run without a fee
    RaisedWithFee,  ///< a reminder run that added its fee
    AtCounter,      ///< a counter invoice, numbered and not yet booked
    Credited,       ///< a credit note, numbered and booked
};

/// Says that issued invoices were not printed, or not all of them (as one by one), and where to print them again. A
/// print that offers no cancel still ends without printing when its dialog is closed or the PDF file is not chosen.
void tellNotPrinted(QWidget* parent, Issued issued, bool notAll = false);

/// Prints the run of a counter invoice or a credit note. It shows its own failure, and says when nothing was printed:
/// the invoice has been issued by then.
void SubPrintFactuur(Context& context, QWidget* parent, const QString& title, RunNr run, Issued issued);

}  // namespace bx
