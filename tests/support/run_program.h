// The real program run as a child process in the current directory, the way a script runs it:
// no shell between, standard input given, both outputs collected; a run that does not end
// within a minute is killed.
#pragma once

#include <string>
#include <vector>

namespace gw::test {

struct ProgramRun {
  int status = -1;  // the exit status; -1 when it ended by a signal or was killed
  int signal = 0;   // the signal that ended it, if one did
  std::string out;  // standard output, bytes as written
  std::string err;
};

struct RunOptions {
  std::string input;                      // the bytes of standard input
  std::string stdoutFile;                 // where standard output goes, instead of being collected
  std::vector<std::string> environment;   // over the test's: NAME=value sets, NAME alone unsets
  std::vector<std::string> wrapper = {};  // a program and its arguments that run gridwise, as strace does
};

// Runs GRIDWISE_BINARY with these arguments, each as it is.
ProgramRun RunProgram(const std::vector<std::string>& args, const RunOptions& options = {});

}  // namespace gw::test
