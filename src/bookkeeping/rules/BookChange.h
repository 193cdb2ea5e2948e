#pragma once

#include "bookkeeping/rules/Ledger.h"

namespace bx {

// Corrections of posted entries. Nothing is added or deleted, and no period changes.

/// For ListSelect(): the current accounts.
RowSet replacementAccounts(Database& db);
QStringList allBranchCodes(Database& db);

/// The entries after the closing date, in an order that keeps a memorial booking together.
RowSet changeableEntries(Database& db, JournalNr journal, QDate closingDate);

/// The ledger lines of one entry or of a memorial booking.
struct PostedLines {
    RowSet rows;    ///< debit first, with the text `Journaalpost` and the amount in `Debet` or `Credit`
    Decimal total;  ///< in cents
    bool datesDiffer = false;
};
PostedLines postedLines(Database& db, const QList<EntryNr>& entries);

struct EntryBasics {
    QDate bookedOn;
    QString document;
    QString remark;
    QString branch;
};

/// The date also goes to the ledger lines.
void ChangeEntries(Database& db, const QList<EntryNr>& entries, const EntryBasics& basics);
/// Moves a row of PostedLines, and every line of its entry that is just like it, to another account.
void ChangeLineAccount(Database& db, const Row& line, AccountNr account);

/// False once the year closing has archived the invoice.
bool isLiveInvoice(Database& db, PrintedNr invoice);

/// The invoice that an undone entry had paid.
struct Reopening {
    PrintedNr invoice = 0;
    Decimal payment;
    InvoiceStatus status = InvoiceStatus::Invoiced;
};

struct Undo {
    QList<EntryNr> entries;
    DagboekType journalType = DagboekType::Financial;
    EntryBasics basics;
    QString reason;
    std::optional<Reopening> reopening;
};

/// Sets every amount to 0; the entries and their lines stay for the audit trail.
void UndoEntries(Database& db, const Undo& undo);

}  // namespace bx
