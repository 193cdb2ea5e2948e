#include "invoicing/windows/InvoiceCard.h"
#include "invoicing/windows/frmFactuurkop.h"
#include "shell/commands/Commands.h"

namespace bx {

void addInvoiceCardCommands(MdiDesktop& desktop) {
    desktop.setPanel(PanelKind::Invoices, [&] { return new frmFactuurkop(desktop); });
    desktop.bind("moCreditNote", [&] { SubCreditNote(desktop); });
    desktop.bind("moZoekInvoice", [&] { findInvoice(desktop); });
}

}  // namespace bx
