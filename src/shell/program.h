// The program: start-up, the command loop with its dispatch, and the shutdown.
#pragma once

#include "screens/session/session.h"

namespace gw {

// Runs the whole program on the terminal in use, on session, and returns after the user has
// confirmed quitting and the closing line has been written.
void RunProgram(Session& session);

// The parts of RunProgram, for tests.
void StartUp(Session& session);
// Runs the command table's row of code: its check, then its command, which leads the menu on.
void RunCommand(Session& session, CommandId code);
// One pass of the loop; false once the user has confirmed quitting.
bool CommandLoopStep(Session& session);
void ShutDown(const Session& session);

}  // namespace gw

#include <string>

namespace gw {

// The closing lines of the shutdown, as the user's shell is to keep them.
std::string ClosingText();

}  // namespace gw
