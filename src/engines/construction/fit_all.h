// The fit of all: a second construction, on a puzzle value, that looks for the layout with
// the most entries placed, then the smallest box of used squares, then the most crossings.
#pragma once

#include <functional>

#include "base/puzzle/puzzle.h"

namespace gw {

// The work of a whole search, in entries looked at on a grid (one set of start squares
// worked out); a list of 40 that cannot be placed whole takes about a quarter of a second.
constexpr long DefaultFitEffort = 1000000;

// How a layout ranks: more placed first, then fewer squares in the box, then more crossings.
struct LayoutScore {
  int placed = 0;
  int box = 0;
  int crossings = 0;
  bool BetterThan(const LayoutScore& other) const;
};
LayoutScore ScoreLayout(const Puzzle& puzzle);

// Told the work done so far and the whole effort; false ends the search with the best so far.
using FitProgress = std::function<bool(long done, long effort)>;

enum class FitOrder {
  MostConstrained,  // next the entry with the fewest places left
  Longest,          // next the longest entry that has a place
  Alternating,      // the two by turns, one restart each
};

struct FitAllOptions {
  long effort = DefaultFitEffort;
  FitOrder order = FitOrder::Alternating;
  FitProgress progress;
};

// Lays the entries out again, starting from what ConstructPuzzle makes of them as they
// stand and from their own layout where it keeps the rules, never ending with fewer placed. Texts and clues stay where they are; every
// ClueNo is cleared.
void FitAll(Puzzle& puzzle, const FitAllOptions& options = {});

// The box of the puzzle's used squares (see UsedBox).
UsedBox FindUsedBox(const Puzzle& puzzle);

// Moves the grid and the placed entries so that the used box starts at (1, 1), and makes
// the grid the size of the box, but never below 3 by 3.
void ShrinkToUsedBox(Puzzle& puzzle);

}  // namespace gw
