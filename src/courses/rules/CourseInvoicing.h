#pragma once

#include "courses/rules/Courses.h"

namespace bx {

/// The day up to which a run looks ahead.
QDate invoiceHorizon(const Context& context);
/// The active participants who are due by that day, in the columns of tmp_CourseInvoice, by course and relation.
RowSet dueEnrolments(Database& db, QDate limit);

/// Makes a proposal for each of these rows of dueEnrolments() and moves the dates on. All or nothing.
void invoiceEnrolments(Context& context, const RowSet& due);
/// What the latest run invoiced, for the printed list.
RowSet invoicedList(Database& db);
/// The same under the headings of the export.
RowSet invoicedListForExport(Database& db);

/// A proposal of today, outside the runs: it moves no date.
InvoiceNr subCreateInvoice(Context& context, const Course& course, RelationNr relation, const QString& name);

}  // namespace bx
