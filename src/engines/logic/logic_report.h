// What the proof of a puzzle's logic clues tells the teacher, in one line or step by step.
#pragma once

#include <string>
#include <vector>

#include "base/puzzle/puzzle.h"
#include "engines/logic/logic_solver.h"

namespace gw {

// "one solution, medium; 4 starting points", "several solutions: 5 Down and 7 Across can be
// 169 and 45, or 196 and 54", "no solution: 3 Across, "A prime", cannot hold", or that the
// proof was not finished. Code page 437, as the clues are.
std::string LogicSummary(const Puzzle& puzzle, const LogicCheck& check);

// The part after "several solutions: ": the entries that differ and their two answers.
std::string DifferingAnswers(const Puzzle& puzzle, const LogicCheck& check);

// The deductions a pupil can follow, one line each, numbered; the guess of a hard puzzle last.
std::vector<std::string> ExplainSteps(const Puzzle& puzzle, const LogicCheck& check);

// Whether the puzzle has a logic clue at all: a puzzle of starting points needs no proof.
bool HasLogicClues(const Puzzle& puzzle);

}  // namespace gw
