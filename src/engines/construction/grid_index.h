// The search's own view of the grid, kept in step with it while a fit runs: for every
// row, which columns are occupied and which hold each character (bit x for column x).
// The lines around the active grid stay empty, so the edges need no tests.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string>

#include "base/puzzle/puzzle.h"

namespace gw {

using Mask = std::uint32_t;

// Bits from to to, both included; none when from > to.
constexpr Mask Bits(int from, int to) { return from > to ? 0 : ((Mask{2} << to) - 1) & ~((Mask{1} << from) - 1); }

// The bits set in m, worked out inline: std::popcount becomes a library call on processors
// that the build cannot assume to count bits themselves, and the fit of all counts places
// all the time.
constexpr int CountBits(Mask m) {
  m = m - ((m >> 1) & 0x55555555u);
  m = (m & 0x33333333u) + ((m >> 2) & 0x33333333u);
  return static_cast<int>((((m + (m >> 4)) & 0x0F0F0F0Fu) * 0x01010101u) >> 24);
}
static_assert(CountBits(0) == 0 && CountBits(0xFFFFFFFFu) == 32 && CountBits(0x80010001u) == 3);

class GridIndex {
 public:
  // Takes in the active part of the puzzle's grid as it stands.
  void Build(const Puzzle& puzzle);
  // PlaceEntry on the puzzle last built, with the masks brought up to date.
  void Place(Puzzle& puzzle, int e, int p, int x, int y, bool across);
  // Blanks again, in the puzzle last built and the masks, the count squares (x, y) that a
  // Place filled.
  void Blank(Puzzle& puzzle, const std::array<int, 2>* squares, int count);

  // Occupied columns of row y; row 0 and the rows past the grid are empty.
  Mask Occupied(int y) const { return occupied_[static_cast<std::size_t>(y)]; }
  // Columns of row y (1 to GridHeight) whose square holds c, the blank included.
  Mask Holding(char c, int y) const { return holding_[static_cast<unsigned char>(c)][static_cast<std::size_t>(y)]; }

  // Blank squares of row y whose two neighbours across an entry's direction are blank
  // too: above and below for an across entry, left and right for a down entry.
  Mask FreeAcross(int y) const { return freeAcross_[static_cast<std::size_t>(y)]; }
  Mask FreeDown(int y) const { return freeDown_[static_cast<std::size_t>(y)]; }

 private:
  void Set(int x, int y, char c);
  void UpdateFree();

  std::array<Mask, MaxGridHeight + 2> occupied_{};
  std::array<Mask, MaxGridHeight + 2> freeAcross_{};
  std::array<Mask, MaxGridHeight + 2> freeDown_{};
  std::array<std::array<Mask, MaxGridHeight + 2>, 256> holding_{};
  std::bitset<256> used_;  // characters with a mask to clear on the next Build
  Mask active_ = 0;
  int height_ = 0;
};

// The first squares, among columns, from which text t lies across row y (down from row)
// agreeing with the grid: each of its squares blank with blank squares beside it, or holding
// its character; no two neighbouring squares of it occupied already; the squares before and
// after it blank. Down also gives the occupied columns of its rows in touched.
Mask AgreeingAcross(const GridIndex& g, const std::string& t, int y, Mask columns);
Mask AgreeingDown(const GridIndex& g, const std::string& t, int row, Mask columns, Mask& touched);

}  // namespace gw
