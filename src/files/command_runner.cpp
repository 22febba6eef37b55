#include "files/command_runner.h"

#include <spawn.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <vector>

#include "toolkit/child_process.h"

extern char** environ;

namespace gw {
namespace {

// An interpreter with job control may leave its own process group in charge of the terminal.
void TakeTerminalBack() {
  if (!::isatty(STDIN_FILENO)) return;
  IgnoredSignal quietly(SIGTTOU);
  ::tcsetpgrp(STDIN_FILENO, ::getpgrp());
}

}  // namespace

std::string InterpreterPath() {
  for (const char* name : {"COMSPEC", "SHELL"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return value;
  }
  return "/bin/sh";
}

RunResult StartFailure(int error) {
  return error == ENOMEM || error == EAGAIN ? RunResult::NoMemory : RunResult::CannotExecute;
}

RunResult RunInterpreter(const std::string& interpreter, const std::string& command) {
  std::vector<char*> argv{const_cast<char*>(interpreter.c_str())};
  if (!command.empty()) {
    argv.push_back(const_cast<char*>("-c"));
    argv.push_back(const_cast<char*>(command.c_str()));
  }
  argv.push_back(nullptr);
  IgnoredSignal interrupt(SIGINT);
  IgnoredSignal quit(SIGQUIT);
  const ChildSignals signals;
  pid_t child = 0;
  // glibc's posix_spawnp reports a failed exec as its result, so no pipe is needed.
  const int error = ::posix_spawnp(&child, interpreter.c_str(), nullptr, signals.Get(), argv.data(), environ);
  if (error != 0) return StartFailure(error);
  WaitForChild(child);
  TakeTerminalBack();
  return RunResult::Ran;
}

}  // namespace gw
