// The two orders in which the search adds one entry by crossing, each on a fresh index of
// the grid, for the tests that hold them against a plain square-by-square scan.
#pragma once

#include "base/puzzle/puzzle.h"
#include "engines/construction/grid_index.h"
#include "engines/construction/search.h"

namespace gw {

// True when entry e was added: across before down (down before across) for each of its
// character positions in turn, first fit in row-then-column order.
inline bool FitAcrossFirst(Puzzle& puzzle, int e) {
  GridIndex index;
  index.Build(puzzle);
  return FitEntry(puzzle, index, e, true);
}
inline bool FitDownFirst(Puzzle& puzzle, int e) {
  GridIndex index;
  index.Build(puzzle);
  return FitEntry(puzzle, index, e, false);
}

}  // namespace gw
