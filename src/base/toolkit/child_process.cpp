#include "base/toolkit/child_process.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

extern char** environ;

namespace gw {
namespace {

// How long a child may take to end on its signal before it is killed.
constexpr int EndGraceMs = 500;
constexpr int EndPollMs = 10;

// Globals, as the signal handler that ends the program must pass its signal on to the child
// and take the terminal back from it.
std::atomic<pid_t> runningChild{0};
std::atomic<bool> terminalGiven{false};
static_assert(std::atomic<pid_t>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);

// Terminal calls from a group that is not in the foreground would stop the program.
void SetForeground(pid_t group) {
  const ScopedSignal stopOff(SIGTTOU, SIG_IGN);
  ::tcsetpgrp(STDIN_FILENO, group);
}

void TakeTerminal() {
  if (terminalGiven.exchange(false)) SetForeground(::getpgrp());
}

void GiveTerminal(pid_t child) {
  SetForeground(child);
  terminalGiven = true;
}

bool InForeground() { return ::isatty(STDIN_FILENO) && ::tcgetpgrp(STDIN_FILENO) == ::getpgrp(); }

// Attributes for a child with every signal at its default, none blocked, in a group of its own.
class ChildAttributes {
 public:
  ChildAttributes() {
    ::posix_spawnattr_init(&attr_);
    sigset_t all;
    sigfillset(&all);
    sigdelset(&all, SIGKILL);
    sigdelset(&all, SIGSTOP);
    sigset_t none;
    sigemptyset(&none);
    ::posix_spawnattr_setsigdefault(&attr_, &all);
    ::posix_spawnattr_setsigmask(&attr_, &none);
    ::posix_spawnattr_setpgroup(&attr_, 0);
    ::posix_spawnattr_setflags(&attr_, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);
  }
  ~ChildAttributes() { ::posix_spawnattr_destroy(&attr_); }
  ChildAttributes(const ChildAttributes&) = delete;
  ChildAttributes& operator=(const ChildAttributes&) = delete;
  const posix_spawnattr_t* Get() const { return &attr_; }

 private:
  posix_spawnattr_t attr_;
};

}  // namespace

ScopedSignal::ScopedSignal(int signal, void (*action)(int)) : signal_(signal) {
  struct sigaction set {};
  set.sa_handler = action;
  sigemptyset(&set.sa_mask);
  ::sigaction(signal_, &set, &saved_);
}

ScopedSignal::~ScopedSignal() { ::sigaction(signal_, &saved_, nullptr); }

int StartChild(pid_t& child, char* const argv[], posix_spawn_file_actions_t* actions, bool foreground) {
  const ChildAttributes attributes;
  posix_spawn_file_actions_t own;
  posix_spawn_file_actions_init(&own);
  if (actions == nullptr) actions = &own;
  const bool giveTerminal = foreground && InForeground();
  // The child makes its group the foreground one itself, before it can read the terminal.
  if (giveTerminal) posix_spawn_file_actions_addtcsetpgrp_np(actions, STDIN_FILENO);
  const int error = ::posix_spawnp(&child, argv[0], actions, attributes.Get(), argv, environ);
  posix_spawn_file_actions_destroy(&own);
  if (error != 0) {
    // The child may have taken the terminal before its exec failed.
    if (giveTerminal) SetForeground(::getpgrp());
    return error;
  }
  runningChild = child;
  terminalGiven = giveTerminal;
  return 0;
}

int WaitForChild(pid_t child) {
  const ScopedSignal suspendOff(SIGTSTP, SIG_DFL);
  int status = 0;
  for (;;) {
    if (::waitpid(child, &status, WUNTRACED) < 0) {
      if (errno == EINTR) continue;
      status = -1;
      break;
    }
    if (!WIFSTOPPED(status)) break;
    const bool given = terminalGiven;
    TakeTerminal();
    // Stops the program as one job with the child; discarded where no shell does job control.
    ::raise(SIGTSTP);
    if (given) GiveTerminal(child);
    ::kill(-child, SIGCONT);
  }
  runningChild = 0;
  TakeTerminal();
  return status;
}

std::optional<int> ChildEnded(pid_t child) {
  int status = 0;
  pid_t done;
  do done = ::waitpid(child, &status, WNOHANG);
  while (done < 0 && errno == EINTR);
  if (done == 0) return std::nullopt;
  runningChild = 0;
  return done == child ? status : -1;
}

int EndChild(pid_t child, int signal) {
  ::kill(-child, signal);
  ::kill(-child, SIGCONT);  // a stopped child would not act on it
  int status = 0;
  for (int waited = 0; waited < EndGraceMs; waited += EndPollMs) {
    if (::waitpid(child, &status, WNOHANG) != 0) {
      runningChild = 0;
      ::kill(-child, SIGKILL);  // what the child started in its group goes with it
      return status;
    }
    ::poll(nullptr, 0, EndPollMs);
  }
  ::kill(-child, SIGKILL);
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  runningChild = 0;
  return status;
}

void EndRunningChild(int signal) {
  const pid_t child = runningChild.exchange(0);
  // A job that an interactive interpreter put in the foreground holds the terminal: it goes too.
  const pid_t holder = terminalGiven ? ::tcgetpgrp(STDIN_FILENO) : -1;
  const bool otherHolder = holder > 0 && holder != child && holder != ::getpgrp();
  if (otherHolder) {
    ::kill(-holder, signal);
    ::kill(-holder, SIGCONT);
  }
  if (child > 0) EndChild(child, signal);
  if (otherHolder) ::kill(-holder, SIGKILL);
  TakeTerminal();
}

}  // namespace gw
