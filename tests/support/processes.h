// Processes for the tests: one watched from outside, for what the program leaves running, and a
// check run in a child as a user who is not root.
#pragma once

#include <chrono>
#include <functional>

namespace gw::test {

// Whether the process is gone (or a zombie nobody waits for is all that is left of it)
// within the time.
bool ProcessGone(int pid, std::chrono::milliseconds within = std::chrono::seconds(2));

// Whether check holds in a child process that is not root, since root may write anywhere: run
// as root, the child first becomes the user nobody. A child that cannot, or that does not end
// by itself, fails the test.
bool HoldsForAUser(const std::function<bool()>& check);

}  // namespace gw::test
