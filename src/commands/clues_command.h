// gridwise clues: every placed entry without a clue gets its first suggested clue.
#pragma once

#include <optional>
#include <string>

#include "base/toolkit/outcome.h"
#include "commands/commands.h"
#include "engines/logic/logic_solver.h"

namespace gw {

extern const char* const CluesUsage;
// --help: the usage and a line for every option.
std::string CluesHelp();

struct CluesRequest {
  std::string puzzle;
  int level = 0;  // 0: as GRIDWISE_CLUE_LEVEL says
  bool all = false;
  bool dryRun = false;
  std::optional<LogicLevel> logic;  // logic clues of this level instead of suggestions
};

// The request the arguments make, or the problem for the usage error.
Outcome<CluesRequest> ParseCluesArguments(const Arguments& args);

}  // namespace gw
