#include "screens/editing/enter_clues.h"

#include <optional>
#include <string>

#include "base/puzzle/puzzle.h"
#include "base/toolkit/utilities.h"
#include "engines/logic/logic_generator.h"
#include "screens/console/boxes.h"
#include "screens/console/console.h"
#include "screens/construction/command_guard.h"
#include "screens/editing/clue_reply.h"
#include "screens/editing/edit_screen.h"
#include "screens/editing/logic_proof.h"

namespace gw {
namespace {

constexpr std::size_t ReplyLength = 255;
// A reply of the full clue length to prompts 1 to 9 ends in this column of its second row.
constexpr int FullClueColumn = 38;

int CluesGiven(const Puzzle& puzzle) {
  int count = 0;
  for (int i = 1; i <= puzzle.EntryCount; ++i)
    if (!puzzle.Entries[i].Clue.empty()) ++count;
  return count;
}

// The yellow prompt of entry k, leaving the colours ready for its clue.
void WriteCluePrompt(const Session& session, int k) {
  SetTextColour(Yellow);
  WriteText(std::to_string(k) + ". " + PadRight(session.puzzle.Entries[k].Text, 15) + " ");
  SetTextColour(session.palette.text);
}

void RedrawCluesBefore(const Session& session, int k) {
  CursorOn();
  SetBackColour(session.palette.back);
  ClearWindow();
  DrawClueScreen(session.palette);
  for (int i = 1; i < k; ++i) {
    WriteCluePrompt(session, i);
    WriteLine(session.puzzle.Entries[i].Clue);
  }
}

// A clue for each entry in turn, until the last or until the user says they have finished.
void AskClues(Session& session) {
  Puzzle& puzzle = session.puzzle;
  int k = 0;
  char finished = 'N';
  do {
    ++k;
    WriteCluePrompt(session, k);
    const std::string reply = ReadClueReply(puzzle.Entries[k].Text, ReplyLength, [&] { return LogicClueOffers(puzzle, k); });
    if (!reply.empty()) {
      puzzle.Entries[k].Clue = reply;
      session.unsaved = true;
    } else {
      finished = AskYesNo(8, "Have you finished entering clues? ");
      if (finished == 'N') {
        RedrawCluesBefore(session, k);
        --k;  // the same entry is asked for again
      }
    }
  } while (k != puzzle.EntryCount && finished != 'Y');
}

}  // namespace

void DrawClueScreen(const Palette& palette) {
  ClearWindow();
  SetTextColour(LightGreen);
  WriteAt(1, 1, CentreText("Enter the clues", ScreenWidth));
  WriteAt(2, 2, CentreText("[max. " + std::to_string(MaxClue) + " characters per clue]", ScreenWidth));
  SetTextColour(LightMagenta);
  WriteAt(FullClueColumn, 3, "|");
  WriteAt(FullClueColumn, 4, "|");
  SetTextColour(palette.text);
  WriteAt(2, 3, "<RETURN> only to finish");
  SetWindow(2, 5, ScreenWidth, ScreenHeight);
}

MenuItem EnterClues(Session& session) {
  if (const std::optional<MenuItem> refused = RefusedWithoutEntries(session.puzzle, " No words have been entered yet! "))
    return *refused;
  SetWindow(1, 1, ScreenWidth, ScreenHeight);
  if (const int given = CluesGiven(session.puzzle); given > 0) {
    const char again =
        AskYesNo(8, std::to_string(given) + " words have got clues. Do you want to start again with new clues? ");
    SetBackColour(session.palette.back);
    if (again == 'N') return EditCluesItem;
  }
  SetBackColour(session.palette.back);
  DrawClueScreen(session.palette);
  CursorOn();
  AskClues(session);
  SetWindow(1, 1, ScreenWidth, ScreenHeight);
  CursorOff();
  TellLogicProof(session.puzzle);
  return PrintItem;
}

}  // namespace gw
