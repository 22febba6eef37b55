/*
 * Keeps the masks in step with the active part of Puzzle.Grid: Build reads all of it, then Place
 * passes on one entry's squares, both through Set.
 */
#include "construction/grid_index.h"

#include "construction/placement.h"

namespace gw {

void GridIndex::Build() {
  // Only characters marked in used_ can have bits set, so the other tables need no clearing.
  for (std::size_t c = 0; c < used_.size(); ++c)
    if (used_[c]) {
      rowHolding_[c].fill(0);
      rowsHolding_[c] = 0;
    }
  used_.reset();
  occupied_ = Occupancy{};
  activeColumns_ = Bits(1, Puzzle.GridWidth);
  for (int y = 1; y <= Puzzle.GridHeight; ++y)
    for (int x = 1; x <= Puzzle.GridWidth; ++x) Set(x, y, ' ', Puzzle.Grid[x][y]);
}

void GridIndex::Set(int x, int y, char old, char c) {
  if (old == c) return;
  const Mask column = Mask{1} << x, row = Mask{1} << y;
  if (old != ' ') {
    occupied_.rows[y] &= ~column;
    occupied_.columns[x] &= ~row;
    const auto o = static_cast<unsigned char>(old);
    rowHolding_[o][y] &= ~column;
    // Another square of the row may still hold the old character.
    if (rowHolding_[o][y] == 0) rowsHolding_[o] &= ~row;
  }
  if (c == ' ') return;
  const auto u = static_cast<unsigned char>(c);
  occupied_.rows[y] |= column;
  occupied_.columns[x] |= row;
  rowHolding_[u][y] |= column;
  rowsHolding_[u] |= row;
  used_.set(u);
}

void GridIndex::Place(int e, int p, int x, int y, bool across) {
  const std::string& t = Puzzle.Entries[e].Text;
  const int length = static_cast<int>(t.size());
  std::array<char, MaxEntryText> old{};
  // Character k lies k - p squares from the crossing: for p = 3 and x = 5, the first is in column
  // 3.
  auto square = [&](int k) -> char& { return across ? Puzzle.Grid[x - p + k][y] : Puzzle.Grid[x][y - p + k]; };
  // Set needs the former characters, so they are copied before PlaceEntry runs.
  for (int k = 1; k <= length; ++k) old[static_cast<std::size_t>(k - 1)] = square(k);
  PlaceEntry(e, p, x, y, across);
  for (int k = 1; k <= length; ++k) {
    const int sx = across ? x - p + k : x, sy = across ? y : y - p + k;
    Set(sx, sy, old[static_cast<std::size_t>(k - 1)], square(k));
  }
}

}  // namespace gw
