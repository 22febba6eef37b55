// The real program run as a command, the way a script runs it: arguments, standard input,
// and back its exit status and both outputs.
#pragma once

#include <string>
#include <vector>

namespace gw::test {

struct CommandOutcome {
  int status = -1;
  std::string out, err;
};

// Runs gridwise (GRIDWISE_BINARY) in the current directory with these arguments and input.
CommandOutcome RunGridwise(const std::vector<std::string>& args, const std::string& input = "",
                           const std::vector<std::string>& env = {});

}  // namespace gw::test
