#include "screens/construction/construction.h"

#include <algorithm>
#include <optional>
#include <string>

#include "base/puzzle/puzzle.h"
#include "base/toolkit/utilities.h"
#include "engines/construction/fit_all.h"
#include "engines/construction/search.h"
#include "engines/logic/clue_references.h"
#include "engines/pages/pdf_pages.h"
#include "screens/console/boxes.h"
#include "screens/console/console.h"
#include "screens/construction/display.h"

namespace gw {
namespace {

void DrawProgressBox(const Palette& palette) {
  SetWindow(1, 1, ScreenWidth, ScreenHeight);
  SetTextColour(palette.text);
  SetBackColour(palette.back);
  ClearWindow();
  SetTextColour(LightGreen);
  WriteLineAt(1, 2, CentreText("Constructing the Cross" + Noun, 80));
  SetTextColour(palette.text);
  WriteLineAt(1, 5, CentreText("The program is now looking for the best fit, please wait!", 80));
  DrawFrame(19, 7, 60, 5);
  SetWindow(20, 8, 59, 11);
  SetBackColour(Black);
}

// Tells the user what a fit that did not fit reports, at the cursor or in a message box.
FitResult ShowFitResult(FitResult result) {
  CursorOff();
  if (result == FitResult::StartBeyondEntries) {
    WriteLine("error!! in FITwords");
    ReadLine(255);
  } else if (result == FitResult::NothingFits) {
    MessageBox(" No words fit across the square! ");
  }
  return result;
}

// The fits, each on the puzzle it is given: LayOut gives them a copy, so that the session's
// puzzle, and with it the rescue of an end by a signal, keeps its layout until the new one is
// taken.

FitResult FitOnce(const Palette&, Puzzle& puzzle, int start, int row) {
  return ShowFitResult(FITwords(puzzle, start, row));
}

FitResult Search(const Palette& palette, Puzzle& puzzle, int, int) {
  DrawProgressBox(palette);
  // Each dot reaches the screen before its trial, so a slow search visibly moves; every
  // fit hides the cursor, as FITwords does.
  return ShowFitResult(ConstructPuzzle(puzzle, [](int, int) {
    WriteText('.');
    PresentScreen();
    CursorOff();
  }));
}

// The fit of all in the progress box, a dot for each 120th of its work; Esc ends it with the
// best layout so far.
FitResult FitAllPuzzle(const Palette& palette, Puzzle& puzzle, int, int) {
  DrawProgressBox(palette);
  int dots = 0;
  FitAllOptions options;
  options.paper = SystemPaper();
  options.progress = [&dots](long done, long effort) {
    for (const long due = std::min(120L, done * 120 / std::max(effort, 1L)); dots < due; ++dots) WriteText('.');
    PresentScreen();
    CursorOff();
    return !EscPressedWithin(0);
  };
  FitAll(puzzle, options);
  return FitResult::Fitted;
}

enum class Marks { Nothing, BeforeTheFit, WhenSomethingFits };

struct ConstructionRule {
  Construction kind;
  FitResult (*fit)(const Palette& palette, Puzzle& puzzle, int start, int row);
  bool clearsFirst;           // FITwords needs an empty grid; the search clears its own
  bool sortsFirst;            // longest first, as Create orders them
  bool showsWhenNothingFits;  // the display after the no-fit message
  Marks unsaved;
  std::optional<MenuItem> next;  // where the menu goes on, whatever the fit
};

// Edit entries has marked the puzzle unsaved at the first change; Auto Fit leaves the mark
// as it was. A fit of all at the display leads the menu to Refit.
// clang-format off
const ConstructionRule Rules[] = {
    {Construction::Create, Search, false, true, false, Marks::BeforeTheFit, std::nullopt},
    {Construction::EditedEntries, Search, true, true, false, Marks::Nothing, std::nullopt},
    {Construction::AutoFit, Search, false, false, true, Marks::Nothing, PrintItem},
    {Construction::Refit, FitOnce, true, false, false, Marks::WhenSomethingFits, std::nullopt},
    {Construction::FitAll, FitAllPuzzle, false, false, true, Marks::WhenSomethingFits, RefitItem},
};
// clang-format on

const ConstructionRule& RuleOf(Construction kind) {
  for (const ConstructionRule& rule : Rules)
    if (rule.kind == kind) return rule;
  return Rules[0];
}

}  // namespace

FitResult FITwords(Session& session, int start, int row) {
  return FitOnce(session.palette, session.puzzle, start, row);
}

FitResult ConstructPuzzle(Session& session) { return Search(session.palette, session.puzzle, 0, 0); }

LaidOut LayOut(Session& session, Construction kind, int start, int row) {
  const ConstructionRule& rule = RuleOf(kind);
  const Puzzle before = session.puzzle;
  if (rule.unsaved == Marks::BeforeTheFit) session.unsaved = true;
  Puzzle laying = before;
  if (rule.clearsFirst) ClearFit(laying);
  if (rule.sortsFirst) SortEntries(laying);
  const LaidOut laid{rule.fit(session.palette, laying, start, row), session.menu.choice};
  // New clue numbers: "3 Across reversed" goes on naming the same answer.
  KeepReferences(before, laying);
  session.puzzle = laying;
  if (laid.Fits() && rule.unsaved == Marks::WhenSomethingFits) session.unsaved = true;
  if (rule.next) return {laid.fit, *rule.next};
  return laid.Fits() ? laid : LaidOut{laid.fit, EditEntriesItem};
}

LaidOut ConstructAndShow(Session& session, Construction kind, int start, int row) {
  LaidOut laid = LayOut(session, kind, start, row);
  if (laid.Fits() || RuleOf(kind).showsWhenNothingFits) {
    if (const std::optional<CommandId> refitted = ShowPuzzle(session, kind == Construction::FitAll))
      laid.next = *refitted;
  }
  return laid;
}

}  // namespace gw
