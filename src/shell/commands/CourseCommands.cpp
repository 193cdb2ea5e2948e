#include "courses/windows/FrmProjectCourse.h"
#include "courses/windows/FrmProjectKop.h"
#include "shell/commands/Commands.h"

namespace bx {

void addCourseCommands(MdiDesktop& desktop) {
    desktop.setPanel(PanelKind::Projects, [&] { return new FrmProjectKop(desktop); });
    for (const char* command : {"moOpenCourse", "moCursusadminDetail"})
        desktop.bind(command, [&] { FrmProjectCourse::openOn(desktop); });
}

}  // namespace bx
