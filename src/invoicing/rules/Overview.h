#pragma once

#include "invoicing/rules/Invoices.h"

namespace bx {

/// The invoices that a relation is billed for or is the client of, oldest first: VolgNr, FactNr, Datum, Periode,
/// Omschrijving, Statusnr, Status, TotaalBedrag, Totaal (with the costs) and F (" * " when billed to another card).
RowSet invoicesOfRelation(Database& db, RelationNr relation, Listed which);

/// Only proposals and quotes may be deleted.
bool isDeletable(int status);

/// The first digit of a status.
enum class Cycle { Invoice = 1, Counter = 2, Declaration = 3, Quote = 8 };
Cycle cycleOf(int status);
/// The status with which a cycle starts.
int proposalOf(Cycle cycle);

struct StatusRange {
    int from = 0;
    int to = 0;
};
/// The statuses that an invoice may be given by hand. Only a quote can become a proposal again.
std::optional<StatusRange> statusesByHand(int status);

}  // namespace bx
