#pragma once

#include "invoicing/rules/Booking.h"

#include <QWidget>

namespace bx {

// What runs, counter invoices and credit notes ask and tell around their transaction.

/// The number for the next invoice. The very first one is the user's choice.
PrintedNr GetNextInvoiceNumber(QWidget* parent, Database& db);
/// The current sales journal; when there is none the user is told.
std::optional<Journal> salesJournal(QWidget* parent, Database& db);
/// The date itself or, after telling the user that it lies in the closed period, the first day that does not.
QDate openInvoiceDate(QWidget* parent, const Context& context, QDate date);
/// Warns, ending with `consequence`, when the booking window has lines that are not posted yet.
void warnOfStagedBookings(QWidget* parent, Database& db, const QString& consequence);
void reportUnbalanced(QWidget* parent, const UnbalancedInvoices& unbalanced);

}  // namespace bx
