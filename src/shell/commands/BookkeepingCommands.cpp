#include "bookkeeping/windows/CheckLedgerBalance.h"
#include "bookkeeping/windows/FrmBTWaangifte.h"
#include "bookkeeping/windows/FrmPeriodeSluiting.h"
#include "bookkeeping/windows/frmBookChange.h"
#include "shell/commands/Commands.h"

namespace bx {

void addBookkeepingCommands(MdiDesktop& desktop) {
    desktop.bind("moCeckBalance", [&] { CheckLedgerBalance(desktop.context(), desktop.mainWindow()); });
    desktop.bind("moBTWaangifte", [&] {
        if (desktop.sUnloadAll()) desktop.open<FrmBTWaangifte>(Placement::Child);
    });
    desktop.bind("moPeriodLock", [&] {
        if (desktop.sUnloadAll()) desktop.open<FrmPeriodeSluiting>(Placement::Exclusive);
    });
    desktop.bind("moBookChange", [&, lastJournal = std::make_shared<Journal>()] {
        if (desktop.sUnloadAll()) desktop.open<frmBookChange>(Placement::Exclusive, *lastJournal);
    });
}

}  // namespace bx
