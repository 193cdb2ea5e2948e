#pragma once

#include "bookkeeping/rules/BookingLine.h"

#include <QWidget>

namespace bx {

// The entry window's conversation about paying an invoice.

/// Lets the user pick from the list at `anchor`; `typed` is the beginning of the number.
std::optional<OpenInvoice> pickOpenInvoice(QWidget* anchor, Database& db, const QString& typed);

/// What the user should know about the amount that is proposed; mostly nothing.
QString invoiceNotice(const OpenInvoice& invoice, Decimal proposed);

// These settle the difference and give the notice that explains it, or tell the user why not and give nothing.
std::optional<QString> writeOffDifference(QWidget* parent, BookingLine& line, AccountNr account);
std::optional<QString> leaveInvoiceOpen(QWidget* parent, BookingLine& line);

}  // namespace bx
