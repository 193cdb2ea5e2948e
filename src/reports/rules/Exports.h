#pragma once

#include "core/Context.h"
#include "reports/rules/Csv.h"

namespace bx {

/// A line per current card for mail merges, with formal and casual names and salutations.
Csv addressExport(Context& context);

/// For ListSelect(): every year that has live or archived ledger lines.
RowSet ledgerYears(Database& db);
// A year comes from the live ledger when it has lines there, and otherwise from the archive.
Csv columnBalanceExport(Database& db, int year);
Csv ledgerCardExport(Database& db, int year);
Csv journalExport(Database& db, int year);

/// The running courses with their people and those people's numbers.
Csv courseListExport(Database& db, QDate today);

struct DateRange {
    QDate first;
    QDate last;
};
/// From the coming Monday, which may be today, up to and including the next.
DateRange proposedPlanningPeriod(QDate today);
/// Every course day in the period with its course and the people of that day.
Csv coursePlanningExport(Database& db, DateRange period);

}  // namespace bx
