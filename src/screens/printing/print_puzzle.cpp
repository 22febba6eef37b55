#include "screens/printing/print_puzzle.h"

#include <string>

#include "base/puzzle/puzzle_state.h"
#include "engines/printing/page_model.h"
#include "engines/printing/printer.h"
#include "engines/printing/text_pages.h"
#include "screens/console/boxes.h"
#include "screens/console/console.h"
#include "screens/construction/command_guard.h"
#include "screens/construction/menu_item.h"
#include "screens/printing/print_job_screen.h"
#include "screens/printing/printer_messages.h"
#include "screens/printing/typeset_printout.h"

namespace gw {
namespace {

// The text of a refusal in the blanks of its box.
std::string Boxed(const PrintCheck& check) { return " " + RefusalText(Puzzle, check, Noun) + " "; }

// The first placed entry without a clue, named in the message; the menu goes to the clues.
void RefuseMissingClue(const PrintCheck& check) {
  RefuseCommand(Boxed(check).substr(0, 40), EditCluesItem);
  SetBackColour(Puzzle.BackColour);
}

bool WantsPrintout(const char* what) {
  return AskYesNo(8, " Do you want to print the cross" + Noun + " " + what + "? ") != 'N';
}

// Sends one printout; a printer that fails on the way is told and the printout dropped.
bool PrintPage(const std::string& page) {
  PresentScreen();
  if (PrintText(page)) return true;
  MessageBox(PrinterFailedMessage);
  return false;
}

void UsePrintColours() {
  SetBackColour(Puzzle.BackColour);
  SetTextColour(Puzzle.TextColour);
}

}  // namespace

void PrintPuzzle() {
  const PrintCheck check = CheckPrintable(Puzzle);
  if (check.Refusal == PrintRefusal::NoEntries) {
    RefusedWithoutEntries();
    return;
  }
  if (check.Refusal == PrintRefusal::OneEntry) {
    RefusedWithOneEntry(Boxed(check));
    return;
  }
  if (!PrinterTest()) {
    ShowPrinterMessage(PrinterTestFailure());
    return;
  }
  bool printed = false;
  if (check.Refusal == PrintRefusal::MissingClue) {
    RefuseMissingClue(check);
  } else {
    // A puzzle with nothing placed prints too: an empty grid and no clues.
    bool working = true;
    if (WantsPrintout("blank")) {
      printed = true;
      working = PrintBlankPuzzle();
    }
    if (working && WantsPrintout("solution")) {
      printed = true;
      PrintSolution();
    }
  }
  const PrinterMessage failure = EndPrintJob(printed);
  if (!failure.Text.empty()) ShowPrinterMessage(failure);
}

// Printing the blank puzzle orders and numbers the puzzle itself: later saves keep both.
bool PrintBlankPuzzle() {
  UsePrintColours();
  SetWindow(1, 1, ScreenWidth, ScreenHeight);
  ClearWindow();
  if (PrintTypeset(Printout::Blank)) return true;
  PreparePrintOrder(Puzzle);
  const TextPage page = BlankPuzzleText(BuildPageModel(Puzzle));
  for (const LayoutProblem problem : page.Problems) ShowLayoutProblem(problem);
  return PrintPage(page.Bytes);
}

bool PrintSolution() {
  UsePrintColours();
  if (PrintTypeset(Printout::Solution)) return true;
  return PrintPage(SolutionText(BuildPageModel(Puzzle)));
}

}  // namespace gw
