#pragma once

#include "invoicing/rules/Booking.h"

namespace bx {

struct CreditNote {
    InvoiceNr note = 0;
    InvoiceNr credited = 0;
};

/// A proposal that cancels the invoice to the cent. It is either completed or deleted.
CreditNote draftCreditNote(Context& context, InvoiceNr credited);

struct CompletedCreditNote {
    RunNr run = 0;
    UnbalancedInvoices unbalanced;
};
/// Numbers and books the credit note on its status date, and closes both it and the credited invoice.
CompletedCreditNote completeCreditNote(Context& context, CreditNote credit, const Journal& sales, PrintedNr number);

}  // namespace bx
