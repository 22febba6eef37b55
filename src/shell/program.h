// The program: start-up, the command loop with its dispatch, and the shutdown.
#pragma once

namespace gw {

// Runs the whole program on the terminal in use and returns after the user has
// confirmed quitting and the closing line has been written.
void RunProgram();

// The parts of RunProgram, for tests.
void StartUp();
// Runs the command table's row of code: its check, then its command. Other codes run nothing.
void RunCommand(int code);
// One pass of the loop; false once the user has confirmed quitting.
bool CommandLoopStep();
void ShutDown();

}  // namespace gw

#include <string>

namespace gw {

// The closing lines of the shutdown, as the user's shell is to keep them.
std::string ClosingText();

}  // namespace gw
