#pragma once

#include "invoicing/rules/Booking.h"

namespace bx {

// An invoice that is handed over and paid on the spot.

/// Numbers and dates the proposal, in a run of its own.
RunNr issueCounterInvoice(Context& context, InvoiceNr invoice, PrintedNr number);
/// Books it into the journal as paid, and closes it.
[[nodiscard]] UnbalancedInvoices bookCounterInvoice(Context& context, InvoiceNr invoice, RunNr run, JournalNr journal);
/// Makes it a proposal again and gives its number back.
void withdrawCounterInvoice(Database& db, InvoiceNr invoice);
/// Withdraws the one that a crash left between printing and booking, where it could be neither paid nor changed.
/// Gives the number that it had.
std::optional<PrintedNr> withdrawStrandedCounterInvoice(Database& db);

}  // namespace bx
