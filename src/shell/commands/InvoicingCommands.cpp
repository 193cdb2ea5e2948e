#include "invoicing/windows/FrmGenereren.h"
#include "invoicing/windows/InvoiceCard.h"
#include "shell/commands/Commands.h"

namespace bx {

void addInvoicingCommands(MdiDesktop& desktop) {
    desktop.bind("moGenereerFinCor", [&] {
        if (desktop.sUnloadAll(WorkWindow::Genereren)) desktop.open<FrmGenereren>(Placement::Filling);
    });
    desktop.bind("moCreditNote", [&] { SubCreditNote(desktop); });
    desktop.bind("moZoekInvoice", [&] { findInvoice(desktop); });
}

}  // namespace bx
