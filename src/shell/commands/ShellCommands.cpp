#include "core/windows/SendKeys.h"
#include "shell/commands/Commands.h"
#include "shell/windows/frmAbout.h"

namespace bx {
namespace {

void closeProgram(MdiDesktop& desktop, CloseReason reason) {
    QWidget* window = desktop.mainWindow();
    if (reason == CloseReason::User && !confirm(window, "Wilt u afsluiten?", window->windowTitle())) return;
    if (desktop.closeAllWindows()) desktop.endProgram();
}

}  // namespace

void addShellCommands(MdiDesktop& desktop) {
    desktop.bind("MoSluiten", [&] { closeProgram(desktop, CloseReason::Program); });
    on(&desktop.window(), &FrmMDI::closeRequested, &desktop.window(),
       [&] { closeProgram(desktop, CloseReason::User); });
    desktop.bind("moHelp", [] { SendKeys("{F1}"); });
    desktop.bind("moAbout", [&] { frmAbout(desktop.context(), desktop.mainWindow()).exec(); });
}

}  // namespace bx
