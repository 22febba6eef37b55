#include "screens/editing/enter_clues.h"

#include <optional>
#include <string>
#include <vector>

#include "base/puzzle/puzzle.h"
#include "base/toolkit/utilities.h"
#include "engines/logic/logic_generator.h"
#include "screens/console/boxes.h"
#include "screens/console/console.h"
#include "screens/editing/clue_reply.h"
#include "screens/editing/edit_screen.h"
#include "screens/editing/logic_proof.h"
#include "screens/session/command_guard.h"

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

// The screen again, with the entries asked for before the one at `at` and their clues.
void RedrawCluesBefore(const Session& session, const std::vector<int>& asked, std::size_t at) {
  CursorOn();
  SetBackColour(session.palette.back);
  ClearWindow();
  DrawClueScreen(session.palette);
  for (std::size_t i = 0; i < at; ++i) {
    WriteCluePrompt(session, asked[i]);
    WriteLine(session.puzzle.Entries[asked[i]].Clue);
  }
}

// A clue for each asked entry in turn, until the last or until the user says they have finished.
void AskClues(Session& session, const std::vector<int>& asked) {
  Puzzle& puzzle = session.puzzle;
  std::size_t at = 0;
  char finished = 'N';
  while (at < asked.size() && finished != 'Y') {
    const int k = asked[at];
    WriteCluePrompt(session, k);
    const LineReply reply =
        ReadClueReply(puzzle.Entries[k].Text, ReplyLength, [&] { return LogicClueOffers(puzzle, k); });
    if (!reply.text.empty()) {
      puzzle.Entries[k].Clue = reply.text;
      session.unsaved = true;
      ++at;
      if (TellChanges("Clue " + std::to_string(k), reply, MaxClue)) RedrawCluesBefore(session, asked, at);
    } else {
      finished = AskYesNo(8, "Have you finished entering clues? ");
      if (finished == 'N') RedrawCluesBefore(session, asked, at);  // the same entry is asked for again
    }
  }
}

// The entries to ask for: every one, or only those without a clue.
std::vector<int> EntriesToAsk(const Puzzle& puzzle, bool onlyMissing) {
  std::vector<int> asked;
  for (int i = 1; i <= puzzle.EntryCount; ++i)
    if (!onlyMissing || puzzle.Entries[i].Clue.empty()) asked.push_back(i);
  return asked;
}

// Where some entries have clues: all again, only the missing ones, or none (nothing, when the
// user declines both).
std::optional<bool> OnlyMissing(const Session& session) {
  const int given = CluesGiven(session.puzzle);
  if (given == 0) return false;
  const char again =
      AskYesNo(8, std::to_string(given) + " words have got clues. Do you want to start again with new clues? ");
  SetBackColour(session.palette.back);
  if (again == 'Y') return false;
  const int missing = session.puzzle.EntryCount - given;
  if (missing == 0) return std::nullopt;
  ClearWindow();  // the wider box of the first question would stand around this one
  const char fill =
      AskYesNo(8, std::to_string(missing) + " words have no clue yet. Do you want to fill in only those? ");
  SetBackColour(session.palette.back);
  return fill == 'Y' ? std::optional<bool>(true) : std::nullopt;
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

CommandId EnterClues(Session& session) {
  if (const std::optional<MenuItem> refused =
          RefusedWithoutEntries(session.puzzle, " No words have been entered yet! "))
    return *refused;
  SetWindow(1, 1, ScreenWidth, ScreenHeight);
  const std::optional<bool> onlyMissing = OnlyMissing(session);
  if (!onlyMissing) return EditCluesItem;
  SetBackColour(session.palette.back);
  DrawClueScreen(session.palette);
  CursorOn();
  AskClues(session, EntriesToAsk(session.puzzle, *onlyMissing));
  SetWindow(1, 1, ScreenWidth, ScreenHeight);
  CursorOff();
  TellLogicProof(session.puzzle);
  return PrintItem;
}

}  // namespace gw
