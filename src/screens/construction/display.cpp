#include "screens/construction/display.h"

#include <string>

#include "base/puzzle/puzzle_state.h"
#include "base/toolkit/utilities.h"
#include "screens/console/boxes.h"
#include "screens/console/console.h"
#include "screens/console/keys.h"
#include "screens/construction/construction.h"

namespace gw {
namespace {

void WriteHeadingAndGrid() {
  SetWindow(10, 2, 70, 24);
  SetTextColour(LightGreen);
  WriteText("Your Crossword: ");
  WriteText(Puzzle.Title.str());
  WriteLine();
  WriteLine();
  SetTextColour(Puzzle.TextColour);
  for (int y = 1; y <= Puzzle.GridHeight; ++y) {
    for (int x = 1; x <= Puzzle.GridWidth; ++x) {
      WriteText(' ');
      WriteText(Puzzle.Grid[x][y]);
    }
    WriteLine();
  }
}

// Row 24: how many entries the grid holds.
void WriteSummary(int placed) {
  const std::string& noun = Noun;
  SetWindow(1, 1, ScreenWidth, ScreenHeight);
  MoveCursor(2, 24);
  if (placed == Puzzle.EntryCount) {
    WriteLineAt(5, 24, "All the " + noun + "s have been placed");
  } else if (placed >= 2) {
    WriteText(placed);
    WriteLineAt(4, 24, (placed >= 10 ? " " : "") + noun + "s have been placed, out of ");
    WriteText(Puzzle.EntryCount);
  } else if (placed == 1) {
    WriteText("Only one " + noun + " has been placed");
  } else {
    WriteText("No " + noun + "s fit the grid");
  }
  WriteText(". Press any key to continue.");
}

void WriteSidePanel(int placed) {
  SetWindow(60, 3, 80, 22);
  ClearWindow();
  WriteLine("Grid size:");
  WriteText(Puzzle.GridWidth);
  WriteText(" by ");
  WriteText(Puzzle.GridHeight);
  WriteLine();
  WriteLine();
  if (placed == Puzzle.EntryCount) return;
  WriteLine("Unused " + Noun + "s:");
  WriteLine();
  for (int j = 1; j <= Puzzle.EntryCount; ++j) {
    const Entry& entry = Puzzle.Entries[j];
    if (!entry.Placed()) WriteLine(entry.Text.str());
  }
}

}  // namespace

bool ShowPuzzle() {
  for (bool refitted = false;; refitted = true) {
    SetBackColour(Puzzle.BackColour);
    SetWindow(1, 1, ScreenWidth, ScreenHeight);
    CursorOff();
    ClearWindow();
    WriteHeadingAndGrid();
    const int placed = PlacedCount(Puzzle);
    WriteSummary(placed);
    WriteSidePanel(placed);
    if (ReadKey() != 0 || ReadKey() != KeyF9 || Puzzle.EntryCount < 2) return refitted;
    LayOut(Construction::FitAll);
  }
}

}  // namespace gw
