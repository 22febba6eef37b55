/*
 * Runs the Print command from its checks to the end of the job. PrintPuzzle turns away puzzles
 * with fewer than two entries, tests the printer, then offers the blank page and the solution.
 * Each is first offered to PrintTypeset, and is built as text and sent by PrintPage only when that
 * returns false.
 */
#include "printing/print_puzzle.h"

#include <string>

#include "printing/clue_lists.h"
#include "printing/print_pages.h"
#include "printing/printer.h"
#include "printing/typeset_printout.h"
#include "puzzle/puzzle_state.h"
#include "toolkit/boxes.h"
#include "toolkit/console.h"

namespace gw {
namespace {

// False, after telling the user and leading the menu to the clues, when a placed entry has no clue.
bool CluesComplete() {
  for (int i = 1; i <= Puzzle.EntryCount; ++i) {
    const Entry& entry = Puzzle.Entries[i];
    if (!entry.Placed() || !entry.Clue.empty()) continue;
    MessageBox((" " + entry.Text.str() + " does not have a clue. ").substr(0, 40));
    SetBackColour(Puzzle.BackColour);
    Puzzle.MenuChoice = 3;
    return false;
  }
  return true;
}

bool WantsPrintout(const char* what) {
  // Any answer other than 'N' counts as yes.
  return AskYesNo(8, " Do you want to print the cross" + Puzzle.Noun.str() + " " + what + "? ") != 'N';
}

// Sends one printout; a printer that fails on the way is told and the printout dropped.
bool PrintPage(const std::string& page) {
  PresentScreen();
  if (PrintText(page)) return true;
  MessageBox(PrinterFailedMessage);
  return false;
}

void BuildClueLists(ClueColumn& across, ClueColumn& down) {
  across.Count = 0;
  down.Count = 0;
  // AddClue replaces characters in place, so the lines must already hold their full width of
  // blanks.
  ClearClueColumn(across);
  ClearClueColumn(down);
  // Entries are taken in table order, so after sorting and numbering each list runs by rising clue
  // number.
  for (int i = 1; i <= Puzzle.EntryCount; ++i) {
    if (Puzzle.Entries[i].Dir == 'A') AddClue(i, across);
    if (Puzzle.Entries[i].Dir == 'D') AddClue(i, down);
  }
}

}  // namespace

void PrintPuzzle() {
  if (Puzzle.EntryCount == 0) {
    MessageBox(NoEntriesMessage());
    Puzzle.MenuChoice = 1;
    return;
  }
  if (Puzzle.EntryCount == 1) {
    MessageBox(" Only one " + Puzzle.Noun.str() + " has been entered so far! ");
    Puzzle.MenuChoice = 4;
    return;
  }
  if (!PrinterTest()) {
    MessageBox(PrinterTestFailure());
    return;
  }
  bool printed = false;
  if (CluesComplete()) {
    bool working = true;
    if (WantsPrintout("blank")) {
      // Set before printing, so a page that fails on the way still ends the job as printed.
      printed = true;
      working = PrintBlankPuzzle();
    }
    if (working && WantsPrintout("solution")) {
      printed = true;
      PrintSolution();
    }
  }
  // Reached even when a clue is missing or both questions are declined, because the printer test
  // has already written a blank that a command printer keeps until its job ends.
  const std::string failure = EndPrintJob(printed);
  if (!failure.empty()) MessageBox(failure);
}

bool PrintBlankPuzzle() {
  SetBackColour(Puzzle.BackColour);
  SetTextColour(Puzzle.TextColour);
  SetWindow(1, 1, ScreenWidth, ScreenHeight);
  ClearWindow();
  if (PrintTypeset(Printout::Blank)) return true;
  GridPicture picture = BuildGridPicture();
  // Sorting must come before numbering, which compares each entry only with the one before it to
  // let two entries share a start square's number. The picture and the lists then read those
  // numbers.
  OrderEntries();
  NumberClues();
  WriteClueNumbers(picture);
  ClueColumn across;
  ClueColumn down;
  BuildClueLists(across, down);
  return PrintPage(BlankPuzzlePage(picture, across, down));
}

bool PrintSolution() {
  SetBackColour(Puzzle.BackColour);
  SetTextColour(Puzzle.TextColour);
  if (PrintTypeset(Printout::Solution)) return true;
  return PrintPage(SolutionPage());
}

}  // namespace gw
