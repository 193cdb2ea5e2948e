#include "masterdata/windows/FrmStamDefaults.h"
#include "masterdata/windows/frmStamgegevensX.h"
#include "shell/commands/Commands.h"

namespace bx {

void addMasterDataCommands(MdiDesktop& desktop) {
    desktop.bind("moStamgegevens", [&] {
        using enum WorkWindow;
        if (desktop.unloadWindows({Adres, FinBoeking, StamDefaults, Genereren})) {
            desktop.open<frmStamgegevensX>(Placement::Filling);
        }
    });
    desktop.bind("moCleanUp", [&] { desktop.openCleanup(); });
    desktop.bind("moStandaards", [&] { openSettings(desktop); });
}

}  // namespace bx
