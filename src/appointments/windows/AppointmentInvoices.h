#pragma once

#include "appointments/rules/Appointments.h"
#include "core/Desktop.h"

namespace bx {

// Both ask first, make a proposal for the current relation, show it, and then mark what it holds as invoiced.

void invoiceAppointment(Desktop& desktop, QWidget* parent, AppointmentNr number);
/// Of the appointments that the user ticks.
void invoiceCollectively(Desktop& desktop, QWidget* parent);

}  // namespace bx
