// gridwise new: a puzzle file built from a CSV list of answers and clues, as Create builds it.
#pragma once

#include <optional>
#include <string>

#include "base/puzzle/puzzle.h"
#include "base/toolkit/outcome.h"
#include "commands/commands.h"
#include "commands/layout_choice.h"
#include "engines/logic/logic_solver.h"

namespace gw {

extern const char* const NewUsage;
std::string NewHelp();

struct NewRequest {
  std::string name;
  std::string title;  // UTF-8, as typed
  std::string list;   // a path, or "-" for standard input
  LayoutChoice layout;
  int suggestLevel = 0;             // 0: no suggested clues
  std::optional<LogicLevel> logic;  // logic clues of this level for answers without a clue
  bool force = false;
};

// The request the arguments make, or the problem for the usage error.
Outcome<NewRequest> ParseNewArguments(const Arguments& args);

// A grid size as typed, WxH: 3 to 24 across and 3 to 14 down.
bool ParseGridSize(const std::string& text, int& width, int& height);

}  // namespace gw
