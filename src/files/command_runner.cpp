#include "files/command_runner.h"

#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <vector>

extern char** environ;

namespace gw {
namespace {

// Ignores a signal for as long as it lives, then restores what was there.
class IgnoredSignal {
 public:
  explicit IgnoredSignal(int signal) : signal_(signal) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(signal_, &ignore, &saved_);
  }
  ~IgnoredSignal() { ::sigaction(signal_, &saved_, nullptr); }
  IgnoredSignal(const IgnoredSignal&) = delete;
  IgnoredSignal& operator=(const IgnoredSignal&) = delete;

 private:
  int signal_;
  struct sigaction saved_ {};
};

// Spawn attributes that give the child every signal at its default and none blocked.
class ChildSignals {
 public:
  ChildSignals() {
    ::posix_spawnattr_init(&attr_);
    sigset_t all;
    sigfillset(&all);
    sigdelset(&all, SIGKILL);
    sigdelset(&all, SIGSTOP);
    sigset_t none;
    sigemptyset(&none);
    ::posix_spawnattr_setsigdefault(&attr_, &all);
    ::posix_spawnattr_setsigmask(&attr_, &none);
    ::posix_spawnattr_setflags(&attr_, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  }
  ~ChildSignals() { ::posix_spawnattr_destroy(&attr_); }
  ChildSignals(const ChildSignals&) = delete;
  ChildSignals& operator=(const ChildSignals&) = delete;
  const posix_spawnattr_t* Get() const { return &attr_; }

 private:
  posix_spawnattr_t attr_;
};

void WaitFor(pid_t child) {
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
}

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
  WaitFor(child);
  TakeTerminalBack();
  return RunResult::Ran;
}

}  // namespace gw
