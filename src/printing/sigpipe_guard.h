// Keeps a write to a pipe whose reader has gone from killing the program: while a guard
// lives, SIGPIPE is ignored and the write fails with EPIPE instead.
#pragma once

#include <csignal>

namespace gw {

class SigpipeGuard {
 public:
  SigpipeGuard() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, &saved_);
  }
  ~SigpipeGuard() { sigaction(SIGPIPE, &saved_, nullptr); }
  SigpipeGuard(const SigpipeGuard&) = delete;
  SigpipeGuard& operator=(const SigpipeGuard&) = delete;

 private:
  struct sigaction saved_ {};
};

}  // namespace gw
