// The search's own view of the grid: which squares are occupied and which hold each
// character, as bit masks per row and per column (bit x for column x, bit y for row y).
// It answers the placement tests with a few mask operations instead of square-by-square
// reads; every answer is the one CanPlaceAcross and CanPlaceDown give.
#pragma once

#include <array>
#include <bit>
#include <bitset>
#include <cstdint>
#include <string>

#include "shell/puzzle_state.h"

namespace gw {

using Mask = std::uint32_t;

// Bits from to to, both included; none when from > to.
constexpr Mask Bits(int from, int to) {
  return from > to ? 0 : ((Mask{2} << to) - 1) & ~((Mask{1} << from) - 1);
}

class GridIndex {
 public:
  using Mask = gw::Mask;

  // Occupied squares by row and by column. Index 0 and the lines past the active grid
  // stay empty, so the edges of the grid need no tests.
  struct Occupancy {
    std::array<Mask, MaxGridHeight + 2> rows{};
    std::array<Mask, MaxGridWidth + 2> columns{};
  };

  // Takes in the active part of the grid as it stands.
  void Build();
  // PlaceEntry, with the masks brought up to date.
  void Place(int e, int p, int x, int y, bool across);

  const Occupancy& Occupied() const { return occupied_; }
  // Columns of row y whose square holds c, blank included.
  Mask Holding(unsigned char c, int y) const {
    return c == ' ' ? ~occupied_.rows[y] & activeColumns_ : rowHolding_[c][y];
  }
  // Rows in which some square holds c.
  Mask RowsHolding(unsigned char c) const { return c == ' ' ? Bits(1, Puzzle.GridHeight) : rowsHolding_[c]; }
  // Columns of row y whose left and right neighbours are blank: the crossing squares an
  // across entry may use.
  Mask AcrossCrossings(int y) const { return ~((occupied_.rows[y] << 1) | (occupied_.rows[y] >> 1)); }
  // Columns of row y whose squares above and below are blank, for a down entry.
  Mask DownCrossings(int y) const { return ~(occupied_.rows[y - 1] | occupied_.rows[y + 1]); }

  // The tests of entry text t with its character p on the crossing square (x, y), whose
  // neighbours along the direction are known to be blank. Only for texts without blanks.
  bool AcceptsAcross(const std::string& t, int p, int x, int y) const {
    const auto& rows = occupied_.rows;
    return Accepts(t, p, x, rows[y], rows[y - 1] | rows[y + 1], [&](int j) { return Puzzle.Grid[j][y]; });
  }
  bool AcceptsDown(const std::string& t, int p, int x, int y) const {
    const auto& columns = occupied_.columns;
    return Accepts(t, p, y, columns[x], columns[x - 1] | columns[x + 1], [&](int j) { return Puzzle.Grid[x][j]; });
  }

 private:
  // line: occupied squares of the entry's line; sides: occupied squares of the two
  // neighbouring lines; at(j): the character on square j of the line.
  template <typename SquareAt>
  static bool Accepts(const std::string& t, int p, int here, Mask line, Mask sides, SquareAt at) {
    const int first = here - p + 1;
    const int last = first + static_cast<int>(t.size()) - 1;
    if (line & ((Mask{1} << (first - 1)) | (Mask{1} << (last + 1)))) return false;  // continues another entry
    const Mask span = Bits(first, last) & ~(Mask{1} << here);
    if (span & sides & ~line) return false;  // a blank square beside another entry
    for (Mask crossings = span & line; crossings != 0; crossings &= crossings - 1) {
      const int j = std::countr_zero(crossings);
      if (at(j) != t[static_cast<std::size_t>(j - first)]) return false;
    }
    return true;
  }

  void Set(int x, int y, char old, char c);

  Occupancy occupied_;
  std::array<std::array<Mask, MaxGridHeight + 2>, 256> rowHolding_{};
  std::array<Mask, 256> rowsHolding_{};
  std::bitset<256> used_;
  Mask activeColumns_ = 0;
};

}  // namespace gw
