// The two orders in which the search adds one entry by crossing, open for the tests that
// hold them against a plain square-by-square scan. Nothing else calls them.
#pragma once

#include "puzzle/puzzle_state.h"

namespace gw {

// True when entry e was added: across before down (down before across) for each of its
// character positions in turn, first fit in row-then-column order.
bool FitAcrossFirst(PuzzleState& puzzle, int e);
bool FitDownFirst(PuzzleState& puzzle, int e);

}  // namespace gw
