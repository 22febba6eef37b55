// The fit of all's working grid: a puzzle's entries laid, taken out and laid again by the
// placement rules, inside a grid that may be smaller than the puzzle's own.
#pragma once

#include <array>
#include <cstdint>

#include "base/puzzle/puzzle.h"
#include "engines/construction/fit_all.h"
#include "engines/construction/grid_index.h"

namespace gw {

// Where an entry lies: its first square and its direction; column 0 for none.
struct Spot {
  int col = 0, row = 0;
  bool across = true;
  bool Laid() const { return col != 0; }
};

// A layout as the board made it: where each entry lies, and the order in which they were
// laid, each crossing one laid before it, so that it can be laid again exactly.
struct Layout {
  std::array<Spot, MaxEntries + 1> spots{};
  std::array<std::int8_t, MaxEntries> order{};
  int count = 0;
  int width = 0, height = 0;  // of the board it was made on
};

using Lines = std::array<Mask, MaxGridHeight + 2>;

// Where an entry may lie: bit f of across[y] for its first square at (f, y), bit x of
// down[r] for its first square at (x, r).
struct Places {
  Lines across{};
  Lines down{};
  int count = 0;
};

class Board {
 public:
  // The texts of puzzle, on an empty grid of its size.
  explicit Board(const Puzzle& puzzle);

  void Clear(int width, int height);
  int Width() const { return puzzle_.GridWidth; }
  int Height() const { return puzzle_.GridHeight; }
  int Length(int e) const { return static_cast<int>(puzzle_.Entries[e].Text.size()); }
  int EntryCount() const { return puzzle_.EntryCount; }
  bool Laid(int e) const { return layout_.spots[e].Laid(); }
  int LaidCount() const { return layout_.count; }
  const Layout& Current() const { return layout_; }
  // The box of the laid squares; all 0 when nothing is laid.
  const UsedBox& Box() const { return box_; }
  LayoutScore Score(const PaperSize& paper) const;

  // Every place of entry e that crosses the grid; on an empty grid, every place inside it.
  Places PlacesOf(int e) const;
  // Whether entry e may lie at spot by the rules, crossing the grid unless it is empty.
  bool Fits(int e, const Spot& spot) const;
  void Lay(int e, const Spot& spot);
  // Takes out the entry laid last.
  void Unlay();
  // The crossings the entry would make at spot.
  int CrossingsAt(int e, const Spot& spot) const;

  // Lays the entries of layout for which keep holds again, moved by (dx, dy), on a cleared
  // grid of width by height: first the one of the largest group of them that join, then
  // the others in their order wherever the rules still let them lie. Returns how many
  // it could not lay.
  template <class Keep>
  int Load(const Layout& layout, int width, int height, int dx, int dy, Keep keep);

 private:
  int StartOfLargestGroup(const Layout& layout, int dx, int dy, const std::array<bool, MaxEntries + 1>& kept) const;
  int LoadKept(const Layout& layout, int dx, int dy, const std::array<bool, MaxEntries + 1>& kept);

  // What a Lay changed, for Unlay: the box and crossings before it, and which squares of the
  // entry it filled (bit k for its square k).
  struct Undo {
    UsedBox box;
    int crossings = 0;
    std::uint32_t filled = 0;
  };

  Puzzle puzzle_;
  GridIndex index_;
  std::array<Undo, MaxEntries> undo_{};
  Layout layout_;
  UsedBox box_;
  int crossings_ = 0;
  std::array<std::array<std::uint8_t, MaxGridHeight + 1>, MaxGridWidth + 1> cover_{};  // entries on each square
};

template <class Keep>
int Board::Load(const Layout& layout, int width, int height, int dx, int dy, Keep keep) {
  Clear(width, height);
  std::array<bool, MaxEntries + 1> kept{};
  for (int k = 0; k < layout.count; ++k) kept[layout.order[k]] = keep(layout.order[k]);
  return LoadKept(layout, dx, dy, kept);
}

}  // namespace gw
