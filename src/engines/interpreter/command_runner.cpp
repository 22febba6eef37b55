/*
 * Picks a command interpreter from the environment, runs it as a child while the caller waits, and
 * sorts a failed start into one of two results.
 */
#include "engines/interpreter/command_runner.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <vector>

#include "base/toolkit/child_process.h"
#include "base/toolkit/system_error.h"

namespace gw {

std::string InterpreterPath() {
  for (const char* name : {"COMSPEC", "SHELL"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return value;
  }
  return "/bin/sh";
}

RunResult StartFailure(int error) {
  return FaultOf(error) == SystemFault::NoMemory ? RunResult::NoMemory : RunResult::CannotExecute;
}

RunResult RunInterpreter(const std::string& interpreter, const std::string& command) {
  std::vector<char*> argv{const_cast<char*>(interpreter.c_str())};
  if (!command.empty()) {
    // The command stays one argument: "ls -l" gives interpreter, "-c", "ls -l", null, and the
    // interpreter splits it.
    argv.push_back(const_cast<char*>("-c"));
    argv.push_back(const_cast<char*>(command.c_str()));
  }
  argv.push_back(nullptr);
  // Set before the start and kept through the wait, so Ctrl+C typed at the command does not end
  // this program.
  const ScopedSignal interrupt(SIGINT, SIG_IGN);
  const ScopedSignal quit(SIGQUIT, SIG_IGN);
  pid_t child = 0;
  // glibc's posix_spawnp reports a failed exec as its result, so no pipe is needed.
  const int error = StartChild(child, argv.data(), nullptr, true);
  if (error != 0) return StartFailure(error);
  WaitForChild(child);
  return RunResult::Ran;
}

}  // namespace gw
