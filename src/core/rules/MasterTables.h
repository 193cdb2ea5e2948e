#pragma once

#include "core/Context.h"

#include <functional>

namespace bx {

/// Tells the user something in the middle of a job.
using Notify = std::function<void(const QString& text)>;

/// The default row of a lookup table. Where no row is marked, the first becomes the default and the user is told,
/// with its `shownColumn`; an empty table throws.
Row GetStandardValue(Database& db, const QString& table, const QString& keyColumn, const QString& shownColumn,
                     const QString& description, const Notify& notify);

void loadDefaultBranch(Context& context, const Notify& notify);
void loadDefaultStatusAndVat(Context& context, const Notify& notify);

/// The latest year closing or period lock. Throws when there is none.
QDate readClosingDate(Database& db);

// The rows that pick lists offer, with all their columns, in the order of their keys.
RowSet currentBranches(Database& db);
RowSet currentVatCodes(Database& db);
RowSet currentAccounts(Database& db);
RowSet currentTreatmentStatuses(Database& db);
RowSet currentDiagnoses(Database& db);
/// Only products whose VAT code exists; the extra column `BTW` holds its percentage.
RowSet currentProducts(Database& db);

/// The rows of Tbl_Factuurstatus with a number in that range, in order.
RowSet invoiceStatuses(Database& db, int from, int to);

}  // namespace bx
