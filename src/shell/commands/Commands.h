#pragma once

#include "shell/windows/MdiDesktop.h"

namespace bx {

/// Gives the main window's commands their work, and the desktop its card and panels.
void addCommands(MdiDesktop& desktop);

}  // namespace bx
