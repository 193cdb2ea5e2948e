#include "invoicing/windows/FrmGenereren.h"
#include "invoicing/windows/InvoiceCard.h"
#include "invoicing/windows/frmFactuurkop.h"
#include "shell/commands/Commands.h"

namespace bx {

void addInvoicingCommands(MdiDesktop& desktop) {
    desktop.setPanel(PanelKind::Invoices, [&] { return new frmFactuurkop(desktop); });
    desktop.bind("moCreditNote", [&] { SubCreditNote(desktop); });
    desktop.bind("moZoekInvoice", [&] { findInvoice(desktop); });
    desktop.bind("moGenereerFinCor", [&] {
        if (desktop.sUnloadAll(WorkWindow::Genereren)) desktop.open<FrmGenereren>(Placement::Filling);
    });
}

}  // namespace bx
