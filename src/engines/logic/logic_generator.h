// The generator of logic clues: clues that give a puzzle exactly one solution at a level, with
// as few starting points (clues that give their answer) as the level allows.
#pragma once

#include <string>
#include <vector>

#include "base/puzzle/puzzle.h"
#include "engines/logic/logic_solver.h"

namespace gw {

struct LogicRequest {
  LogicLevel level = LogicLevel::Medium;
  bool all = false;         // replace the teacher's own clues too
  int suggestionLevel = 2;  // the class level of the starting points' arithmetic
  LogicProgress progress;   // told the work of the whole generation; false stops it
};

struct LogicOutcome {
  LogicCheck check;          // the proof of the clues as written
  std::vector<int> written;  // entries given a clue, in table order
  std::vector<int> without;  // entries to be clued that have no clue to give their answer
  bool stopped = false;      // the progress asked to stop: nothing was changed
};

// Chooses clues for the placed entries (those without a clue, or all with request.all) and
// writes them into puzzle when the result has one solution; otherwise puzzle is left as it
// was and the outcome's check tells why. The same puzzle and request give the same clues.
LogicOutcome GenerateLogicClues(Puzzle& puzzle, const LogicRequest& request);

// The logic clues true of entry's answer that the generator may choose from, the strongest
// (fewest answers of its length) first; references only to the given other entries.
std::vector<std::string> LogicCluesFor(const Puzzle& puzzle, int entry, const std::vector<int>& others);

// The logic clues F3 offers for an entry after its suggestions: the first few that hold for its
// answer, naming any other placed entry; none for an entry not placed.
std::vector<std::string> LogicClueOffers(const Puzzle& puzzle, int entry);

}  // namespace gw
