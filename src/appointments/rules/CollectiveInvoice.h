#pragma once

#include "appointments/rules/Appointments.h"

namespace bx {

/// The text of a line whose appointment has no current product.
inline constexpr char PlaceholderLineText[] = "SELECTEER EEN PRODUCT";

/// What a relation's collective invoice may hold, earliest first: the appointments that are not invoiced yet and are
/// either marked for it or at most a month old.
RowSet invoiceCandidates(Context& context, RelationNr relation);

struct CollectiveLine {
    int DetailID;
    AppointmentNr appointment;
};
struct CollectiveInvoice {
    InvoiceNr invoice = 0;
    std::optional<QString> placeholderProduct;  ///< the standard product, when a line needed it
};
/// Makes the whole proposal or nothing. It does not mark the appointments.
CollectiveInvoice addCollectiveInvoice(Context& context, RelationNr relation, const std::vector<CollectiveLine>& lines);

void markInvoiced(Database& db, const QList<AppointmentNr>& appointments);

}  // namespace bx
