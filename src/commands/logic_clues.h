// Logic clues written into a puzzle for gridwise clues --logic and gridwise new --logic.
#pragma once

#include <string>
#include <vector>

#include "base/puzzle/puzzle.h"
#include "base/toolkit/outcome.h"
#include "engines/logic/logic_solver.h"

namespace gw {

struct LogicClueFill {
  std::string lines;                  // one output line per clue written, then the proof's line
  std::string summary;                // the proof's line alone
  std::vector<std::string> warnings;  // told whether or not clues were written
  Status done;                        // or why nothing was written
  bool wrote = false;                 // whether some clue was written, and so the puzzle changed
};

// Gives the placed entries without a clue (all with all) clues of the level, proved to have one
// solution; progress is shown on standard error once the work takes over a second.
LogicClueFill FillLogicClues(Puzzle& puzzle, LogicLevel level, bool all, int suggestionLevel);

// "--logic takes easy, medium or hard"
extern const char* const LogicLevelProblem;

}  // namespace gw
