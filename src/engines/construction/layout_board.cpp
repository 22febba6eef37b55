/*
 * Keeps a puzzle copy, its masks, the layout record, the box, the crossing count and the cover
 * counts in step while entries come and go. PlacesOf and Fits answer from the masks where an entry
 * may lie; Lay trusts that answer and tests nothing itself. Lay and Unlay work as a stack, with
 * one undo record per laid entry. A Load clears the board, picks a start by the largest joined
 * group and lays the rest around it.
 */
#include "engines/construction/layout_board.h"

#include <bit>
#include <numeric>
#include <string>

namespace gw {

Board::Board(const Puzzle& puzzle) : puzzle_(puzzle) { Clear(puzzle.GridWidth, puzzle.GridHeight); }

// Build comes after the fit is cleared and the size is set, because it reads both. undo_ needs no
// reset: Lay writes a record before Unlay can read it.
void Board::Clear(int width, int height) {
  ClearFit(puzzle_);
  puzzle_.GridWidth = width;
  puzzle_.GridHeight = height;
  index_.Build(puzzle_);
  layout_ = Layout{};
  layout_.width = width;
  layout_.height = height;
  box_ = UsedBox{};
  crossings_ = 0;
  for (auto& column : cover_) column.fill(0);
}

LayoutScore Board::Score(const PaperSize& paper) const {
  return LayoutScore::Of(layout_.count, box_.Width(), box_.Height(), crossings_, paper);
}

Places Board::PlacesOf(int e) const {
  const std::string& t = puzzle_.Entries[e].Text;
  const int length = Length(e);
  const bool empty = layout_.count == 0;
  Places places;
  for (int y = 1; y <= Height(); ++y) {
    if (!empty && index_.Occupied(y) == 0) continue;
    Mask v = AgreeingAcross(index_, t, y, Bits(1, Width() - length + 1));
    if (!empty) {
      Mask touched = 0;
      // Gathers the starts from which some square of the entry meets an occupied one: for length 3
      // and column 5 occupied, the shifts give starts 5, 4 and 3.
      for (int k = 0; k < length; ++k) touched |= index_.Occupied(y) >> k;
      v &= touched;
    }
    places.across[y] = v;
    places.count += CountBits(v);
  }
  for (int row = 1; row <= Height() - length + 1; ++row) {
    Mask touched = 0;
    Mask v = AgreeingDown(index_, t, row, Bits(1, Width()), touched);
    if (!empty) v &= touched;
    places.down[row] = v;
    places.count += CountBits(v);
  }
  return places;
}

bool Board::Fits(int e, const Spot& spot) const {
  const std::string& t = puzzle_.Entries[e].Text;
  const int last = Length(e) - 1;
  // The bounds come first because the shift by spot.col and the row lookups below are only valid
  // inside the grid.
  if (spot.col < 1 || spot.row < 1 || spot.col + (spot.across ? last : 0) > Width() ||
      spot.row + (spot.across ? 0 : last) > Height())
    return false;
  const Mask column = Mask{1} << spot.col;
  const bool empty = layout_.count == 0;
  if (spot.across)
    return AgreeingAcross(index_, t, spot.row, column) != 0 &&
           (empty || (index_.Occupied(spot.row) & Bits(spot.col, spot.col + last)) != 0);
  Mask touched = 0;
  // A result other than 0 means that the loop over the rows ran to its end, so touched is complete
  // when it is read.
  return AgreeingDown(index_, t, spot.row, column, touched) != 0 && (empty || (touched & column) != 0);
}

int Board::CrossingsAt(int e, const Spot& spot) const {
  const int last = Length(e) - 1;
  if (spot.across) return CountBits(index_.Occupied(spot.row) & Bits(spot.col, spot.col + last));
  int crossings = 0;
  for (int k = 0; k <= last; ++k) crossings += static_cast<int>((index_.Occupied(spot.row + k) >> spot.col) & 1);
  return crossings;
}

void Board::Lay(int e, const Spot& spot) {
  Undo& undo = undo_[layout_.count];
  // Saved before anything changes, in the slot that Unlay finds once it has lowered the count
  // again.
  undo = Undo{box_, crossings_, 0};
  const int length = Length(e);
  for (int k = 0; k < length; ++k) {
    const int x = spot.col + (spot.across ? k : 0), y = spot.row + (spot.across ? 0 : k);
    // Must read the cover before it is raised below. An entry of 4 whose third square crosses
    // another gets bits 0, 1 and 3, so filled is 11.
    if (cover_[x][y] == 0) undo.filled |= std::uint32_t{1} << k;
    // A square counts once as a crossing, however many entries share it.
    if (++cover_[x][y] == 2) ++crossings_;
  }
  index_.Place(puzzle_, e, 1, spot.col, spot.row, spot.across);
  layout_.spots[e] = spot;
  layout_.order[layout_.count++] = static_cast<std::int8_t>(e);
  const int right = spot.col + (spot.across ? length - 1 : 0), bottom = spot.row + (spot.across ? 0 : length - 1);
  // An empty box has left 0, which the minimum below would keep for good, so the first entry sets
  // the box outright.
  if (box_.left == 0) box_ = UsedBox{spot.col, spot.row, right, bottom};
  box_.left = std::min(box_.left, spot.col);
  box_.top = std::min(box_.top, spot.row);
  box_.right = std::max(box_.right, right);
  box_.bottom = std::max(box_.bottom, bottom);
}

// Needs at least one laid entry. The undo record holds the box and crossings as they were just
// before this entry, so entries can only come out in reverse order.
void Board::Unlay() {
  const int e = layout_.order[--layout_.count];
  Spot& spot = layout_.spots[e];
  const Undo& undo = undo_[layout_.count];
  std::array<std::array<int, 2>, MaxEntryText> squares{};
  int blanked = 0;
  for (int k = 0; k < Length(e); ++k) {
    const int x = spot.col + (spot.across ? k : 0), y = spot.row + (spot.across ? 0 : k);
    --cover_[x][y];
    // Squares that were covered before this entry stay, since their character still belongs to
    // another one.
    if ((undo.filled >> k) & 1) squares[blanked++] = {x, y};
  }
  index_.Blank(puzzle_, squares.data(), blanked);
  puzzle_.Entries[e].Col = puzzle_.Entries[e].Row = 0;
  puzzle_.Entries[e].Dir = 'N';
  box_ = undo.box;
  crossings_ = undo.crossings;
  spot = Spot{};
}

namespace {

// Finds the group's representative and shortens the path on the way by pointing e at its
// grandparent: with 4 to 3 to 2 to 1, Root(4) leaves 4 pointing at 2 and returns 1.
int Root(std::array<int, MaxEntries + 1>& parent, int e) {
  while (parent[e] != e) e = parent[e] = parent[parent[e]];
  return e;
}

}  // namespace

// The entries that share a square are joined; the first in order of the group with the most.
int Board::StartOfLargestGroup(const Layout& layout, int dx, int dy,
                               const std::array<bool, MaxEntries + 1>& kept) const {
  std::array<int, MaxEntries + 1> parent{};
  std::iota(parent.begin(), parent.end(), 0);
  std::array<std::array<int, MaxGridHeight + 1>, MaxGridWidth + 1> owner{};
  for (int k = 0; k < layout.count; ++k) {
    const int e = layout.order[k];
    const Spot& spot = layout.spots[e];
    const int x0 = spot.col + dx, y0 = spot.row + dy, last = Length(e) - 1;
    // An entry that the move puts outside the grid joins nothing and stays a group of one; the
    // test also keeps the indexes into owner in range.
    if (!kept[e] || x0 < 1 || y0 < 1 || x0 + (spot.across ? last : 0) > Width() ||
        y0 + (spot.across ? 0 : last) > Height())
      continue;
    for (int n = 0; n <= last; ++n) {
      int& o = owner[x0 + (spot.across ? n : 0)][y0 + (spot.across ? 0 : n)];
      if (o == 0)
        o = e;
      else
        parent[Root(parent, e)] = Root(parent, o);
    }
  }
  std::array<int, MaxEntries + 1> size{};
  int start = 0, most = 0;
  for (int k = 0; k < layout.count; ++k) {
    const int e = layout.order[k];
    if (kept[e]) ++size[Root(parent, e)];
  }
  for (int k = 0; k < layout.count; ++k) {
    const int e = layout.order[k];
    if (!kept[e]) continue;
    const int group = size[Root(parent, e)];
    // The strict comparison lets the earliest entry in the order win among groups of equal size.
    if (group > most) most = group, start = e;
  }
  return start;
}

// Expects a cleared board, and a layout that is not the board's own, since Lay rewrites that one
// while this loop reads it.
int Board::LoadKept(const Layout& layout, int dx, int dy, const std::array<bool, MaxEntries + 1>& kept) {
  auto moved = [&](int e) {
    Spot spot = layout.spots[e];
    spot.col += dx;
    spot.row += dy;
    return spot;
  };
  std::array<bool, MaxEntries + 1> pending = kept;
  int left = 0;
  for (const bool p : pending) left += p;
  const int start = StartOfLargestGroup(layout, dx, dy, kept);
  // With nothing kept, start is 0 and so is left. If the start itself does not fit, nothing is
  // laid and the full number is returned.
  if (start == 0 || !Fits(start, moved(start))) return left;
  Lay(start, moved(start));
  pending[start] = false;
  --left;
  // Passes repeat because an entry may cross only one that comes later in the order. If the third
  // is the start, the second crosses it and the first crosses only the second, pass one lays the
  // second and pass two the first. A pass that lays nothing ends the loop.
  for (bool laid = true; laid && left > 0;) {
    laid = false;
    for (int k = 0; k < layout.count; ++k) {
      const int e = layout.order[k];
      if (!pending[e] || !Fits(e, moved(e))) continue;
      Lay(e, moved(e));
      pending[e] = false;
      --left;
      laid = true;
    }
  }
  return left;
}

}  // namespace gw
