#include "relations/windows/frmAdresZoek.h"
#include "shell/commands/Commands.h"

namespace bx {

void addRelationsCommands(MdiDesktop& desktop) {
    desktop.bind("moClientlijst", [&] {
        frmAdresZoek list(desktop.mainWindow(), desktop.context().gcnMain, desktop.addressFilter(),
                          {desktop.belowToolbar(), desktop.window().area->size()});
        if (const auto relation = list.ask()) desktop.showRelation(*relation);
    });
}

}  // namespace bx
