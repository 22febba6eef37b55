// The F6 command: the command interpreter for file management.
#pragma once

#include <string>

namespace gw {

void SystemShell();

// The screen above the cursor as the terminal's normal screen shows it before the
// interpreter runs: cleared, then each row in UTF-8 without its trailing blanks.
std::string ShellScreenText();

}  // namespace gw
