// Watching a process from outside, for the tests of what the program leaves running.
#pragma once

#include <chrono>

namespace gw::test {

// Whether the process is gone (or a zombie nobody waits for is all that is left of it)
// within the time.
bool ProcessGone(int pid, std::chrono::milliseconds within = std::chrono::seconds(2));

}  // namespace gw::test
