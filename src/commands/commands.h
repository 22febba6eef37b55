// The commands run from the command line without a screen. Each takes the arguments after its
// name and returns the exit status: 0 done, 1 a failure told in one line on standard error,
// 2 a usage error.
#pragma once

#include <string>
#include <vector>

namespace gw {

using Arguments = std::vector<std::string>;

int RunExportCommand(const Arguments& args);
int RunCluesCommand(const Arguments& args);
int RunNewCommand(const Arguments& args);
int RunFitCommand(const Arguments& args);
int RunCheckCommand(const Arguments& args);

// Each of the above runs its command through this, the one place where an exception ends a
// command: "gridwise: internal error: ..." on standard error and status 1, never an abort
// without a word.
// A test may make a command throw as it starts (base/toolkit/test_hooks.h).
using CommandBody = int (*)(const Arguments&);
int RunCaught(const char* name, CommandBody body, const Arguments& args);

// A command of the table that dispatches the command line and writes the program's --help.
struct CommandLineCommand {
  const char* name;                  // the first argument, which runs it
  const char* synopsis;              // its words in the usage line of a refused command line
  const char* head;                  // its words at the left of its lines under "Commands:"
  std::vector<std::string> usage;    // its lines under "Usage:", each after "gridwise " (a long one broken in it)
  std::vector<std::string> summary;  // its lines under "Commands:", right of the heads
  CommandBody run;                   // takes the arguments after the name
};

const std::vector<CommandLineCommand>& CommandLineCommands();
// The command of that name; nullptr for none.
const CommandLineCommand* CommandLineCommandNamed(const std::string& name);

}  // namespace gw
