// The construction search written the plain way: every square of every range read in
// order, the placement tests called square by square. The optimised search must give
// exactly its grids; the tests compare the two and the benchmark times them side by side.
// It draws nothing and reads no keys. Header-only, so the benchmark can use it as it is.
#pragma once

#include <string>
#include <vector>

#include "base/puzzle/puzzle.h"
#include "engines/construction/placement.h"
#include "support/plain_placement.h"

namespace gw::plain {

inline int Length(const Puzzle& puzzle, int e) { return static_cast<int>(puzzle.Entries[e].Text.size()); }
inline char Char(const Puzzle& puzzle, int e, int p) { return puzzle.Entries[e].Text[static_cast<std::size_t>(p - 1)]; }

inline bool AcrossScan(Puzzle& puzzle, int e, int p) {
  const int tail = Length(puzzle, e) - p;
  for (int y = 1; y <= puzzle.GridHeight; ++y)
    for (int x = p; x <= puzzle.GridWidth - tail - 1; ++x)
      if (puzzle.Grid[x][y] == Char(puzzle, e, p) && CanPlaceAcross(puzzle, e, p, x, y)) {
        PlaceEntry(puzzle, e, p, x, y, true);
        return true;
      }
  return false;
}

inline bool DownScan(Puzzle& puzzle, int e, int p, int lastRow) {
  for (int y = p; y <= lastRow; ++y)
    for (int x = 1; x <= puzzle.GridWidth; ++x)
      if (puzzle.Grid[x][y] == Char(puzzle, e, p) && CanPlaceDown(puzzle, e, p, x, y)) {
        PlaceEntry(puzzle, e, p, x, y, false);
        return true;
      }
  return false;
}

inline bool FitAcrossFirst(Puzzle& puzzle, int e) {
  for (int p = 1; p <= Length(puzzle, e); ++p) {
    if (AcrossScan(puzzle, e, p)) return true;
    if (DownScan(puzzle, e, p, puzzle.GridHeight - (Length(puzzle, e) - p) - 1)) return true;
  }
  return false;
}

inline bool FitDownFirst(Puzzle& puzzle, int e) {
  for (int p = 1; p <= Length(puzzle, e); ++p) {
    if (DownScan(puzzle, e, p, puzzle.GridHeight - (Length(puzzle, e) - p))) return true;
    if (AcrossScan(puzzle, e, p)) return true;
  }
  return false;
}

inline int PlacedCount(const Puzzle& puzzle) {
  int count = 0;
  for (int i = 1; i <= puzzle.EntryCount; ++i) count += puzzle.Entries[i].Dir == 'A' || puzzle.Entries[i].Dir == 'D';
  return count;
}

// One fit on a cleared grid; false when no entry from start on fits across.
inline bool FitWords(Puzzle& puzzle, int start, int row) {
  if (start > puzzle.EntryCount) return true;
  int i = start;
  while (i <= puzzle.EntryCount && Length(puzzle, i) > puzzle.GridWidth) ++i;
  if (i > puzzle.EntryCount) return false;
  PlaceEntry(puzzle, i, 1, 1, row, true);
  int toggle = 0;
  int idle = 0;
  i = i == puzzle.EntryCount ? 1 : i + 1;
  while (idle <= puzzle.EntryCount) {
    if (puzzle.Entries[i].Dir == 'N') {
      toggle = 1 - toggle;
      const bool added = toggle == 1 ? plain::FitDownFirst(puzzle, i) : plain::FitAcrossFirst(puzzle, i);
      if (added) idle = 0;
    }
    ++idle;
    i = i == puzzle.EntryCount ? 1 : i + 1;
  }
  return true;
}

// The whole search: rows 3, 2, 1, every start entry, the first complete fit or the best
// one rebuilt. counts, when given, receives the count of every trial run. False when a
// trial finds no entry to lay across.
inline bool Construct(Puzzle& puzzle, std::vector<int>* counts = nullptr) {
  int bestStart = 1, bestRow = 3, bestCount = 1;
  for (int row = 3; row >= 1; --row) {
    for (int start = 1; start <= puzzle.EntryCount; ++start) {
      ClearFit(puzzle);
      if (!FitWords(puzzle, start, row)) return false;
      const int count = plain::PlacedCount(puzzle);
      if (counts != nullptr) counts->push_back(count);
      if (count == puzzle.EntryCount) return true;
      if (count > bestCount) {
        bestStart = start;
        bestRow = row;
        bestCount = count;
      }
    }
  }
  ClearFit(puzzle);
  return FitWords(puzzle, bestStart, bestRow);
}

}  // namespace gw::plain
