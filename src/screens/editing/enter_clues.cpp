#include "screens/editing/enter_clues.h"

#include <string>

#include "base/puzzle/puzzle_state.h"
#include "base/toolkit/utilities.h"
#include "screens/console/boxes.h"
#include "screens/console/console.h"
#include "screens/construction/command_guard.h"
#include "screens/construction/menu_item.h"
#include "screens/editing/clue_reply.h"
#include "screens/editing/edit_screen.h"

namespace gw {
namespace {

constexpr std::size_t ReplyLength = 255;
// A reply of the full clue length to prompts 1 to 9 ends in this column of its second row.
constexpr int FullClueColumn = 38;

int CluesGiven() {
  int count = 0;
  for (int i = 1; i <= Puzzle.EntryCount; ++i)
    if (!Puzzle.Entries[i].Clue.empty()) ++count;
  return count;
}

// The yellow prompt of entry k, leaving the colours ready for its clue.
void WriteCluePrompt(int k) {
  SetTextColour(Yellow);
  WriteText(std::to_string(k) + ". " + PadRight(Puzzle.Entries[k].Text, 15) + " ");
  SetTextColour(Puzzle.TextColour);
}

void RedrawCluesBefore(int k) {
  CursorOn();
  SetBackColour(Puzzle.BackColour);
  ClearWindow();
  DrawClueScreen();
  for (int i = 1; i < k; ++i) {
    WriteCluePrompt(i);
    WriteLine(Puzzle.Entries[i].Clue);
  }
}

}  // namespace

void DrawClueScreen() {
  ClearWindow();
  SetTextColour(LightGreen);
  WriteAt(1, 1, CentreText("Enter the clues", ScreenWidth));
  WriteAt(2, 2, CentreText("[max. " + std::to_string(MaxClue) + " characters per clue]", ScreenWidth));
  SetTextColour(LightMagenta);
  WriteAt(FullClueColumn, 3, "|");
  WriteAt(FullClueColumn, 4, "|");
  SetTextColour(Puzzle.TextColour);
  WriteAt(2, 3, "<RETURN> only to finish");
  SetWindow(2, 5, ScreenWidth, ScreenHeight);
}

void EnterClues() {
  if (RefusedWithoutEntries(" No words have been entered yet! ")) return;
  SetWindow(1, 1, ScreenWidth, ScreenHeight);
  if (const int given = CluesGiven(); given > 0) {
    const char again =
        AskYesNo(8, std::to_string(given) + " words have got clues. Do you want to start again with new clues? ");
    SetBackColour(Puzzle.BackColour);
    if (again == 'N') {
      Puzzle.MenuChoice = EditCluesItem;
      return;
    }
  }
  SetBackColour(Puzzle.BackColour);
  DrawClueScreen();
  CursorOn();
  int k = 0;
  char finished = 'N';
  do {
    ++k;
    WriteCluePrompt(k);
    const std::string reply = ReadClueReply(Puzzle.Entries[k].Text, ReplyLength);
    if (!reply.empty()) {
      Puzzle.Entries[k].Clue = reply;
      Puzzle.Unsaved = true;
    } else {
      finished = AskYesNo(8, "Have you finished entering clues? ");
      if (finished == 'N') {
        RedrawCluesBefore(k);
        --k;  // the same entry is asked for again
      }
    }
  } while (k != Puzzle.EntryCount && finished != 'Y');
  SetWindow(1, 1, ScreenWidth, ScreenHeight);
  Puzzle.MenuChoice = PrintItem;
  CursorOff();
}

}  // namespace gw
