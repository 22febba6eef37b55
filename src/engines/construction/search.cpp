// The fitting passes, FITwords and the construction search, on a puzzle value.
//
// One fit lays the start entry across, then adds every other entry by crossing, first fit.
//
// The scan reads squares one by one only in principle. Whether an entry may lie from a
// given start square does not depend on which of its characters is the crossing, so the
// search works out, once per attempt and a row at a time in bit masks, every start square
// at which the whole entry agrees with the grid (the square before and after it blank,
// each of its squares holding its character or blank with blank squares beside it, and no
// two neighbouring squares of it occupied already). A
// candidate of the scan is then accepted exactly when its start square is among those and
// its crossing square holds the character with blank squares next to it along the entry.
// For one character position the scan's row-then-column order over crossing squares is
// the same order over start squares, so the lowest such bit of the first row that has one
// is the square the plain scan would take.
#include "engines/construction/search.h"

#include <array>
#include <bit>
#include <string>
#include <utility>

#include "engines/construction/grid_index.h"
#include "engines/construction/placement.h"

namespace gw {
namespace {

using Lines = std::array<Mask, MaxGridHeight + 2>;

// The start squares at which entry e agrees with the grid: bit f of across[y] for the
// entry across from (f, y), bit x of down[g] for the entry down from (x, g).
struct Starts {
  Lines across{};
  Lines down{};
  Mask acrossRows = 0;  // rows y with a start across, start rows g with one down
  Mask downRows = 0;
};

Starts FindStarts(const Puzzle& puzzle, const GridIndex& g, const std::string& t) {
  const int length = static_cast<int>(t.size());
  const int width = puzzle.GridWidth, height = puzzle.GridHeight;
  // Without a blank in the text, a crossing square is an occupied one.
  const bool blanks = t.find(' ') != std::string::npos;
  Starts starts;
  // Across: the first square in columns 1 to width - length, so the entry never ends in
  // the last column (the scan's across ranges stop one column short).
  const Mask acrossColumns = Bits(1, width - length);
  for (int y = 1; acrossColumns != 0 && y <= height; ++y) {
    const Mask occupied = g.Occupied(y);
    if (occupied == 0 && !blanks) continue;
    const Mask v = AgreeingAcross(g, t, y, acrossColumns);
    starts.across[y] = v;
    if (v != 0) starts.acrossRows |= Mask{1} << y;
  }
  // Down: the first square in rows 1 to height - length + 1; the passes cut it further.
  for (int row = 1; row <= height - length + 1; ++row) {
    Mask touched = 0;
    Mask v = AgreeingDown(g, t, row, Bits(1, width), touched);
    if (!blanks) v &= touched;
    starts.down[row] = v;
    if (v != 0) starts.downRows |= Mask{1} << row;
  }
  return starts;
}

struct Attempt {
  Puzzle& puzzle;
  GridIndex& g;
  int e;
  const std::string& t;
  int length;
  Starts starts;
};

// Across with character p on the crossing: rows 1 to GridHeight, start columns as found.
bool AcrossPass(Attempt& a, int p) {
  const char c = a.t[static_cast<std::size_t>(p - 1)];
  for (Mask rows = a.starts.acrossRows; rows != 0; rows &= rows - 1) {
    const int y = std::countr_zero(rows);
    const Mask occupied = a.g.Occupied(y);
    const Mask crossings = a.g.Holding(c, y) & ~(occupied << 1) & ~(occupied >> 1);
    const Mask m = a.starts.across[y] & (crossings >> (p - 1));
    if (m != 0) {
      a.g.Place(a.puzzle, a.e, p, std::countr_zero(m) + p - 1, y, true);
      return true;
    }
  }
  return false;
}

// Down with character p on the crossing, from start rows 1 to lastStart.
bool DownPass(Attempt& a, int p, int lastStart) {
  const char c = a.t[static_cast<std::size_t>(p - 1)];
  for (Mask rows = a.starts.downRows & Bits(1, lastStart); rows != 0; rows &= rows - 1) {
    const int row = std::countr_zero(rows);
    const int y = row + p - 1;
    const Mask crossings = a.g.Holding(c, y) & ~a.g.Occupied(y - 1) & ~a.g.Occupied(y + 1);
    const Mask m = a.starts.down[row] & crossings;
    if (m != 0) {
      a.g.Place(a.puzzle, a.e, p, std::countr_zero(m), y, false);
      return true;
    }
  }
  return false;
}

}  // namespace

// The down range of the across-first order stops a row short of the last fitting
// position, like the across ranges; only the down-first order reaches the last row.
bool FitEntry(Puzzle& puzzle, GridIndex& g, int e, bool acrossFirst) {
  const std::string& t = puzzle.Entries[e].Text;
  const int length = static_cast<int>(t.size());
  if (length == 0) return false;
  Attempt a{puzzle, g, e, t, length, FindStarts(puzzle, g, t)};
  if (a.starts.acrossRows == 0 && a.starts.downRows == 0) return false;
  const int lastStart = puzzle.GridHeight - length + (acrossFirst ? 0 : 1);
  for (int p = 1; p <= length; ++p) {
    if (acrossFirst ? AcrossPass(a, p) || DownPass(a, p, lastStart) : DownPass(a, p, lastStart) || AcrossPass(a, p))
      return true;
  }
  return false;
}

namespace {

int NextEntry(const Puzzle& puzzle, int i) { return i == puzzle.EntryCount ? 1 : i + 1; }

// Lays the first entry from start on that fits across, from column 1; 0 when none does.
int LayStartEntry(Puzzle& puzzle, int start, int row) {
  for (int i = start; i <= puzzle.EntryCount; ++i) {
    if (static_cast<int>(puzzle.Entries[i].Text.size()) <= puzzle.GridWidth) {
      PlaceEntry(puzzle, i, 1, 1, row, true);
      return i;
    }
  }
  return 0;
}

// FITwords with an index that the caller keeps from one fit to the next, so that a
// search does not set up a fresh one for every trial.
FitResult FitWords(Puzzle& puzzle, GridIndex& index, int start, int row) {
  if (start > puzzle.EntryCount) return FitResult::StartBeyondEntries;
  const int laid = LayStartEntry(puzzle, start, row);
  if (laid == 0) return FitResult::NothingFits;
  index.Build(puzzle);
  // The cycle begins after the entry actually laid, which is later than start when the
  // entries before it were too long to lie across.
  int toggle = 0;
  int i = NextEntry(puzzle, laid);
  for (int idle = 0; idle <= puzzle.EntryCount; ++idle, i = NextEntry(puzzle, i)) {
    if (puzzle.Entries[i].Placed()) continue;
    toggle = 1 - toggle;
    if (FitEntry(puzzle, index, i, toggle == 0)) idle = 0;
  }
  return FitResult::Fitted;
}

}  // namespace

void SortEntries(Puzzle& puzzle) {
  for (int k = 1;; ++k) {
    bool exchanged = false;
    for (int i = 1; i <= puzzle.EntryCount - k; ++i) {
      Entry& a = puzzle.Entries[i];
      Entry& b = puzzle.Entries[i + 1];
      if (a.Text.size() < b.Text.size()) {
        std::swap(a.Text, b.Text);
        std::swap(a.Clue, b.Clue);
        exchanged = true;
      }
    }
    if (!exchanged) return;
  }
}

FitResult FITwords(Puzzle& puzzle, int start, int row) {
  GridIndex index;
  return FitWords(puzzle, index, start, row);
}

FitResult ConstructPuzzle(Puzzle& puzzle, const TrialProgress& beforeTrial) {
  GridIndex index;
  int bestStart = 1, bestRow = 3, bestCount = 1;
  for (int row = 3; row >= 1; --row) {
    for (int start = 1; start <= puzzle.EntryCount; ++start) {
      if (beforeTrial) beforeTrial(start, row);
      ClearFit(puzzle);
      if (FitWords(puzzle, index, start, row) == FitResult::NothingFits) return FitResult::NothingFits;
      const int count = PlacedCount(puzzle);
      if (count == puzzle.EntryCount) return FitResult::Fitted;
      if (count > bestCount) {
        bestStart = start;
        bestRow = row;
        bestCount = count;
      }
    }
  }
  ClearFit(puzzle);
  return FitWords(puzzle, index, bestStart, bestRow);
}

}  // namespace gw
