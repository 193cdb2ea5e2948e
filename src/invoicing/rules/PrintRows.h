#pragma once

#include "invoicing/rules/Booking.h"

namespace bx {

// What the invoice template reads: a row per line, with the header, the branch and the texts of a status.

/// With the texts of the status that the run leads to.
RowSet runPrintRows(Database& db, RunNr run);
/// The same, as they would be if the run were executed that day, but with a dummy number.
RowSet testPrintRows(Database& db, RunNr run, QDate day);
/// With the texts of that status, or else of the invoice's own.
RowSet invoicePrintRows(Database& db, InvoiceNr invoice, std::optional<int> status = {});
/// With the texts of that status. Without costs it reads as on the day of the invoice.
RowSet copyPrintRows(Database& db, InvoiceNr invoice, int status, bool withCosts);

/// A counter invoice or credit note may go without the closing lines, which ask for payment.
enum class ClosingLines { Normal, Counter };
/// Adds the two closing lines of the settings to each row, as `regel1` and `regel2`.
void sInvoiceLine(const Context& context, RowSet& rows, ClosingLines kind);

/// From the settings, for the template: the VAT code whose lines are exempt (`VrijgesteldCode`), what such a line
/// says in place of its rate (`Vrijgesteld`), and the ground that an invoice with such a line names
/// (`VrijgesteldGrond`).
Fields exemptionTexts(const Context& context);

/// "Factuur 2041 Jansen": a name for the PDF file and the subject of the mail.
QString documentName(const QString& title, const Row& invoice);
/// How the default branch ends its letters.
QString letterClosing(Database& db);

}  // namespace bx
