// The construction search written the plain way: every square of every range read in
// order, the placement tests called square by square. The optimised search must give
// exactly its grids; the tests compare the two and the benchmark times them side by side.
// It draws nothing and reads no keys. Header-only, so the benchmark can use it as it is.
#pragma once

#include <string>
#include <vector>

#include "construction/placement.h"
#include "puzzle/puzzle_state.h"

namespace gw::plain {

inline int Length(int e) { return static_cast<int>(Puzzle.Entries[e].Text.size()); }
inline char Char(int e, int p) { return Puzzle.Entries[e].Text[static_cast<std::size_t>(p - 1)]; }

inline bool AcrossScan(int e, int p) {
  const int tail = Length(e) - p;
  for (int y = 1; y <= Puzzle.GridHeight; ++y)
    for (int x = p; x <= Puzzle.GridWidth - tail - 1; ++x)
      if (Puzzle.Grid[x][y] == Char(e, p) && CanPlaceAcross(e, p, x, y)) {
        PlaceEntry(e, p, x, y, true);
        return true;
      }
  return false;
}

inline bool DownScan(int e, int p, int lastRow) {
  for (int y = p; y <= lastRow; ++y)
    for (int x = 1; x <= Puzzle.GridWidth; ++x)
      if (Puzzle.Grid[x][y] == Char(e, p) && CanPlaceDown(e, p, x, y)) {
        PlaceEntry(e, p, x, y, false);
        return true;
      }
  return false;
}

inline bool FitAcrossFirst(int e) {
  for (int p = 1; p <= Length(e); ++p) {
    if (AcrossScan(e, p)) return true;
    if (DownScan(e, p, Puzzle.GridHeight - (Length(e) - p) - 1)) return true;
  }
  return false;
}

inline bool FitDownFirst(int e) {
  for (int p = 1; p <= Length(e); ++p) {
    if (DownScan(e, p, Puzzle.GridHeight - (Length(e) - p))) return true;
    if (AcrossScan(e, p)) return true;
  }
  return false;
}

inline int PlacedCount() {
  int count = 0;
  for (int i = 1; i <= Puzzle.EntryCount; ++i) count += Puzzle.Entries[i].Dir == 'A' || Puzzle.Entries[i].Dir == 'D';
  return count;
}

// One fit on a cleared grid; sets FitFailed when no entry from start on fits across.
inline void FitWords(int start, int row) {
  Puzzle.FitFailed = false;
  if (start > Puzzle.EntryCount) return;
  int i = start;
  while (i <= Puzzle.EntryCount && Length(i) > Puzzle.GridWidth) ++i;
  if (i > Puzzle.EntryCount) {
    Puzzle.FitFailed = true;
    return;
  }
  PlaceEntry(i, 1, 1, row, true);
  int toggle = 0;
  int idle = 0;
  i = i == Puzzle.EntryCount ? 1 : i + 1;
  while (idle <= Puzzle.EntryCount) {
    if (Puzzle.Entries[i].Dir == 'N') {
      toggle = 1 - toggle;
      const bool added = toggle == 1 ? FitDownFirst(i) : FitAcrossFirst(i);
      if (added) idle = 0;
    }
    ++idle;
    i = i == Puzzle.EntryCount ? 1 : i + 1;
  }
}

// The whole search: rows 3, 2, 1, every start entry, the first complete fit or the best
// one rebuilt. counts, when given, receives the count of every trial run.
inline void Construct(std::vector<int>* counts = nullptr) {
  int bestStart = 1, bestRow = 3, bestCount = 1;
  for (int row = 3; row >= 1; --row) {
    for (int start = 1; start <= Puzzle.EntryCount; ++start) {
      ClearFit();
      FitWords(start, row);
      if (Puzzle.FitFailed) return;
      const int count = PlacedCount();
      if (counts != nullptr) counts->push_back(count);
      if (count == Puzzle.EntryCount) return;
      if (count > bestCount) {
        bestStart = start;
        bestRow = row;
        bestCount = count;
      }
    }
  }
  ClearFit();
  FitWords(bestStart, bestRow);
}

}  // namespace gw::plain
