#include "invoicing/windows/FrmGenereren.h"
#include "shell/commands/Commands.h"

namespace bx {

void addInvoiceRunCommands(MdiDesktop& desktop) {
    desktop.bind("moGenereerFinCor", [&] {
        if (desktop.sUnloadAll(WorkWindow::Genereren)) desktop.open<FrmGenereren>(Placement::Filling);
    });
}

}  // namespace bx
