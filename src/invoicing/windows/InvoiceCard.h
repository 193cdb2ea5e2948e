#pragma once

#include "core/Desktop.h"
#include "invoicing/rules/Proposals.h"

namespace bx {

// The ways to open the invoice card. Each waits until the card has closed, and then refreshes the panels.
// The card pages through the invoices of the current relation, and always holds the invoice it is opened on.

/// On an invoice that exists.
void SubOpenInvoice(Desktop& desktop, InvoiceNr invoice, const QString& caption = "Factuur");

/// On a new invoice for the current relation.
void openNewInvoice(Desktop& desktop);

/// On a new invoice for the current relation, which is stored at once with the appointment as its line.
/// Gives the stored header's number, however the card was closed; nothing when it could not be stored.
std::optional<InvoiceNr> openAppointmentInvoice(Desktop& desktop, const InvoicedAppointment& appointment);

/// On the proposal just made for a course; when that has no lines, the user is asked to enter one.
/// The panels are left as they are.
void openCourseInvoice(Desktop& desktop, InvoiceNr invoice, const QString& caption = "Factuur");

/// Lets the user pick an open invoice and cancels it with a credit note.
void SubCreditNote(Desktop& desktop);

/// Lets the user pick a numbered invoice, goes to its relation and opens it.
void findInvoice(Desktop& desktop);

}  // namespace bx
