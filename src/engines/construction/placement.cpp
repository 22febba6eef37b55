/*
 * Lays an entry's text over the grid squares and records its first square and direction; the
 * caller must have chosen a position that fits.
 */
#include "engines/construction/placement.h"

#include <string>

#include "base/puzzle/puzzle.h"

namespace gw {

void PlaceEntry(Puzzle& puzzle, int e, int p, int x, int y, bool across) {
  Entry& entry = puzzle.Entries[e];
  const std::string& t = entry.Text;
  const int length = static_cast<int>(t.size());
  for (int k = 1; k <= length; ++k) {
    if (across)
      puzzle.Grid[x - p + k][y] = t[k - 1];
    else
      puzzle.Grid[x][y - p + k] = t[k - 1];
  }
  // With p = 3 on x = 7, an across entry starts in column 5.
  entry.Col = across ? x - p + 1 : x;
  entry.Row = across ? y : y - p + 1;
  entry.Dir = across ? 'A' : 'D';
}

}  // namespace gw
