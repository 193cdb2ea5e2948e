#include "shell/commands/Commands.h"

namespace bx {

// One function per subsystem, each in a file of its own.
void addShellCommands(MdiDesktop& desktop);
void addBookingCommands(MdiDesktop& desktop);

void addCommands(MdiDesktop& desktop) {
    addShellCommands(desktop);
    addBookingCommands(desktop);
}

}  // namespace bx
