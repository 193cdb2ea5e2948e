#include "bookkeeping/windows/CheckLedgerBalance.h"
#include "bookkeeping/windows/FrmBTWaangifte.h"
#include "bookkeeping/windows/FrmFinBoekKop.h"
#include "bookkeeping/windows/FrmPeriodeSluiting.h"
#include "bookkeeping/windows/frmBookChange.h"
#include "bookkeeping/windows/frmFinBoeking.h"
#include "shell/commands/Commands.h"

namespace bx {
namespace {

void openBookings(MdiDesktop& desktop) {
    using enum WorkWindow;
    if (!desktop.unloadWindows({Adres, StamDefaults, Stamgegevens, Genereren})) return;
    if (!HasStagedLines(desktop.context().gcnMain)) {
        desktop.open<frmFinBoeking>(Placement::Filling);
        return;
    }
    tell(desktop.mainWindow(), "U heeft nog boekingen klaar staan die éérst verwerkt moeten worden. Het verwerkscherm "
                               "wordt nu eerst geopend");
    desktop.open<FrmFinBoekKop>(Placement::Filling);
}

void postPendingBookings(MdiDesktop& desktop) {
    for (const char* question : {"PAS OP. Dit is een beheerfunctie die eigenlijk niet zichtbaar kan zijn. Wij raden u "
                                 "ten strengste af om deze functie te draaien",
                                 "U wilt zeker doorgaan met het genereren van Journaalposten? Niet doen voordat u de "
                                 "mededeling 'Klaar' hebt gekregen"}) {
        if (!confirmOk(desktop.mainWindow(), question, "Beheer", Icon::Critical, Answer::Cancel)) return;
    }
    Context& context = desktop.context();
    PostBookings(context.gcnMain, context.today(), PaidInvoices::LeaveAlone);
    tell(desktop.mainWindow(), "Klaar", "Beheer");
}

}  // namespace

void addBookkeepingCommands(MdiDesktop& desktop) {
    desktop.bind("moBookInvoice", [&] { openBookings(desktop); });
    desktop.bind("MoJournaal", [&] { postPendingBookings(desktop); });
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
