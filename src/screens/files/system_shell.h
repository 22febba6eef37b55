// The F6 command: the command interpreter for file management.
#pragma once

#include <string>
#include <vector>

#include "screens/session/session.h"

namespace gw {

void SystemShell(const Palette& palette);

// The rows above the cursor, without their trailing blanks: what the terminal's normal
// screen shows above the interpreter.
std::vector<std::string> ShellScreenRows();

}  // namespace gw
