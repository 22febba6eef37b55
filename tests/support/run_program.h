// The real program run as a child process in the current directory, its input from /dev/null,
// its output and errors collected; a run that does not end within a minute is killed.
#pragma once

#include <string>
#include <vector>

namespace gw::test {

struct ProgramRun {
  int Status = -1;  // the exit status; -1 when it ended by a signal or was killed
  std::string Out;  // standard output, bytes as written
  std::string Err;
};

// Runs GRIDWISE_BINARY with these arguments (no shell: each argument as it is). Where
// stdoutFile is given, standard output goes to that file instead of being collected; the
// environment is the test's with these NAME=value settings over it.
ProgramRun RunProgram(const std::vector<std::string>& args, const std::string& stdoutFile = "",
                      const std::vector<std::string>& environment = {});

}  // namespace gw::test
