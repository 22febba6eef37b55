// The proof of a puzzle's logic clues where the teacher meets it: after Enter clues, and
// before Print. A puzzle without logic clues shows nothing.
#pragma once

#include <string>

#include "base/puzzle/puzzle.h"

namespace gw {

// "This puzzle has one solution, medium; 4 starting points.", or the solutions or the clash.
void TellLogicProof(const Puzzle& puzzle);

// Before Print: true where the clues have one solution, or the teacher answers that the puzzle
// is printed all the same after the message that says why not.
bool LogicProofAllowsPrint(const Puzzle& puzzle);

}  // namespace gw
