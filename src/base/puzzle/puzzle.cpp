/*
 * Empties a puzzle in steps, the placements, the grid, or both together as a fit, up to a full
 * reset, and counts the entries that have a place.
 */
#include "base/puzzle/puzzle.h"

namespace gw {

void ClearPlacements(Puzzle& puzzle) {
  for (int i = 1; i <= MaxEntries; ++i) {
    Entry& e = puzzle.Entries[i];
    e.Col = 0;
    e.Row = 0;
    e.Dir = 'N';
    e.ClueNo = 0;
  }
}

void ClearGrid(Puzzle& puzzle) {
  for (auto& column : puzzle.Grid) column.fill(' ');
}

void ClearFit(Puzzle& puzzle) {
  ClearPlacements(puzzle);
  ClearGrid(puzzle);
}

int PlacedCount(const Puzzle& puzzle) {
  int count = 0;
  // Stops at EntryCount, so a leftover placement in an unused slot is not counted.
  for (int i = 1; i <= puzzle.EntryCount; ++i)
    if (puzzle.Entries[i].Placed()) ++count;
  return count;
}

// ScreenMode keeps its value.
void ResetPuzzle(Puzzle& puzzle) {
  puzzle.EntryCount = 0;
  puzzle.GridWidth = MaxGridWidth;
  puzzle.GridHeight = MaxGridHeight;
  puzzle.FileName = "";
  puzzle.Title = "";
  ClearGrid(puzzle);
  for (int i = 1; i <= MaxEntries; ++i) {
    puzzle.Entries[i].Text = "";
    puzzle.Entries[i].Clue = "";
  }
  ClearPlacements(puzzle);
}

std::string NoEntriesText() { return "No " + Noun + "s have been entered yet!"; }

std::string NoEntriesMessage() { return " " + NoEntriesText() + " "; }

}  // namespace gw
