// The fit of all: the order of layouts, and the search's best laid into the puzzle.
//
// The benchmark measured the choices (the table is in the README): what the order asks for
// first, after every entry placed, is the printed square, because a long strip has the
// smallest box and the smallest squares; then a narrow grid for a phone's screen.
#include "engines/construction/fit_all.h"

#include <array>
#include <vector>

#include "engines/construction/layout_search.h"
#include "engines/construction/placement.h"
#include "engines/construction/search.h"

namespace gw {

LayoutScore LayoutScore::Of(int placed, int columns, int rows, int crossings, const PaperSize& paper) {
  return LayoutScore{placed, PrintedSquare(columns, rows, paper), columns, crossings, columns * rows};
}

bool LayoutScore::BetterThan(const LayoutScore& other) const {
  if (placed != other.placed) return placed > other.placed;
  if (square != other.square) return square > other.square;
  if (columns != other.columns) return columns < other.columns;
  if (crossings != other.crossings) return crossings > other.crossings;
  return area < other.area;
}

UsedBox FindUsedBox(const Puzzle& puzzle) {
  return BoxOfUsed(puzzle.GridWidth, puzzle.GridHeight, [&](int x, int y) { return puzzle.Grid[x][y] != ' '; });
}

LayoutScore ScoreLayout(const Puzzle& puzzle, const PaperSize& paper) {
  std::array<std::array<int, MaxGridHeight + 1>, MaxGridWidth + 1> cover{};
  int crossings = 0;
  for (int i = 1; i <= puzzle.EntryCount; ++i) {
    const Entry& entry = puzzle.Entries[i];
    if (!entry.Placed()) continue;
    for (int k = 0; k < static_cast<int>(entry.Text.size()); ++k)
      if (++cover[entry.Col + (entry.Dir == 'A' ? k : 0)][entry.Row + (entry.Dir == 'A' ? 0 : k)] == 2) ++crossings;
  }
  const UsedBox box = FindUsedBox(puzzle);
  return LayoutScore::Of(PlacedCount(puzzle), box.Width(), box.Height(), crossings, paper);
}

void FitAll(Puzzle& puzzle, const FitAllOptions& options) {
  const Puzzle incoming = puzzle;
  ClearFit(puzzle);
  if (puzzle.EntryCount == 0) return;
  Puzzle created = puzzle;
  std::vector<Puzzle> seeds{incoming};
  if (ConstructPuzzle(created) == FitResult::Fitted) seeds.push_back(created);
  const Layout best = SearchLayout(puzzle, seeds, options);
  for (int k = 0; k < best.count; ++k) {
    const int e = best.order[k];
    const Spot& spot = best.spots[e];
    PlaceEntry(puzzle, e, 1, spot.col, spot.row, spot.across);
  }
  // Create's construction counts even where the rules as the search lays them again would
  // not take its layout back; only the layout moves across, the texts and clues stay.
  if (seeds.size() == 2 && ScoreLayout(seeds.back(), options.paper).BetterThan(ScoreLayout(puzzle, options.paper))) {
    ClearFit(puzzle);
    for (int i = 1; i <= puzzle.EntryCount; ++i) {
      const Entry& laid = created.Entries[i];
      if (laid.Placed()) PlaceEntry(puzzle, i, 1, laid.Col, laid.Row, laid.Dir == 'A');
    }
  }
}

void ShrinkToUsedBox(Puzzle& puzzle) {
  const UsedBox box = FindUsedBox(puzzle);
  if (box.left == 0) return;
  const int dx = box.left - 1, dy = box.top - 1;
  Puzzle moved = puzzle;
  ClearGrid(moved);
  moved.GridWidth = std::max(MinGridSize, box.Width());
  moved.GridHeight = std::max(MinGridSize, box.Height());
  for (int y = box.top; y <= box.bottom; ++y)
    for (int x = box.left; x <= box.right; ++x) moved.Grid[x - dx][y - dy] = puzzle.Grid[x][y];
  for (int i = 1; i <= moved.EntryCount; ++i) {
    Entry& entry = moved.Entries[i];
    if (!entry.Placed()) continue;
    entry.Col -= dx;
    entry.Row -= dy;
  }
  puzzle = moved;
}

}  // namespace gw
