#include "construction/construction.h"

#include <algorithm>
#include <optional>
#include <string>

#include "construction/display.h"
#include "construction/fit_all.h"
#include "construction/search.h"
#include "puzzle/puzzle_state.h"
#include "toolkit/boxes.h"
#include "toolkit/console.h"
#include "toolkit/keys.h"
#include "toolkit/terminal.h"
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

// Tells the user what a fit that did not fit reports, at the cursor or in a message box.
void ShowFitResult(FitResult result) {
  CursorOff();
  Puzzle.FitFailed = result == FitResult::NothingFits;
  if (result == FitResult::StartBeyondEntries) {
    WriteLine("error!! in FITwords");
    ReadLine(255);
  } else if (result == FitResult::NothingFits) {
    MessageBox(" No words fit across the square! ");
    Puzzle.MenuChoice = 4;
  }
}

}  // namespace

void SortEntries() { SortEntries(Puzzle); }

void FITwords(int start, int row) { ShowFitResult(FITwords(Puzzle, start, row)); }

void ConstructPuzzle() {
  DrawProgressBox();
  // Each dot reaches the screen before its trial, so a slow search visibly moves; every
  // fit hides the cursor, as FITwords does.
  ShowFitResult(ConstructPuzzle(Puzzle, [](int, int) {
    WriteText('.');
    PresentScreen();
    CursorOff();
  }));
}

void FitAllPuzzle() {
  DrawProgressBox();
  int dots = 0;
  FitAllOptions options;
  options.progress = [&dots](long done, long effort) {
    for (const long due = std::min(120L, done * 120 / std::max(effort, 1L)); dots < due; ++dots) WriteText('.');
    PresentScreen();
    CursorOff();
    const std::optional<KeyPress> key = CurrentTerminal().KeyWithin(0);
    return !(key && !key->extended && key->code == KeyEsc);
  };
  FitAll(Puzzle, options);
  Puzzle.Unsaved = true;
  Puzzle.MenuChoice = 6;
}

void RefitPuzzle(int start, int row) {
  ClearFit();
  FITwords(start, row);
  if (Puzzle.FitFailed) return;
  ShowPuzzle();
  Puzzle.Unsaved = true;
}

}  // namespace gw
