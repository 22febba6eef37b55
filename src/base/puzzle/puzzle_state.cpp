/*
 * Holds the one global puzzle state and the functions that empty it or count its placed entries.
 * The versions with a parameter do the work on a given state; those without pass the global one to
 * them, and ResetPuzzle also works on the global.
 */
#include "base/puzzle/puzzle_state.h"

namespace gw {

PuzzleState Puzzle;

void ClearPlacements(PuzzleState& puzzle) {
  for (int i = 1; i <= MaxEntries; ++i) {
    Entry& e = puzzle.Entries[i];
    e.Col = 0;
    e.Row = 0;
    e.Dir = 'N';
    e.ClueNo = 0;
  }
}

void ClearGrid(PuzzleState& puzzle) {
  for (auto& column : puzzle.Grid) column.fill(' ');
}

void ClearFit(PuzzleState& puzzle) {
  ClearPlacements(puzzle);
  ClearGrid(puzzle);
}

int PlacedCount(const PuzzleState& puzzle) {
  int count = 0;
  for (int i = 1; i <= puzzle.EntryCount; ++i)
    if (puzzle.Entries[i].Placed()) ++count;
  return count;
}

void ClearPlacements() { ClearPlacements(Puzzle); }
void ClearGrid() { ClearGrid(Puzzle); }
void ClearFit() { ClearFit(Puzzle); }

void ResetPuzzle() {
  // Beyond the puzzle itself, the menu choices return to 1 and both flags are lowered.
  Puzzle.MenuChoice = 1;
  Puzzle.LastChoice = 1;
  Puzzle.EntryCount = 0;
  Puzzle.Unsaved = false;
  Puzzle.FitFailed = false;
  Puzzle.GridWidth = MaxGridWidth;
  Puzzle.GridHeight = MaxGridHeight;
  Puzzle.FileName = "";
  Puzzle.Title = "";
  ClearGrid();
  for (int i = 1; i <= MaxEntries; ++i) {
    Puzzle.Entries[i].Text = "";
    Puzzle.Entries[i].Clue = "";
  }
  ClearPlacements();
}

// Forms the plural by adding an s, so the noun must be one that allows it.
std::string NoEntriesText(const std::string& noun) { return "No " + noun + "s have been entered yet!"; }

std::string NoEntriesMessage() { return " " + NoEntriesText(Noun) + " "; }

}  // namespace gw
