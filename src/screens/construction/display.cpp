/*
 * Draws the whole screen afresh on each pass of the loop in ShowPuzzle: heading and grid, then the
 * summary row, then the side panel, each in a window it sets itself. The placed count is taken
 * once per pass and shared by the last two. F9 changes the session's puzzle through LayOut, so the
 * next pass shows the new layout.
 */
#include "screens/construction/display.h"

#include <string>

#include "base/puzzle/puzzle.h"
#include "base/toolkit/utilities.h"
#include "screens/console/boxes.h"
#include "screens/console/console.h"
#include "screens/console/keys.h"
#include "screens/construction/construction.h"

namespace gw {
namespace {

void WriteHeadingAndGrid(const Puzzle& puzzle, const Palette& palette) {
  SetWindow(10, 2, 70, 24);
  SetTextColour(LightGreen);
  WriteText("Your Crossword: ");
  WriteText(puzzle.Title.str());
  WriteLine();
  WriteLine();
  SetTextColour(palette.text);
  for (int y = 1; y <= puzzle.GridHeight; ++y) {
    for (int x = 1; x <= puzzle.GridWidth; ++x) {
      // Each cell takes two columns, so the letter of cell 3 lands in window column 6.
      WriteText(' ');
      WriteText(puzzle.Grid[x][y]);
    }
    WriteLine();
  }
}

// Row 24: how many of count entries the grid holds.
void WriteSummary(int placed, int count) {
  const std::string& noun = Noun;
  SetWindow(1, 1, ScreenWidth, ScreenHeight);
  MoveCursor(2, 24);
  if (placed == count) {
    WriteLineAt(5, 24, "All the " + noun + "s have been placed");
  } else if (placed >= 2) {
    WriteText(placed);
    // A count of 9 fills column 2 and leaves 3 as the gap; 10 fills 2 and 3, so the added space
    // takes column 4.
    WriteLineAt(4, 24, (placed >= 10 ? " " : "") + noun + "s have been placed, out of ");
    WriteText(count);
  } else if (placed == 1) {
    WriteText("Only one " + noun + " has been placed");
  } else {
    WriteText("No " + noun + "s fit the grid");
  }
  WriteText(". Press any key to continue.");
}

void WriteSidePanel(const Puzzle& puzzle, int placed) {
  SetWindow(60, 3, 80, 22);
  ClearWindow();
  WriteLine("Grid size:");
  WriteText(puzzle.GridWidth);
  WriteText(" by ");
  WriteText(puzzle.GridHeight);
  WriteLine();
  WriteLine();
  if (placed == puzzle.EntryCount) return;
  WriteLine("Unused " + Noun + "s:");
  WriteLine();
  for (int j = 1; j <= puzzle.EntryCount; ++j) {
    const Entry& entry = puzzle.Entries[j];
    if (!entry.Placed()) WriteLine(entry.Text.str());
  }
}

}  // namespace

std::optional<MenuItem> ShowPuzzle(Session& session) {
  const Puzzle& puzzle = session.puzzle;
  std::optional<MenuItem> refitted;
  for (;;) {
    SetBackColour(session.palette.back);
    SetWindow(1, 1, ScreenWidth, ScreenHeight);
    CursorOff();
    ClearWindow();
    WriteHeadingAndGrid(puzzle, session.palette);
    const int placed = PlacedCount(puzzle);
    WriteSummary(placed, puzzle.EntryCount);
    WriteSidePanel(puzzle, placed);
    // An extended key arrives as 0 and then its code, so the second read happens only after a 0.
    if (ReadKey() != 0 || ReadKey() != KeyF9 || puzzle.EntryCount < 2) return refitted;
    // LayOut rather than ConstructAndShow, which would call ShowPuzzle from within itself.
    refitted = LayOut(session, Construction::FitAll).next;
  }
}

}  // namespace gw
