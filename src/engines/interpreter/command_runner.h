// Runs the host's command interpreter for the F6 command and waits for it.
#pragma once

#include <string>

namespace gw {

// COMSPEC when set and not empty, else SHELL, else /bin/sh.
std::string InterpreterPath();

enum class RunResult { Ran, NoMemory, CannotExecute };

// How a failure to start a program is told: a lack of memory or processes, or anything else.
RunResult StartFailure(int error);

// Runs interpreter interactively (command empty) or as `interpreter -c command`, with the
// default signal dispositions, in the foreground of the terminal, and waits for it, stopping
// and continuing with it; the program ignores Ctrl+C and Ctrl+\ meanwhile.
// Ran whenever the program started, whatever its exit status.
RunResult RunInterpreter(const std::string& interpreter, const std::string& command);

}  // namespace gw
