#include "courses/windows/FrmProjectCourse.h"
#include "shell/commands/Commands.h"

namespace bx {

void addCourseCommands(MdiDesktop& desktop) {
    for (const char* command : {"moOpenCourse", "moCursusadminDetail"})
        desktop.bind(command, [&] { FrmProjectCourse::openOn(desktop); });
}

}  // namespace bx
