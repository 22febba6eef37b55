// gridwise clues: every placed entry without a clue gets its first suggested clue.
#pragma once

#include <optional>
#include <string>

#include "commands/commands.h"

namespace gw {

extern const char* const CluesUsage;

struct CluesRequest {
  std::string puzzle;
  int level = 0;  // 0: as GRIDWISE_CLUE_LEVEL says
  bool all = false;
  bool dryRun = false;
};

// The request the arguments make; empty, with the problem for the usage error, otherwise.
std::optional<CluesRequest> ParseCluesArguments(const Arguments& args, std::string& problem);

}  // namespace gw
