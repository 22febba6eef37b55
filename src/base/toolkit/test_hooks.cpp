/*
 * Holds or fails a run at set points as two environment variables say; without GRIDWISE_TEST_HOOKS
 * both functions have empty bodies, so a caller needs no #ifdef.
 */
#include "base/toolkit/test_hooks.h"

#ifdef GRIDWISE_TEST_HOOKS
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#endif

namespace gw {

#ifdef GRIDWISE_TEST_HOOKS

void HoldForTests() {
  const char* hold = std::getenv("GRIDWISE_TEST_HOLD");
  if (hold == nullptr || *hold == '\0') return;
  // O_EXCL refuses a file that is already there, and the call then returns without waiting.
  const int fd = ::open(hold, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return;
  const std::string pid = std::to_string(::getpid());
  const bool written = ::write(fd, pid.data(), pid.size()) == static_cast<ssize_t>(pid.size());
  ::close(fd);
  // 6000 sleeps of 10 ms make the minute; a process id not written in full skips the wait.
  for (int waited = 0; written && waited < 6000 && ::access(hold, F_OK) == 0; ++waited) ::usleep(10000);
}

void ThrowForTests(const char* command) {
  const char* thrown = std::getenv("GRIDWISE_TEST_THROW");
  if (thrown != nullptr && std::strcmp(thrown, command) == 0) throw std::runtime_error("thrown for a test");
}

#else

void HoldForTests() {}
void ThrowForTests(const char*) {}

#endif

}  // namespace gw
