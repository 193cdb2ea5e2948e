#pragma once

#include "bookkeeping/rules/BookingLine.h"
#include "core/Context.h"

namespace bx {

/// The master data that bookings are entered with.
struct BookingChart {
    /// Throws when one of the default accounts is missing.
    static BookingChart read(Context& context);

    AccountNr defaultContra(SoortBoek kind) const;
    /// "1100 - Bank"; only the number for an account that is not current.
    QString accountText(AccountNr account) const;

    RowSet accounts;  ///< with the extra column `Post`, which holds that text
    RowSet vatCodes;
    VatCode defaultVat;
    VatCode zeroVat;
    AccountNr cash = 0;
    AccountNr costs = 0;
    AccountNr revenue = 0;
    AccountNr debtors = 0;
};

/// "2 - Bank"
QString journalText(const Journal& journal);

}  // namespace bx
