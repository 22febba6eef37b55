/*
 * Mirrors a puzzle's grid as bit masks, one per row, so that a text can be tested against all
 * columns of a row at once. Build reads the grid, Place and Blank then change only the squares
 * they touch, and each of the three ends by deriving the free masks again. The two Agreeing
 * functions read these masks, so between Builds the grid must change only through Place and Blank.
 */
#include "engines/construction/grid_index.h"

#include <string>

#include "engines/construction/placement.h"

namespace gw {

void GridIndex::Build(const Puzzle& puzzle) {
  // Clears only the masks of characters seen since the last Build, so used_ must be reset after
  // this loop, not before.
  for (std::size_t c = 0; c < used_.size(); ++c)
    if (used_[c]) holding_[c].fill(0);
  used_.reset();
  occupied_.fill(0);
  active_ = Bits(1, puzzle.GridWidth);
  height_ = puzzle.GridHeight;
  auto& blank = holding_[static_cast<unsigned char>(' ')];
  for (int y = 1; y <= height_; ++y) blank[static_cast<std::size_t>(y)] = active_;
  used_.set(static_cast<unsigned char>(' '));
  for (int y = 1; y <= height_; ++y)
    for (int x = 1; x <= puzzle.GridWidth; ++x) Set(x, y, puzzle.Grid[x][y]);
  UpdateFree();
}

void GridIndex::UpdateFree() {
  for (std::size_t y = 1; y <= static_cast<std::size_t>(height_); ++y) {
    const Mask occupied = occupied_[y];
    freeAcross_[y] = active_ & ~occupied & ~occupied_[y - 1] & ~occupied_[y + 1];
    // With only column 5 occupied, columns 4, 5 and 6 are not free for a down entry.
    freeDown_[y] = active_ & ~occupied & ~(occupied << 1) & ~(occupied >> 1);
  }
}

// Squares only fill within a fit: an accepted placement writes an occupied square's own
// character again, and a blank of a text only onto a blank square.
void GridIndex::Set(int x, int y, char c) {
  if (c == ' ') return;
  const Mask column = Mask{1} << x;
  const auto u = static_cast<unsigned char>(c);
  occupied_[static_cast<std::size_t>(y)] |= column;
  holding_[static_cast<unsigned char>(' ')][static_cast<std::size_t>(y)] &= ~column;
  holding_[u][static_cast<std::size_t>(y)] |= column;
  used_.set(u);
}

void GridIndex::Blank(Puzzle& puzzle, const std::array<int, 2>* squares, int count) {
  for (int k = 0; k < count; ++k) {
    const auto [x, y] = squares[k];
    char& square = puzzle.Grid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
    const Mask column = Mask{1} << x;
    occupied_[static_cast<std::size_t>(y)] &= ~column;
    // The mask to clear is found by the character still in the square, so the grid is overwritten
    // last.
    holding_[static_cast<unsigned char>(square)][static_cast<std::size_t>(y)] &= ~column;
    holding_[static_cast<unsigned char>(' ')][static_cast<std::size_t>(y)] |= column;
    square = ' ';
  }
  UpdateFree();
}

Mask AgreeingAcross(const GridIndex& g, const std::string& t, int y, Mask columns) {
  const int length = static_cast<int>(t.size());
  const Mask occupied = g.Occupied(y);
  const Mask pairs = occupied & (occupied >> 1);  // bit x: squares x and x + 1 both occupied
  Mask v = columns & ~(occupied << 1) & ~(occupied >> length);
  for (int k = 0; k < length && v != 0; ++k) {
    // Bit f of v stands for a start at column f, and the shift brings column f + k down to it: CAT
    // over a lone A in column 5 keeps start 4, as bit 5 >> 1 is bit 4.
    v &= (g.FreeAcross(y) | g.Holding(t[static_cast<std::size_t>(k)], y)) >> k;
    if (k + 1 < length) v &= ~(pairs >> k);
  }
  return v;
}

Mask AgreeingDown(const GridIndex& g, const std::string& t, int row, Mask columns, Mask& touched) {
  const int length = static_cast<int>(t.size());
  Mask v = columns & ~g.Occupied(row - 1) & ~g.Occupied(row + length);
  touched = 0;
  // An early stop leaves touched incomplete, but v is 0 then and no start is reported.
  for (int k = 0; k < length && v != 0; ++k) {
    v &= g.FreeDown(row + k) | g.Holding(t[static_cast<std::size_t>(k)], row + k);
    if (k + 1 < length) v &= ~(g.Occupied(row + k) & g.Occupied(row + k + 1));
    touched |= g.Occupied(row + k);
  }
  return v;
}

void GridIndex::Place(Puzzle& puzzle, int e, int p, int x, int y, bool across) {
  PlaceEntry(puzzle, e, p, x, y, across);
  const std::string& t = puzzle.Entries[e].Text;
  for (int k = 1; k <= static_cast<int>(t.size()); ++k) {
    // p counts from 1: with p = 3 at x = 7 the first square is column 5.
    if (across)
      Set(x - p + k, y, puzzle.Grid[x - p + k][y]);
    else
      Set(x, y - p + k, puzzle.Grid[x][y - p + k]);
  }
  UpdateFree();
}

}  // namespace gw
