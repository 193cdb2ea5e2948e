#pragma once

#include "bookkeeping/rules/Ledger.h"
#include "core/Context.h"

namespace bx {

using RunNr = int;  ///< Tbl_FactuurGenKop.RunNr

/// An invoice that was booked although debit and credit differ by more than rounding explains.
struct UnbalancedInvoice {
    PrintedNr invoice = 0;
    Decimal difference;
};
using UnbalancedInvoices = std::vector<UnbalancedInvoice>;

/// Books each numbered, dated invoice of a run: its total as debit on the journal's account, against the revenue per
/// product group and the VAT per code. All or nothing.
[[nodiscard]] UnbalancedInvoices SubBookRun(Context& context, RunNr run, const Journal& journal, const QString& remark);

}  // namespace bx
