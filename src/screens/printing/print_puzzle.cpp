#include "screens/printing/print_puzzle.h"

#include <optional>
#include <string>

#include "base/puzzle/puzzle.h"
#include "engines/pages/page_model.h"
#include "engines/pages/text_pages.h"
#include "engines/printers/printer.h"
#include "engines/printers/printout_files.h"
#include "screens/console/boxes.h"
#include "screens/console/console.h"
#include "screens/editing/logic_proof.h"
#include "screens/printing/print_job_screen.h"
#include "screens/printing/printer_choice.h"
#include "screens/printing/printer_messages.h"
#include "screens/printing/typeset_printout.h"
#include "screens/session/command_guard.h"

namespace gw {
namespace {

// The text of a refusal in the blanks of its box.
std::string Boxed(const Puzzle& puzzle, const PrintCheck& check) { return " " + RefusalText(puzzle, check) + " "; }

// The first placed entry without a clue, named in the message; the menu goes to the clues.
MenuItem RefuseMissingClue(const Session& session, const PrintCheck& check) {
  const MenuItem next = RefuseCommand(Boxed(session.puzzle, check).substr(0, 40), EditCluesItem);
  SetBackColour(session.palette.back);
  return next;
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

void UsePrintColours(const Palette& palette) {
  SetBackColour(palette.back);
  SetTextColour(palette.text);
}

// The refusal of a puzzle that cannot be printed at all, before the printer is asked.
std::optional<MenuItem> RefusedUnprintable(const Puzzle& puzzle, const PrintCheck& check) {
  if (check.refusal == PrintRefusal::NoEntries) return RefusedWithoutEntries(puzzle);
  if (check.refusal == PrintRefusal::OneEntry) return RefusedWithOneEntry(puzzle, Boxed(puzzle, check));
  return std::nullopt;
}

// What both printouts show: the puzzle in print order and numbered, on a copy, since only the
// blank printout keeps the order.
PageModel PrintedModel(const Puzzle& puzzle) {
  Puzzle numbered = puzzle;
  PreparePrintOrder(numbered);
  return BuildPageModel(numbered);
}

// The blank puzzle and the solution, each when the user wants it; true when either was sent.
bool PrintWanted(Session& session) {
  const PageModel model = PrintedModel(session.puzzle);
  bool printed = false;
  // A puzzle with nothing placed prints too: an empty grid and no clues.
  bool working = true;
  if (WantsPrintout("blank")) {
    printed = true;
    working = PrintBlankPuzzle(session, model);
  }
  if (working && WantsPrintout("solution")) {
    printed = true;
    PrintSolution(session, model);
  }
  return printed;
}

// The default printer that does not answer gives way to one the user chooses, once the puzzle
// is known to print; true when a printer is ready for the printouts.
bool PrinterReady(Session& session, const PrintCheck& check, CommandId& next) {
  if (PrinterTest()) return true;
  if (!PrinterMayBeReplaced()) {
    ShowPrinterMessage(PrinterTestFailure());
    return false;
  }
  if (check.refusal == PrintRefusal::MissingClue) {
    next = RefuseMissingClue(session, check);
    return false;
  }
  if (!ChooseStandInPrinter()) return false;
  NamePrintJob(FilesOfPuzzle(session.puzzle));
  return PrinterTest();
}

}  // namespace

CommandId PrintPuzzle(Session& session) {
  const PrintCheck check = CheckPrintable(session.puzzle);
  if (const std::optional<MenuItem> refused = RefusedUnprintable(session.puzzle, check)) return *refused;
  if (check.refusal == PrintRefusal::None && !LogicProofAllowsPrint(session.puzzle)) return EditCluesItem;
  NamePrintJob(FilesOfPuzzle(session.puzzle));
  CommandId next = session.menu.choice;
  if (!PrinterReady(session, check, next)) return next;
  bool printed = false;
  if (check.refusal == PrintRefusal::MissingClue) {
    next = RefuseMissingClue(session, check);
  } else {
    printed = PrintWanted(session);
  }
  const PrinterMessage report = EndPrintJob(session.palette, printed);
  if (!report.text.empty()) ShowJobReport(report, session.palette);
  return next;
}

// Printing the blank puzzle orders and numbers the puzzle itself: later saves keep both.
bool PrintBlankPuzzle(Session& session, const PageModel& model) {
  UsePrintColours(session.palette);
  SetWindow(1, 1, ScreenWidth, ScreenHeight);
  ClearWindow();
  PreparePrintOrder(session.puzzle);
  if (PrintTypeset(model, Printout::Blank)) return true;
  const TextPage page = BlankPuzzleText(model);
  for (const LayoutProblem problem : page.problems) ShowLayoutProblem(problem);
  return PrintPage(page.bytes);
}

bool PrintSolution(Session& session, const PageModel& model) {
  UsePrintColours(session.palette);
  if (PrintTypeset(model, Printout::Solution)) return true;
  return PrintPage(SolutionText(model));
}

}  // namespace gw
