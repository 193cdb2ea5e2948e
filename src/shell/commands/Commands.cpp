#include "shell/commands/Commands.h"

namespace bx {

// One function per subsystem, each in a file of its own.
void addMasterDataCommands(MdiDesktop& desktop);
void addShellCommands(MdiDesktop& desktop);
void addClosingCommands(MdiDesktop& desktop);
void addCourseCommands(MdiDesktop& desktop);
void addPurchaseCommands(MdiDesktop& desktop);
void addExportCommands(MdiDesktop& desktop);
void addInvoicingCommands(MdiDesktop& desktop);
void addRelationsCommands(MdiDesktop& desktop);
void addBookingCommands(MdiDesktop& desktop);
void addBookkeepingCommands(MdiDesktop& desktop);
void addReportCommands(MdiDesktop& desktop);

void addCommands(MdiDesktop& desktop) {
    addMasterDataCommands(desktop);
    addShellCommands(desktop);
    addClosingCommands(desktop);
    addCourseCommands(desktop);
    addPurchaseCommands(desktop);
    addExportCommands(desktop);
    addInvoicingCommands(desktop);
    addRelationsCommands(desktop);
    addBookingCommands(desktop);
    addBookkeepingCommands(desktop);
    addReportCommands(desktop);
}

}  // namespace bx
