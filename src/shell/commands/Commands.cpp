#include "shell/commands/Commands.h"

namespace bx {

// One function per subsystem, each in a file of its own.
void addShellCommands(MdiDesktop& desktop);
void addRelationsCommands(MdiDesktop& desktop);

void addCommands(MdiDesktop& desktop) {
    addShellCommands(desktop);
    addRelationsCommands(desktop);
}

}  // namespace bx
