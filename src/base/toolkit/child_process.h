// What the two commands that start other programs share, the F6 interpreter and the
// printer command: signals set for a while, a child in a process group of its own with a
// clean signal state, job control while it runs, and ending it when the program must end.
#pragma once

#include <signal.h>
#include <spawn.h>
#include <sys/types.h>

#include <optional>

namespace gw {

// Sets a signal's action (SIG_IGN, SIG_DFL or a handler) for as long as it lives.
class ScopedSignal {
 public:
  ScopedSignal(int signal, void (*action)(int));
  ~ScopedSignal();
  ScopedSignal(const ScopedSignal&) = delete;
  ScopedSignal& operator=(const ScopedSignal&) = delete;

 private:
  int signal_;
  struct sigaction saved_ {};
};

// Starts argv[0] (searched for in PATH) with every signal at its default and none blocked,
// in a process group of its own; with foreground, that group is given the terminal on
// standard input for the run. actions may be null. It is the running child until it has been waited for.
// Returns 0 or the error number of the failed start.
int StartChild(pid_t& child, char* const argv[], posix_spawn_file_actions_t* actions, bool foreground);

// Waits for a foreground child to end, following the user's job control: when the child is
// stopped (Ctrl+Z), the program stops with it and, continued, continues it in the foreground.
// Its wait status, or -1 when it cannot be waited for. The terminal is taken back at the end.
int WaitForChild(pid_t child);

// The wait status of a child that has ended, without waiting; empty while it runs.
std::optional<int> ChildEnded(pid_t child);

// Ends the child and its process group: the signal, then SIGKILL when it is still there a
// moment later. Its wait status. Async-signal-safe.
int EndChild(pid_t child, int signal);

// For the signal path: ends the running child, if there is one, and takes the terminal
// back from it. Async-signal-safe.
void EndRunningChild(int signal);

}  // namespace gw
