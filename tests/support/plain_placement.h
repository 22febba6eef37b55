// The placement tests written the plain way, square by square: whether an entry may lie across
// or down with one of its characters on a crossing square. The search works the same rules out
// in bit masks; the tests and the benchmark hold it against these. Header-only, so the benchmark
// can use it as it is.
#pragma once

#include <string>

#include "base/puzzle/puzzle.h"

namespace gw::plain {
namespace detail {

// The squares of a line test, with the line turned so that "along" is the entry's direction.
struct Line {
  const Puzzle& puzzle;
  bool across;
  int x, y;  // the crossing square
  int AlongLimit() const { return across ? puzzle.GridWidth : puzzle.GridHeight; }
  int SideLimit() const { return across ? puzzle.GridHeight : puzzle.GridWidth; }
  int Along() const { return across ? x : y; }
  int Side() const { return across ? y : x; }
  // The square offset n along the entry from the crossing square, and d to its side.
  char At(int n, int d = 0) const { return across ? puzzle.Grid[x + n][y + d] : puzzle.Grid[x + d][y + n]; }
  bool BlankAt(int n) const { return At(n) == ' '; }
};

// The square n along the line must hold c whenever it or a side neighbour is occupied.
inline bool SquareAgrees(const Line& line, int n, char c) {
  if (line.Side() > 1 && line.At(n, -1) != ' ' && line.At(n) != c) return false;
  if (line.At(n) != ' ' && line.At(n) != c) return false;
  if (line.Side() + 1 <= line.SideLimit() && line.At(n, 1) != ' ' && line.At(n) != c) return false;
  return true;
}

// Two neighbouring squares of the entry both occupied: the entry would lie along another
// of its own direction. An occupied square may be shared only by a crossing.
inline bool SharesAlong(const Line& line, int p, int length) {
  for (int n = 1 - p; n < length - p; ++n)
    if (!line.BlankAt(n) && !line.BlankAt(n + 1)) return true;
  return false;
}

inline bool CanPlace(int e, int p, const Line& line) {
  const std::string& t = line.puzzle.Entries[e].Text;
  const int length = static_cast<int>(t.size());
  const int after = length - p;
  const int here = line.Along();
  if (here - p >= 1 && !line.BlankAt(-p)) return false;
  if (here > 1 && !line.BlankAt(-1)) return false;
  if (here < line.AlongLimit() && !line.BlankAt(1)) return false;
  for (int n = p - 1; n >= 1; --n)
    if (!SquareAgrees(line, -n, t[p - n - 1])) return false;
  if (here + after + 1 <= line.AlongLimit() && !line.BlankAt(after + 1)) return false;
  for (int n = after; n >= 1; --n)
    if (!SquareAgrees(line, n, t[p + n - 1])) return false;
  return !SharesAlong(line, p, length);
}

}  // namespace detail

// Whether entry e may lie across (down) with its character p on the crossing square (x, y).
inline bool CanPlaceAcross(const Puzzle& puzzle, int e, int p, int x, int y) {
  return detail::CanPlace(e, p, detail::Line{puzzle, true, x, y});
}
inline bool CanPlaceDown(const Puzzle& puzzle, int e, int p, int x, int y) {
  return detail::CanPlace(e, p, detail::Line{puzzle, false, x, y});
}

}  // namespace gw::plain
