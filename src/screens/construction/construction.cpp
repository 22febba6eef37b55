#include "screens/construction/construction.h"

#include <algorithm>
#include <optional>
#include <string>

#include "base/puzzle/puzzle_state.h"
#include "base/toolkit/utilities.h"
#include "engines/construction/fit_all.h"
#include "screens/construction/menu_item.h"
#include "engines/construction/search.h"
#include "screens/console/boxes.h"
#include "screens/console/console.h"
#include "screens/console/keys.h"
#include "screens/console/terminal.h"
#include "screens/construction/display.h"

namespace gw {
namespace {

void DrawProgressBox() {
  SetWindow(1, 1, ScreenWidth, ScreenHeight);
  SetTextColour(Puzzle.TextColour);
  SetBackColour(Puzzle.BackColour);
  ClearWindow();
  SetTextColour(LightGreen);
  WriteLineAt(1, 2, CentreText("Constructing the Cross" + Noun, 80));
  SetTextColour(Puzzle.TextColour);
  WriteLineAt(1, 5, CentreText("The program is now looking for the best fit, please wait!", 80));
  DrawFrame(19, 7, 60, 5);
  SetWindow(20, 8, 59, 11);
  SetBackColour(Black);
}

// Tells the user what a fit that did not fit reports, at the cursor or in a message box.
FitResult ShowFitResult(FitResult result) {
  CursorOff();
  Puzzle.FitFailed = result == FitResult::NothingFits;
  if (result == FitResult::StartBeyondEntries) {
    WriteLine("error!! in FITwords");
    ReadLine(255);
  } else if (result == FitResult::NothingFits) {
    MessageBox(" No words fit across the square! ");
    Puzzle.MenuChoice = EditEntriesItem;
  }
  return result;
}

// The fit of all in the progress box, a dot for each 120th of its work; Esc ends it with the
// best layout so far.
FitResult FitAllPuzzle(int, int) {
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
  return FitResult::Fitted;
}

FitResult Search(int, int) { return ConstructPuzzle(); }

enum class Marks { Nothing, BeforeTheFit, WhenSomethingFits };

struct ConstructionRule {
  Construction kind;
  FitResult (*fit)(int start, int row);
  bool clearsFirst;           // FITwords needs an empty grid; the search clears its own
  bool sortsFirst;            // longest first, as Create orders them
  bool showsWhenNothingFits;  // the display after the no-fit message
  Marks unsaved;
  int menuItem;  // where the menu opens afterwards; 0 leaves it as the command has it
};

// Edit entries has marked the puzzle unsaved at the first change; Auto Fit leaves the mark
// as it was. A fit of all at the display leads the menu to Refit.
constexpr ConstructionRule Rules[] = {
    {Construction::Create, Search, false, true, false, Marks::BeforeTheFit, 0},
    {Construction::EditedEntries, Search, true, true, false, Marks::Nothing, 0},
    {Construction::AutoFit, Search, false, false, true, Marks::Nothing, PrintItem},
    {Construction::Refit, FITwords, true, false, false, Marks::WhenSomethingFits, 0},
    {Construction::FitAll, FitAllPuzzle, false, false, true, Marks::WhenSomethingFits, RefitItem},
};

const ConstructionRule& RuleOf(Construction kind) {
  for (const ConstructionRule& rule : Rules)
    if (rule.kind == kind) return rule;
  return Rules[0];
}

}  // namespace

void SortEntries() { SortEntries(Puzzle); }

FitResult FITwords(int start, int row) { return ShowFitResult(FITwords(Puzzle, start, row)); }

FitResult ConstructPuzzle() {
  DrawProgressBox();
  // Each dot reaches the screen before its trial, so a slow search visibly moves; every
  // fit hides the cursor, as FITwords does.
  return ShowFitResult(ConstructPuzzle(Puzzle, [](int, int) {
    WriteText('.');
    PresentScreen();
    CursorOff();
  }));
}

void RefitPuzzle(int start, int row) { ConstructAndShow(Construction::Refit, start, row); }

bool LayOut(Construction kind, int start, int row) {
  const ConstructionRule& rule = RuleOf(kind);
  if (rule.unsaved == Marks::BeforeTheFit) Puzzle.Unsaved = true;
  if (rule.clearsFirst) ClearFit();
  if (rule.sortsFirst) SortEntries();
  const bool fits = rule.fit(start, row) != FitResult::NothingFits;
  if (fits && rule.unsaved == Marks::WhenSomethingFits) Puzzle.Unsaved = true;
  if (rule.menuItem != 0) Puzzle.MenuChoice = rule.menuItem;
  return fits;
}

bool ConstructAndShow(Construction kind, int start, int row) {
  const bool fits = LayOut(kind, start, row);
  if (fits || RuleOf(kind).showsWhenNothingFits) ShowPuzzle();
  return fits;
}

}  // namespace gw
