// The F6 command: the command interpreter for file management.
#pragma once

namespace gw {

void SystemShell();

}  // namespace gw
