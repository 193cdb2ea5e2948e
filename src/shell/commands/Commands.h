#pragma once

#include "shell/windows/MdiDesktop.h"

namespace bx {

/// Gives the main window's commands their work.
void addCommands(MdiDesktop& desktop);

}  // namespace bx
