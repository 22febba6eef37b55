#include "support/processes.h"

#include <signal.h>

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

}  // namespace gw::test
