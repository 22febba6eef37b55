/*
 * Holds the one puzzle the program works on and empties it to two depths: ClearFit forgets where
 * the entries lie and blanks the grid but keeps their texts and clues, while ResetPuzzle wipes
 * those too.
 */
#include "puzzle/puzzle_state.h"

namespace gw {

PuzzleState Puzzle;

void ClearPlacements() {
  // Slots beyond EntryCount are cleared too; counting starts at 1.
  for (int i = 1; i <= MaxEntries; ++i) {
    Entry& e = Puzzle.Entries[i];
    e.Col = 0;
    e.Row = 0;
    e.Dir = 'N';
    e.ClueNo = 0;
  }
}

void ClearGrid() {
  for (auto& column : Puzzle.Grid) column.fill(' ');
}

void ClearFit() {
  ClearPlacements();
  ClearGrid();
}

void ResetPuzzle() {
  Puzzle.MenuChoice = 1;
  Puzzle.LastChoice = 1;
  Puzzle.EntryCount = 0;
  Puzzle.Unsaved = false;
  Puzzle.QuitAsked = false;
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

std::string NoEntriesMessage() { return " No " + Puzzle.Noun.str() + "s have been entered yet! "; }

}  // namespace gw
