#pragma once

#include "core/Context.h"
#include "invoicing/rules/Booking.h"

#include <QWidget>

namespace bx {

/// Prints the invoices of a run one at a time, each to a PDF file of its own, and prepares a mail for each.
/// `title` opens the name of every document: "Factuur 2041 Jansen". True when every invoice was printed.
bool sPrintSeparate(Context& context, QWidget* parent, RunNr run, const QString& title);

}  // namespace bx
