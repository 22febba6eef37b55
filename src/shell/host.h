// Start and end on the host: arguments, the terminal, signals.
#pragma once

namespace gw {

// The program's entry point on the host; returns the exit status.
int ProgramMain(int argc, char** argv);

}  // namespace gw
