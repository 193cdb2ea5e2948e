#pragma once

#include "core/Context.h"

namespace bx {

struct BookYear {
    int number = 0;

    QDate start() const { return {number, 1, 1}; }
    QDate end() const { return {number, 12, 31}; }
    QDate nextStart() const { return end().addDays(1); }
};

/// The year that is next to be closed. Throws when the ledger is empty.
BookYear oldestLedgerYear(Database& db);
bool hasOpenInvoices(Database& db, BookYear year);

/// Tbl_Rekeningschema.Balans_VW
enum class RekeningSoort { Balance, Result, Other };

struct AccountSaldo {
    AccountNr account = 0;
    QString name;
    QString kindCode;
    std::optional<Decimal> saldo;  ///< debit is positive; none for an account that has been emptied

    RekeningSoort kind() const;
};
using AccountSaldi = std::vector<AccountSaldo>;

struct YearFigures {
    AccountSaldi accounts;
    Decimal profit;                ///< a loss is negative
    Decimal imbalance;             ///< the sum of all lines
    bool unknownAccounts = false;  ///< missing from the chart, or with a saldo that has nowhere to go
};
YearFigures yearFigures(Database& db, BookYear year);

/// For a pick list: the number and `Post`.
RowSet equityAccounts(Database& db);

struct YearClosing {
    BookYear year;
    AccountNr equity = 0;  ///< takes the result
    JournalNr journal = 0;
};

/// The accounts as the next year will start. Stores nothing, so a closing that is broken off leaves nothing behind.
AccountSaldi openingBalances(Database& db, const YearClosing& closing);

enum class ArchiveClash { None, Entries, Invoices };
/// Whether a live row has a key that its archive holds already.
ArchiveClash findArchiveClash(Database& db);

/// Posts the result transfer and the opening balances, moves the year to the archives and closes it for good.
/// A failure throws a StepError, which says whether the books are as they were.
void CloseYear(Context& context, const YearClosing& closing);

}  // namespace bx
