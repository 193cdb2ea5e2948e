#pragma once

#include "bookkeeping/rules/BookingLine.h"

namespace bx {

// Bookings wait in Tmp_FinBoekingen until PostBookings writes them into the books.

/// One amount on one account, for the jobs that make their own bookings. An empty text is stored as Null.
struct SingleLine {
    JournalNr journal = 0;
    QDate date;
    int period = 0;
    AccountNr account = 0;
    Decimal amount;
    DCteken sign = DCteken::Debit;
    QString remark;
    QString document;
    QString branch;
};

void StageLine(Database& db, const SingleLine& single);
/// Adds the line, or replaces the one with its key. Returns the key.
int StageBooking(Database& db, const BookingLine& line);
void DeleteStagedLine(Database& db, int key);

bool HasStagedLines(Database& db);
/// In the order in which they were entered.
std::vector<BookingLine> StagedLines(Database& db);

/// A journal's posted balance, and what the staged lines will make of it.
struct JournalTotals {
    Decimal begin;
    Decimal mutation;

    Decimal end() const { return begin + mutation; }
};

/// The sum of the lines' own amounts.
Decimal Mutation(const std::vector<BookingLine>& lines);

/// What stands in the way of posting. The first line decides whether the lines balance one by one or together.
struct Imbalance {
    Decimal memorialSaldo;
    QList<int> lines;  ///< counted from 1

    bool isNone() const { return memorialSaldo.isZero() && lines.isEmpty(); }
};
Imbalance FindImbalance(const std::vector<BookingLine>& lines);

enum class PaidInvoices { Update, LeaveAlone };

/// Turns every staged line into a journal entry and empties the staging table, checking neither balance nor date.
/// All or nothing, also within the caller's transaction: a failure throws an Error that names the step.
void PostBookings(Database& db, QDate today, PaidInvoices invoices);

}  // namespace bx
