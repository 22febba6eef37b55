// The fit of all: a second construction, on a puzzle value, that looks for the layout a
// teacher wants on paper and on a phone: every entry placed, then squares as large as the
// printed page allows, then a narrow grid, then many crossings, then a small box.
#pragma once

#include <functional>

#include "base/puzzle/printed_square.h"
#include "base/puzzle/puzzle.h"

namespace gw {

// The work of a whole search, in entries looked at on a grid (one set of places worked out);
// a list of 40 takes about half a second on this kind of machine.
constexpr long DefaultFitEffort = 3000000;

// How a layout ranks, from the box of its used squares as the page prints it.
struct LayoutScore {
  int placed = 0;
  double square = 0;  // the printed square's side, in points
  int columns = 0;
  int crossings = 0;  // squares that two entries share
  int area = 0;       // squares in the box

  static LayoutScore Of(int placed, int columns, int rows, int crossings, const PaperSize& paper);
  // The order of layouts: more placed; then a larger printed square; then fewer columns;
  // then more crossings; then a smaller box.
  bool BetterThan(const LayoutScore& other) const;
};
LayoutScore ScoreLayout(const Puzzle& puzzle, const PaperSize& paper);

// Told the work done so far and the whole effort; false ends the search with the best so far.
using FitProgress = std::function<bool(long done, long effort)>;

struct FitAllOptions {
  long effort = DefaultFitEffort;
  PaperSize paper = A4Paper;  // the paper the layout is to print largest on
  FitProgress progress;
};

// Lays the entries out again, the best found by the order of LayoutScore, never behind what
// ConstructPuzzle makes of them as they stand nor behind their own layout where it keeps the
// rules; the layout stands in the middle of the grid. Texts and clues stay where they are;
// every ClueNo is cleared.
void FitAll(Puzzle& puzzle, const FitAllOptions& options = {});

// The box of the puzzle's used squares (see UsedBox).
UsedBox FindUsedBox(const Puzzle& puzzle);

// Moves the grid and the placed entries so that the used box starts at (1, 1), and makes
// the grid the size of the box, but never below 3 by 3.
void ShrinkToUsedBox(Puzzle& puzzle);

}  // namespace gw
