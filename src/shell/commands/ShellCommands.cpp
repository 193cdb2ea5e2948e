#include "core/windows/SendKeys.h"
#include "shell/commands/Commands.h"
#include "shell/windows/frmAbout.h"

#include <QApplication>

namespace bx {

void addShellCommands(MdiDesktop& desktop) {
    desktop.bind("moHelp", [] { SendKeys(QApplication::activeWindow(), "{F1}"); });
    desktop.bind("moAbout", [&] { frmAbout(desktop.context(), desktop.mainWindow()).exec(); });
}

}  // namespace bx
