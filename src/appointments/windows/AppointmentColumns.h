#pragma once

#include "platform/widgets/Grid.h"

namespace bx {

/// The day of an appointment as every list and question writes it.
inline QString appointmentDay(QDate date) {
    return date.toString("dd-MM-yyyy");
}

inline Column appointmentDayColumn() {
    return {.field = "DatumConsult", .caption = "Datum", .width = 90, .text = [](const Row& appointment) {
                return appointmentDay(appointment["DatumConsult"].toDate());
            }};
}

}  // namespace bx
