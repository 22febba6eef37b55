// One fit: the start entry across, then every other entry added by crossing, first fit.
//
// Within a fit squares only ever go from blank to occupied (an accepted placement writes
// each occupied square's own character again). So when an entry has failed once, a later
// attempt can only succeed where the squares that a test reads have filled since: the
// search remembers the occupancy at each entry's last failure and tests only the
// candidates whose neighbourhood has changed. The first accepted candidate in scan order
// is the same, because every other candidate is known to be refused.
#include <string>

#include "construction/construction.h"
#include "construction/grid_index.h"
#include "construction/placement.h"
#include "shell/puzzle_state.h"
#include "toolkit/boxes.h"
#include "toolkit/console.h"
#include "toolkit/utilities.h"

namespace gw {
namespace {

// What an entry's last failed attempt in this fit saw.
struct Failure {
  bool known = false;
  bool downFirst = false;  // only the down-first order tests down entries that end in the last row
  GridIndex::Occupancy seen;
};

// The squares filled since the entry's last failure; everything counts when it has none.
struct Changes {
  bool everything = true;
  bool lastRowKnown = false;
  GridIndex::Occupancy filled;
  Mask rows = 0;  // rows with a filled square

  Changes(const GridIndex& g, const Failure& failure) {
    if (!failure.known) return;
    everything = false;
    lastRowKnown = failure.downFirst;
    const auto& now = g.Occupied();
    for (std::size_t y = 0; y < now.rows.size(); ++y) {
      filled.rows[y] = now.rows[y] & ~failure.seen.rows[y];
      if (filled.rows[y] != 0) rows |= Mask{1} << y;
    }
    for (std::size_t x = 0; x < now.columns.size(); ++x) filled.columns[x] = now.columns[x] & ~failure.seen.columns[x];
  }
  // Whether the test of an entry from square first to square last of line `line`, read
  // with its two neighbouring lines and the squares past both ends, can have changed.
  static bool Touched(const Mask* lines, int line, int first, int last) {
    return ((lines[line - 1] | lines[line] | lines[line + 1]) & Bits(first - 1, last + 1)) != 0;
  }
};

struct Attempt {
  int e;
  const std::string& t;
  int length;
  bool hasBlank;  // the mask tests assume texts without blanks; such texts take the square-by-square tests
  const Changes& changes;
};

bool Accepted(const GridIndex& g, const Attempt& a, int p, int x, int y, bool across) {
  if (a.hasBlank) return across ? CanPlaceAcross(a.e, p, x, y) : CanPlaceDown(a.e, p, x, y);
  return across ? g.AcceptsAcross(a.t, p, x, y) : g.AcceptsDown(a.t, p, x, y);
}

// Whether the test of this candidate may now give another answer than at the last failure.
bool Worth(const Attempt& a, int p, int x, int y, bool across) {
  const Changes& ch = a.changes;
  if (ch.everything) return true;
  if (across) return Changes::Touched(ch.filled.rows.data(), y, x - p + 1, x - p + a.length);
  if (!ch.lastRowKnown && y - p + a.length == Puzzle.GridHeight) return true;
  return Changes::Touched(ch.filled.columns.data(), x, y - p + 1, y - p + a.length);
}

// Squares of rows firstRow..lastRow in row-then-column order whose character is T[p] and
// which pass the crossing-square tests; the first one accepted takes the entry.
bool Pass(GridIndex& g, const Attempt& a, int p, bool across, int firstRow, int lastRow, Mask columns) {
  const auto c = static_cast<unsigned char>(a.t[static_cast<std::size_t>(p - 1)]);
  Mask rows = g.RowsHolding(c) & Bits(firstRow, lastRow);
  if (across && !a.changes.everything) rows &= a.changes.rows | (a.changes.rows << 1) | (a.changes.rows >> 1);
  for (; rows != 0; rows &= rows - 1) {
    const int y = std::countr_zero(rows);
    Mask candidates = g.Holding(c, y) & columns & (across ? g.AcrossCrossings(y) : g.DownCrossings(y));
    for (; candidates != 0; candidates &= candidates - 1) {
      const int x = std::countr_zero(candidates);
      if (Worth(a, p, x, y, across) && Accepted(g, a, p, x, y, across)) {
        g.Place(a.e, p, x, y, across);
        return true;
      }
    }
  }
  return false;
}

// The across ranges end one column short of the last fitting position; so does the down
// range of the across-first order, while the down-first order goes down to the last row.
bool AcrossPass(GridIndex& g, const Attempt& a, int p) {
  const Mask columns = Bits(p, Puzzle.GridWidth - (a.length - p) - 1);
  return columns != 0 && Pass(g, a, p, true, 1, Puzzle.GridHeight, columns);
}

bool DownPass(GridIndex& g, const Attempt& a, int p, int lastRow) {
  return Pass(g, a, p, false, p, lastRow, Bits(1, Puzzle.GridWidth));
}

bool FitEntry(GridIndex& g, int e, bool acrossFirst, const Changes& changes) {
  const std::string& t = Puzzle.Entries[e].Text;
  const Attempt a{e, t, static_cast<int>(t.size()), t.find(' ') != std::string::npos, changes};
  const int height = Puzzle.GridHeight;
  for (int p = 1; p <= a.length; ++p) {
    const int tail = a.length - p;
    if (acrossFirst) {
      if (AcrossPass(g, a, p) || DownPass(g, a, p, height - tail - 1)) return true;
    } else {
      if (DownPass(g, a, p, height - tail) || AcrossPass(g, a, p)) return true;
    }
  }
  return false;
}

// One attempt inside a fit, using and updating what the entry's last failure saw.
bool FitRemembering(GridIndex& g, int e, bool acrossFirst, Failure& failure) {
  const Changes changes(g, failure);
  if (!changes.everything && changes.rows == 0 && (acrossFirst || changes.lastRowKnown)) return false;
  if (FitEntry(g, e, acrossFirst, changes)) return true;
  failure.known = true;
  failure.downFirst = !acrossFirst;
  failure.seen = g.Occupied();
  return false;
}

bool Fit(int e, bool acrossFirst) {
  GridIndex g;
  g.Build();
  return FitEntry(g, e, acrossFirst, Changes(g, Failure{}));
}

bool Placed(int e) { return Puzzle.Entries[e].Dir == 'A' || Puzzle.Entries[e].Dir == 'D'; }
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
  // The cycle begins after the entry actually laid, which is later than start when the
  // entries before it were too long to lie across.
  bool downFirst = false;
  int i = NextEntry(laid);
  for (int idle = 0; idle <= Puzzle.EntryCount; ++idle, i = NextEntry(i)) {
    if (Placed(i)) continue;
    downFirst = !downFirst;
    if (FitRemembering(state.index, i, !downFirst, state.failures[static_cast<std::size_t>(i)])) idle = 0;
  }
}

}  // namespace gw
