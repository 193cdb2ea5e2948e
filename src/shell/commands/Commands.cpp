#include "shell/commands/Commands.h"

namespace bx {

// One function per subsystem, each in a file of its own.
void addRelationsCommands(MdiDesktop& desktop);
void addReportCommands(MdiDesktop& desktop);
void addBookkeepingCommands(MdiDesktop& desktop);
void addInvoicingCommands(MdiDesktop& desktop);
void addCourseCommands(MdiDesktop& desktop);
void addPurchaseCommands(MdiDesktop& desktop);
void addMasterDataCommands(MdiDesktop& desktop);
void addShellCommands(MdiDesktop& desktop);
void addClosingCommands(MdiDesktop& desktop);

void addCommands(MdiDesktop& desktop) {
    addRelationsCommands(desktop);
    addReportCommands(desktop);
    addBookkeepingCommands(desktop);
    addInvoicingCommands(desktop);
    addCourseCommands(desktop);
    addPurchaseCommands(desktop);
    addMasterDataCommands(desktop);
    addShellCommands(desktop);
    addClosingCommands(desktop);
}

}  // namespace bx
