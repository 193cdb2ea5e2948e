#include "purchases/windows/FrmInkoop.h"
#include "purchases/windows/frmInkoopKop.h"
#include "shell/commands/Commands.h"

namespace bx {

void addPurchaseCommands(MdiDesktop& desktop) {
    desktop.bind("moInkoop", [&] { desktop.open<FrmInkoop>(Placement::Floating); });
    desktop.bind("moInkoopkop", [&] { desktop.open<frmInkoopKop>(Placement::Floating); });
}

}  // namespace bx
