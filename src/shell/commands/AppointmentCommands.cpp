#include "appointments/windows/FrmAfspraakKop.h"
#include "shell/commands/Commands.h"

namespace bx {

void addAppointmentCommands(MdiDesktop& desktop) {
    desktop.setPanel(PanelKind::Appointments, [&] { return new FrmAfspraakKop(desktop); });
}

}  // namespace bx
