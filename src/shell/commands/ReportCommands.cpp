#include "reports/windows/FrmPrinten.h"
#include "shell/commands/Commands.h"

namespace bx {
namespace {

void printHistory(Desktop& desktop) {
    FrmPrinten window(desktop);
    window.dressForHistory();
    window.exec();
}

}  // namespace

void addReportCommands(MdiDesktop& desktop) {
    const auto bind = [&desktop](const QString& command, std::function<void()> open) {
        desktop.bind(command, [&desktop, open] { guarded(desktop.mainWindow(), open, "Open Print screen"); });
    };
    bind("moAfdrukken", [&desktop] { FrmPrinten::openOn(desktop); });
    bind("moHistReport", [&desktop] { printHistory(desktop); });
}

}  // namespace bx
