#include "core/windows/SendKeys.h"
#include "shell/commands/Commands.h"
#include "shell/windows/frmAbout.h"

namespace bx {

void addShellCommands(MdiDesktop& desktop) {
    desktop.bind("moHelp", [] { SendKeys("{F1}"); });
    desktop.bind("moAbout", [&] { frmAbout(desktop.context(), desktop.mainWindow()).exec(); });
}

}  // namespace bx
