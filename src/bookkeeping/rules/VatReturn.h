#pragma once

#include "core/Context.h"

namespace bx {

/// Both days are included.
struct VatPeriod {
    QDate first;
    QDate last;

    /// Three months from that day.
    static VatPeriod startingOn(QDate day) { return {day, day.addMonths(3).addDays(-1)}; }
};

struct PreviousVatReturn {
    QDate end;
    bool filed = false;  ///< when there has been no return, `end` is the last month's end in the closed books

    VatPeriod next() const { return VatPeriod::startingOn(end.addDays(1)); }
};
PreviousVatReturn previousVatReturn(Context& context);

/// VAT to pay is positive, VAT to reclaim negative.
struct VatSaldo {
    Decimal computed;
    Decimal entered;  ///< as the tax office has it

    /// Positive is in favour of the result.
    Decimal difference() const { return (computed - entered).rounded(2, Rounding::HalfAwayFromZero); }
    bool signsDiffer() const { return computed.sign() * entered.sign() < 0; }
};

/// What the books say is due for the period, in cents.
Decimal vatSaldo(Database& db, VatPeriod period);

struct VatOverview {
    RowSet totals;  ///< per account, code and side, with the amount in `Debet` or `Credit`
    Decimal saldo;
};

/// Fills the report table with the period's VAT lines and zero-rate turnover, and totals them.
VatOverview PrepareVatOverview(Context& context, VatPeriod period);

// For pick lists: `RekeningNummer` and `Post`.
RowSet vatInterimAccounts(Database& db);
RowSet vatResultAccounts(Database& db);
RowSet vatJournals(Database& db);

struct VatBooking {
    VatPeriod period;
    JournalNr journal = 0;
    AccountNr interimAccount = 0;
    AccountNr resultAccount = 0;
    Decimal difference;
    bool lockPeriod = false;
};

struct VatOutcome {
    bool posted = false;  ///< a period without VAT lines is only closed
    bool locked = false;
};

/// Empties the VAT accounts onto the interim account and closes the VAT period, all or nothing.
VatOutcome BookVatReturn(Context& context, const VatBooking& booking);

}  // namespace bx
