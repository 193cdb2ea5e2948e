#pragma once

#include "bookkeeping/rules/Ledger.h"

namespace bx {

// What can be wrong with the ledger, and the texts for the log file about it.

/// Ledger lines that should sum to 0 and do not: one entry, or else all that a memorial journal has on one date.
struct UnbalancedBooking {
    QString journalName;
    Decimal balance;
    std::optional<EntryNr> entry;
    JournalNr journal = 0;
    QDate date;
};

std::vector<UnbalancedBooking> unbalancedEntries(Database& db);
std::vector<UnbalancedBooking> unbalancedMemorials(Database& db);

/// Books a difference of at most two cents on one of the lines and rounds them all to cents. Adds what it found and
/// did to `log`, and returns whether the booking balances now.
bool RepairEntryBalance(Database& db, const UnbalancedBooking& booking, QStringList& log);

/// A log text per year whose lines do not sum to 0.
QStringList unbalancedYears(Database& db);
/// A log text per ledger line whose account is missing from the chart.
QStringList linesOnUnknownAccounts(Database& db);

inline constexpr char LogRule[] = "\n------------------------------------------------------\n";

}  // namespace bx
