// One fit: the start entry across, then every other entry added by crossing, first fit.
//
// The scan reads squares one by one only in principle. Whether an entry may lie from a
// given start square does not depend on which of its characters is the crossing, so the
// search works out, once per attempt and a row at a time in bit masks, every start square
// at which the whole entry agrees with the grid (the square before and after it blank,
// each of its squares holding its character or blank with blank squares beside it). A
// candidate of the scan is then accepted exactly when its start square is among those and
// its crossing square holds the character with blank squares next to it along the entry.
// For one character position the scan's row-then-column order over crossing squares is
// the same order over start squares, so the lowest such bit of the first row that has one
// is the square the plain scan would take.
#include <array>
#include <bit>
#include <string>

#include "construction/construction.h"
#include "construction/grid_index.h"
#include "construction/placement.h"
#include "puzzle/puzzle_state.h"
#include "toolkit/boxes.h"
#include "toolkit/console.h"
#include "toolkit/utilities.h"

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

Starts FindStarts(const GridIndex& g, const std::string& t) {
  const int length = static_cast<int>(t.size());
  const int width = Puzzle.GridWidth, height = Puzzle.GridHeight;
  // Without a blank in the text, a crossing square is an occupied one.
  const bool blanks = t.find(' ') != std::string::npos;
  Starts starts;
  // Across: the first square in columns 1 to width - length, so the entry never ends in
  // the last column (the scan's across ranges stop one column short).
  const Mask acrossColumns = Bits(1, width - length);
  for (int y = 1; acrossColumns != 0 && y <= height; ++y) {
    const Mask occupied = g.Occupied(y);
    if (occupied == 0 && !blanks) continue;
    Mask v = acrossColumns & ~(occupied << 1) & ~(occupied >> length);
    for (int k = 0; k < length && v != 0; ++k) v &= (g.FreeAcross(y) | g.Holding(t[k], y)) >> k;
    starts.across[y] = v;
    if (v != 0) starts.acrossRows |= Mask{1} << y;
  }
  // Down: the first square in rows 1 to height - length + 1; the passes cut it further.
  for (int row = 1; row <= height - length + 1; ++row) {
    Mask v = Bits(1, width) & ~g.Occupied(row - 1) & ~g.Occupied(row + length);
    Mask touched = blanks ? ~Mask{0} : 0;
    for (int k = 0; k < length && v != 0; ++k) {
      v &= g.FreeDown(row + k) | g.Holding(t[k], row + k);
      touched |= g.Occupied(row + k);
    }
    v &= touched;
    starts.down[row] = v;
    if (v != 0) starts.downRows |= Mask{1} << row;
  }
  return starts;
}

struct Attempt {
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
      a.g.Place(a.e, p, std::countr_zero(m) + p - 1, y, true);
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
      a.g.Place(a.e, p, std::countr_zero(m), y, false);
      return true;
    }
  }
  return false;
}

// The down range of the across-first order stops a row short of the last fitting
// position, like the across ranges; only the down-first order reaches the last row.
bool FitEntry(GridIndex& g, int e, bool acrossFirst) {
  const std::string& t = Puzzle.Entries[e].Text;
  const int length = static_cast<int>(t.size());
  if (length == 0) return false;
  Attempt a{g, e, t, length, FindStarts(g, t)};
  if (a.starts.acrossRows == 0 && a.starts.downRows == 0) return false;
  const int lastStart = Puzzle.GridHeight - length + (acrossFirst ? 0 : 1);
  for (int p = 1; p <= length; ++p) {
    if (acrossFirst ? AcrossPass(a, p) || DownPass(a, p, lastStart) : DownPass(a, p, lastStart) || AcrossPass(a, p))
      return true;
  }
  return false;
}

bool Fit(int e, bool acrossFirst) {
  GridIndex g;
  g.Build();
  return FitEntry(g, e, acrossFirst);
}

int NextEntry(int i) { return i == Puzzle.EntryCount ? 1 : i + 1; }

// Lays the first entry from start on that fits across, from column 1; 0 when none does.
int LayStartEntry(int start, int row) {
  for (int i = start; i <= Puzzle.EntryCount; ++i) {
    if (static_cast<int>(Puzzle.Entries[i].Text.size()) <= Puzzle.GridWidth) {
      PlaceEntry(i, 1, 1, row, true);
      return i;
    }
  }
  return 0;
}

// An entry's last failed attempt: while the grid has not changed since, a new attempt
// that tests no more candidates fails as well. Only the down-first order tests down
// positions that end in the last row.
struct Failure {
  int additions = -1;
  bool downFirst = false;
};

// Kept in step with the grid while a fit runs; every fit builds it anew.
struct FitState {
  GridIndex index;
  std::array<Failure, MaxEntries + 1> failures;
};

FitState& State() {
  static FitState state;
  return state;
}

}  // namespace

bool FitAcrossFirst(int e) { return Fit(e, true); }
bool FitDownFirst(int e) { return Fit(e, false); }

void FITwords(int start, int row) {
  Puzzle.FitFailed = false;
  CursorOff();
  if (start > Puzzle.EntryCount) {
    WriteLine("error!! in FITwords");
    ReadLine(255);
    return;
  }
  const int laid = LayStartEntry(start, row);
  if (laid == 0) {
    MessageBox(" No words fit across the square! ");
    Puzzle.FitFailed = true;
    Puzzle.MenuChoice = 4;
    return;
  }
  FitState& state = State();
  state.index.Build();
  state.failures.fill(Failure{});
  int additions = 0;
  // The cycle begins after the entry actually laid, which is later than start when the
  // entries before it were too long to lie across.
  int toggle = 0;
  int i = NextEntry(laid);
  for (int idle = 0; idle <= Puzzle.EntryCount; ++idle, i = NextEntry(i)) {
    if (Puzzle.Entries[i].Placed()) continue;
    toggle = 1 - toggle;
    const bool acrossFirst = toggle == 0;
    Failure& failure = state.failures[static_cast<std::size_t>(i)];
    if (failure.additions == additions && (acrossFirst || failure.downFirst)) continue;
    if (FitEntry(state.index, i, acrossFirst)) {
      ++additions;
      idle = 0;
    } else {
      failure = Failure{additions, !acrossFirst};
    }
  }
}

}  // namespace gw
