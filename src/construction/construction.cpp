#include "construction/construction.h"

#include <string>
#include <utility>

#include "construction/display.h"
#include "puzzle/puzzle_state.h"
#include "toolkit/boxes.h"
#include "toolkit/console.h"
#include "toolkit/utilities.h"

namespace gw {
namespace {

void DrawProgressBox() {
  SetWindow(1, 1, ScreenWidth, ScreenHeight);
  SetTextColour(Puzzle.TextColour);
  SetBackColour(Puzzle.BackColour);
  ClearWindow();
  SetTextColour(LightGreen);
  WriteLineAt(1, 2, CentreText("Constructing the Cross" + Puzzle.Noun.str(), 80));
  SetTextColour(Puzzle.TextColour);
  WriteLineAt(1, 5, CentreText("The program is now looking for the best fit, please wait!", 80));
  DrawFrame(19, 7, 60, 5);
  SetWindow(20, 8, 59, 11);
  SetBackColour(Black);
}

}  // namespace

int PlacedCount() {
  int count = 0;
  for (int i = 1; i <= Puzzle.EntryCount; ++i)
    if (Puzzle.Entries[i].Placed()) ++count;
  return count;
}

void SortEntries() {
  for (int k = 1;; ++k) {
    bool exchanged = false;
    for (int i = 1; i <= Puzzle.EntryCount - k; ++i) {
      Entry& a = Puzzle.Entries[i];
      Entry& b = Puzzle.Entries[i + 1];
      if (a.Text.size() < b.Text.size()) {
        std::swap(a.Text, b.Text);
        std::swap(a.Clue, b.Clue);
        exchanged = true;
      }
    }
    if (!exchanged) return;
  }
}

void ConstructPuzzle() {
  int bestStart = 1, bestRow = 3, bestCount = 1;
  DrawProgressBox();
  for (int row = 3; row >= 1; --row) {
    for (int start = 1; start <= Puzzle.EntryCount; ++start) {
      // The dot reaches the screen before the trial, so a slow search visibly moves.
      WriteText('.');
      PresentScreen();
      ClearFit();
      FITwords(start, row);
      if (Puzzle.FitFailed) return;
      const int count = PlacedCount();
      if (count == Puzzle.EntryCount) return;
      if (count > bestCount) {
        bestStart = start;
        bestRow = row;
        bestCount = count;
      }
    }
  }
  ClearFit();
  FITwords(bestStart, bestRow);
}

void RefitPuzzle(int start, int row) {
  ClearFit();
  FITwords(start, row);
  if (Puzzle.FitFailed) return;
  ShowPuzzle();
  Puzzle.Unsaved = true;
}

}  // namespace gw
