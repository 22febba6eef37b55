/*
 * Shows the entries in two side columns and, between them, a loop of number prompt, editing and
 * redrawing that runs until 0 is typed. A number opens that entry's clue and T the title; in both
 * cases an empty reply keeps the old text. The pieces share one screen and move its active window
 * and colours about, so each sets the window and colours it needs before writing. Changes go
 * directly into the session's puzzle.
 */
#include "screens/editing/edit_clues.h"

#include <optional>
#include <string>

#include "base/puzzle/puzzle.h"
#include "base/toolkit/utilities.h"
#include "engines/logic/logic_generator.h"
#include "screens/console/boxes.h"
#include "screens/console/console.h"
#include "screens/editing/clue_reply.h"
#include "screens/editing/edit_screen.h"
#include "screens/editing/entry_list.h"
#include "screens/session/command_guard.h"

namespace gw {
namespace {

constexpr ScreenBox InputBox{23, 12, 54, 21};
constexpr std::size_t NumberReplyLength = 2;
constexpr std::size_t ClueReplyLength = 120;
constexpr int NoClueHintRow = 23;

// The status line is row 10 from column 23 to 54. Its window takes in row 11 as
// well, only so that a line of the full 32 characters wraps instead of scrolling
// itself out of sight; row 11 is never written.
void WriteStatus(const std::string& text) {
  SetWindow(23, 10, 54, 11);
  SetBackColour(Black);
  SetTextColour(LightGreen);
  WriteLineAt(1, 1, text);
}

void WriteNextStatus() { WriteStatus("Next " + Noun + "..."); }

void DrawEditingScreen(const Session& session) {
  SetWindow(1, 1, ScreenWidth, ScreenHeight);
  SetBackColour(session.palette.back);
  ClearWindow();
  WriteCentredLine(2, LightGreen, "Editing the Clues for: " + session.puzzle.Title.str());
  DrawEntryList(session.puzzle, "(Available)", true);
}

void EditClue(Session& session, int k) {
  Entry& entry = session.puzzle.Entries[k];
  session.unsaved = true;
  WriteStatus(NounCap + ": " + entry.Text.str());
  OpenInputBox(InputBox);
  WriteAt(1, 1, "Old clue...");
  SetTextColour(session.palette.text);
  WriteAt(1, 2, entry.Clue);
  // Centred over the width of the box: columns 23 to 54 make 54 - 23 + 1 = 32.
  WriteAt(1, 5, CentreText("<RETURN> only to accept this.", InputBox.x2 - InputBox.x1 + 1));
  SetTextColour(LightGreen);
  WriteAt(1, 7, "New clue...");
  SetTextColour(session.palette.text);
  MoveCursor(1, 8);
  // The logic clues are handed over as a function, so they are worked out only if F3 is pressed.
  // It captures by reference, which holds because it is used only during this call.
  const LineReply reply =
      ReadClueReply(entry.Text, ClueReplyLength, [&] { return LogicClueOffers(session.puzzle, k); });
  if (!reply.text.empty()) {
    entry.Clue = CapitaliseFirst(reply.text);
    // The clue is stored before the message box is shown. The box overwrites part of the screen,
    // so the whole of it is drawn again, not just the list.
    if (TellChanges("Clue " + std::to_string(k), reply, MaxClue)) DrawEditingScreen(session);
  }
  WriteNextStatus();
}

void EditTitle(Session& session) {
  session.unsaved = true;
  WriteStatus(" Enter the new title:  ");
  OpenInputBox(InputBox);
  WriteLine("Old title...");
  SetTextColour(session.palette.text);
  WriteLine(session.puzzle.Title);
  WriteLine();
  SetTextColour(LightGreen);
  WriteLine("New title...");
  SetTextColour(session.palette.text);
  const LineReply reply = ReadLineUpTo(MaxTitle);
  if (!reply.text.empty()) {
    session.puzzle.Title = CapitaliseFirst(reply.text);
    // Drawing again after the message box also brings the new title into the heading, which is
    // taken from the puzzle.
    if (TellChanges("Title", reply, MaxTitle)) DrawEditingScreen(session);
  }
  WriteNextStatus();
}

// Below the input box, while an entry still lacks its clue, what the list's mark means.
void DrawNoClueHint(const Session& session) {
  const Puzzle& puzzle = session.puzzle;
  bool missing = false;
  for (int i = 1; i <= puzzle.EntryCount; ++i) missing = missing || puzzle.Entries[i].Clue.empty();
  SetWindow(1, 1, ScreenWidth, ScreenHeight);
  SetBackColour(session.palette.back);
  SetTextColour(LightCyan);
  // The hint is centred in 47 columns, 18 to 64, exactly the gap between the left list, which ends
  // at column 17, and the right one, which starts at 65. It is written even when no clue is
  // missing, with an empty text.
  WriteAt(18, NoClueHintRow,
          CentreText(missing ? std::string(1, NoClueMark) + " marks a " + Noun + " without a clue" : "", 47));
}

}  // namespace

// Refuses before anything is drawn when there are no entries, and returns the menu item that
// refusal names.
CommandId EditCluesAndTitle(Session& session) {
  if (const std::optional<MenuItem> refused = RefusedWithoutEntries(session.puzzle)) return *refused;
  ClearSpareSlot(session.puzzle);
  DrawEditingScreen(session);
  for (;;) {
    DrawNoClueHint(session);
    WritePrompt(18, 7, " Enter number (0 to end, T for title):         ", Yellow, Magenta);
    CursorOn();
    // The highest number is EntryCount, so the spare slot, listed as "(Available)", cannot be
    // chosen here; new entries are not made on this screen.
    const ListChoice choice = ReadListChoice(InputBox, NumberReplyLength, 'T', session.puzzle.EntryCount);
    if (!choice.letter && choice.number == 0) break;
    if (choice.letter) {
      EditTitle(session);
    } else {
      EditClue(session, choice.number);
      DrawEntryList(session.puzzle, "(Available)", true);  // its mark follows the clue
    }
  }
  SetWindow(1, 1, ScreenWidth, ScreenHeight);
  CursorOff();
  return session.menu.choice;
}

}  // namespace gw
