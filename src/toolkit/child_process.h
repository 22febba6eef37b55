// What the two commands that start other programs share, the F6 interpreter and the
// printer command: signals held off for a while, a child's clean signal state, the wait.
#pragma once

#include <signal.h>
#include <spawn.h>
#include <sys/types.h>

namespace gw {

// Ignores a signal for as long as it lives, then restores what was there.
class IgnoredSignal {
 public:
  explicit IgnoredSignal(int signal);
  ~IgnoredSignal();
  IgnoredSignal(const IgnoredSignal&) = delete;
  IgnoredSignal& operator=(const IgnoredSignal&) = delete;

 private:
  int signal_;
  struct sigaction saved_ {};
};

// Spawn attributes that give the child every signal at its default and none blocked.
class ChildSignals {
 public:
  ChildSignals();
  ~ChildSignals();
  ChildSignals(const ChildSignals&) = delete;
  ChildSignals& operator=(const ChildSignals&) = delete;
  const posix_spawnattr_t* Get() const { return &attr_; }

 private:
  posix_spawnattr_t attr_;
};

// Waits for the child to end: its wait status, or -1 when it cannot be waited for.
int WaitForChild(pid_t child);

}  // namespace gw
