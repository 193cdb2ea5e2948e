#include "shell/commands/Commands.h"

namespace bx {

// One function per subsystem, each in a file of its own.
void addMasterDataCommands(MdiDesktop& desktop);
void addShellCommands(MdiDesktop& desktop);
void addRelationsCommands(MdiDesktop& desktop);
void addBookingCommands(MdiDesktop& desktop);
void addReportCommands(MdiDesktop& desktop);

void addCommands(MdiDesktop& desktop) {
    addMasterDataCommands(desktop);
    addShellCommands(desktop);
    addRelationsCommands(desktop);
    addBookingCommands(desktop);
    addReportCommands(desktop);
}

}  // namespace bx
