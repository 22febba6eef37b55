// The commands run from the command line without a screen. Each takes the arguments after its
// name and returns the exit status: 0 done, 1 a failure told in one line on standard error,
// 2 a usage error.
#pragma once

#include <string>
#include <vector>

namespace gw {

using Arguments = std::vector<std::string>;

int RunExportCommand(const Arguments& args);  // gridwise export PUZZLE OUTPUT [--no-solution]
int RunCluesCommand(const Arguments& args);   // gridwise clues PUZZLE [--level N] [--all] [--dry-run]
int RunNewCommand(const Arguments& args);     // gridwise new NAME --title TITLE ... LIST
int RunFitCommand(const Arguments& args);     // gridwise fit PUZZLE [--fit all|quick] [--size WxH|auto]
int RunCheckCommand(const Arguments& args);   // gridwise check PUZZLE [--explain]

// Each of the above runs its command through this, the one place where an exception ends a
// command: "gridwise: internal error: ..." on standard error and status 1, never an abort
// without a word.
// A test may make a command throw as it starts (base/toolkit/test_hooks.h).
using CommandBody = int (*)(const Arguments&);
int RunCaught(const char* name, CommandBody body, const Arguments& args);

}  // namespace gw
