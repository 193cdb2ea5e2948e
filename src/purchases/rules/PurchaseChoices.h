#pragma once

#include "purchases/rules/Purchase.h"

namespace bx {

// What the purchase card offers to choose from.

/// StatusNr and Status, in order.
RowSet purchaseStatuses(Database& db);

/// From a row of linkCandidates().
Creditor creditorOf(Context& context, const Row& candidate);

/// Also those that are no longer current, with their `kostprijs` in cents, `BTW` and `fpgInkoopRekening`.
RowSet purchaseProducts(Database& db);

/// RekeningNummer and Post of the current result accounts, and of `held` even if it is not one of them.
RowSet purchaseAccounts(Database& db, AccountNr held = 0);
/// The lowest current result account that is marked as standard. Throws when there is none.
AccountNr defaultPurchaseAccount(Database& db);

/// HulpverleningID and Omschrijving of "no project", of the running projects, and of `held` even if it has ended.
RowSet purchaseProjects(Database& db, int held = 0);

}  // namespace bx
