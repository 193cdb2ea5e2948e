#pragma once

#include "bookkeeping/rules/BookingLine.h"

namespace bx {

/// The invoices and declarations that await payment and have no staged payment yet, by printed number.
RowSet PayableInvoices(Database& db);
/// Nothing when the invoice is not among those.
std::optional<OpenInvoice> FindPayableInvoice(Database& db, PrintedNr number);
bool IsPaymentStaged(Database& db, PrintedNr number);

}  // namespace bx
