#pragma once

#include "invoicing/rules/Booking.h"

namespace bx {

/// One above the highest printed number, archived ones included; nothing while no invoice has ever been numbered.
std::optional<PrintedNr> nextInvoiceNumber(Database& db);
/// The first invoice number that an answer stands for: a whole number from 1.
PrintedNr firstInvoiceNumber(const QString& answer);

/// The statuses that invoices are due for on that day: rows of Tbl_Factuurstatus with their count in `AantFacturen`.
RowSet dueSteps(Database& db, QDate day);
/// Whether a run into this status numbers and books its invoices.
bool isNumbering(int status);

struct Run {
    RunNr number = 0;
    QDate date;
    int from = 0;    ///< the status its invoices have
    int target = 0;  ///< the status they get
};

/// A run of one invoice.
RunNr GetNewRun(Context& context, InvoiceStatus target, InvoiceNr invoice);
/// A run of all invoices that are due for a step, a row of dueSteps(). The invoices do not change yet.
Run createRun(Database& db, const Row& step, QDate day);
/// Their headers, by internal number.
RowSet invoicesOfRun(Database& db, RunNr run);
/// SQL: the internal numbers of the invoices that run ?1 has issued, which are the ones that it prints again.
QString issuedByRun();
/// Their headers, by internal number.
RowSet issuedInvoicesOfRun(Database& db, RunNr run);
void removeFromRun(Database& db, RunNr run, InvoiceNr invoice);
void discardRun(Database& db, RunNr run);
/// Discards the latest run if it was made but never carried out, or the history would offer it for printing again.
void discardUnfinishedRun(Database& db);

/// Adds the fee, gives the invoices consecutive numbers and the run's date, books them and raises their status.
[[nodiscard]] UnbalancedInvoices executeNumberingRun(Context& context, const Run& run, Decimal fee,
                                                     const Journal& sales, PrintedNr firstNumber);
/// Adds the fee and raises the status.
void executeReminderRun(Database& db, const Run& run, Decimal fee);

/// Deletes all but the latest runs and lists those that still hold issued invoices: RunNr, RunDatum, Status,
/// OmschrijvingSts, Aantal.
RowSet trimmedHistory(Database& db, int runsKept);

}  // namespace bx
