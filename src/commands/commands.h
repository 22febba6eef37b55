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

}  // namespace gw
