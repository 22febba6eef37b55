/*
 * Holds a signal off in the parent, gives a child a clean signal state and collects its wait
 * status. An ignored signal stays ignored across exec, so ChildSignals resets what an
 * IgnoredSignal would pass on. Guards for the same signal must end in reverse order.
 */
#include "toolkit/child_process.h"

#include <sys/wait.h>

#include <cerrno>

namespace gw {

IgnoredSignal::IgnoredSignal(int signal) : signal_(signal) {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ::sigaction(signal_, &ignore, &saved_);
}

IgnoredSignal::~IgnoredSignal() { ::sigaction(signal_, &saved_, nullptr); }

ChildSignals::ChildSignals() {
  ::posix_spawnattr_init(&attr_);
  sigset_t all;
  sigfillset(&all);
  // The actions of SIGKILL and SIGSTOP cannot be changed.
  sigdelset(&all, SIGKILL);
  sigdelset(&all, SIGSTOP);
  sigset_t none;
  sigemptyset(&none);
  ::posix_spawnattr_setsigdefault(&attr_, &all);
  ::posix_spawnattr_setsigmask(&attr_, &none);
  ::posix_spawnattr_setflags(&attr_, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
}

ChildSignals::~ChildSignals() { ::posix_spawnattr_destroy(&attr_); }

int WaitForChild(pid_t child) {
  int status = 0;
  // A handled signal can interrupt the wait, which then starts again.
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return status;
}

}  // namespace gw
