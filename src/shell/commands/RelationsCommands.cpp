#include "relations/windows/frmAdresZoek.h"
#include "shell/commands/Commands.h"

namespace bx {

void addRelationsCommands(MdiDesktop& desktop) {
    desktop.bind("moClientlijst", [&] {
        const QMdiArea& area = *desktop.window().area;
        frmAdresZoek list(desktop.mainWindow(), desktop.context().gcnMain, desktop.addressFilter(),
                          {area.mapToGlobal(QPoint()), area.size()});
        if (const auto relation = list.ask()) desktop.showRelation(*relation);
    });
}

}  // namespace bx
