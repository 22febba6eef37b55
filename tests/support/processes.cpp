/*
 * Settles questions about processes through the kernel: one function polls a pid until the
 * deadline, the other forks so that giving up root stays in the child and the check's answer
 * returns as an exit status.
 */
#include "support/processes.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <thread>

namespace gw::test {
namespace {

bool Zombie(int pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string field;
  for (int i = 0; i < 3 && stat >> field; ++i) {
  }
  return field == "Z";
}

}  // namespace

bool ProcessGone(int pid, std::chrono::milliseconds within) {
  const auto deadline = std::chrono::steady_clock::now() + within;
  for (;;) {
    if (::kill(pid, 0) != 0 || Zombie(pid)) return true;
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

bool HoldsForAUser(const std::function<bool()>& check) {
  const pid_t child = ::fork();
  if (child < 0) {
    ADD_FAILURE() << "cannot start a child";
    return false;
  }
  if (child == 0) {
    // The group changes first, since setuid away from root would remove the right to do it; status
    // 2 keeps this failure apart from the check's 0 or 1.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
    ::_exit(check() ? 0 : 1);
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child) status = -1;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 2) << "could not become nobody";
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace gw::test
