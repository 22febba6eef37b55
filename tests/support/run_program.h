// The real program run as a child process in the current directory, the way a script runs it:
// no shell between, standard input given, both outputs collected; a run that does not end
// within a minute is killed.
#pragma once

#include <string>
#include <vector>

namespace gw::test {

struct ProgramRun {
  int Status = -1;  // the exit status; -1 when it ended by a signal or was killed
  int Signal = 0;   // the signal that ended it, if one did
  std::string Out;  // standard output, bytes as written
  std::string Err;
};

struct RunOptions {
  std::string Input;                     // the bytes of standard input
  std::string StdoutFile;                // where standard output goes, instead of being collected
  std::vector<std::string> Environment;  // over the test's: NAME=value sets, NAME alone unsets
  std::vector<std::string> Wrapper = {};  // a program and its arguments that run gridwise, as strace does
};

// Runs GRIDWISE_BINARY with these arguments, each as it is.
ProgramRun RunProgram(const std::vector<std::string>& args, const RunOptions& options = {});

}  // namespace gw::test
