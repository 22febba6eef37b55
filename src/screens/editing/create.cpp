/*
 * Takes the user from an empty session to a laid-out puzzle: a title, then the grid size, then the
 * answers one by one, each prompt asking again until its reply is usable. The replies go straight
 * into the session's puzzle, which is why the old one is reset first and only after the user
 * agrees to lose unsaved work. With two or more entries the layout is constructed and shown, and
 * its outcome helps decide where the menu goes next.
 */
#include "screens/editing/create.h"

#include <string>

#include "base/puzzle/puzzle.h"
#include "base/toolkit/utilities.h"
#include "screens/console/boxes.h"
#include "screens/console/console.h"
#include "screens/construction/construction.h"
#include "screens/editing/edit_screen.h"

namespace gw {
namespace {

constexpr std::size_t ReplyLength = 255;

// Compares the whole reply in any case, so "quit" abandons but a title such as "Quit now" is kept.
bool IsQuit(const std::string& reply) { return UpperCase(reply) == "QUIT"; }

// Clears the screen and writes the heading on row 1.
void StartScreen(const Palette& palette, const std::string& heading, int colour) {
  SetWindow(1, 1, ScreenWidth, ScreenHeight);
  SetBackColour(palette.back);
  ClearWindow();
  SetTextColour(colour);
  WriteAt(1, 1, heading);
}

// Asks for one grid dimension until a reply is accepted; false when the user typed QUIT.
bool AskSize(const std::string& prompt, int max, int& size) {
  // An empty reply takes max, and a number outside MinGridSize to max brings the prompt back. On
  // QUIT size is left as it was.
  for (;;) {
    WriteLine(prompt);
    const std::string reply = ReadLine(ReplyLength);
    if (reply.empty()) {
      size = max;
      return true;
    }
    if (IsQuit(reply)) return false;
    int value = 0;
    if (ParseInteger(reply, value) && value >= MinGridSize && value <= max) {
      size = value;
      return true;
    }
  }
}

// The blank line separates this prompt from the across prompt. It belongs here because the caller
// joins both questions with &&, so neither the line nor the question appears after a QUIT to the
// first.
bool AskDownSize(int& height) {
  WriteLine();
  return AskSize(DownSizePrompt(), MaxGridHeight, height);
}

void WriteTitlePrompt() {
  MoveCursor(1, 4);
  WriteLine("Input the cross" + Noun + " title (max. " + std::to_string(MaxTitle) +
            " characters), type QUIT to abandon:");
}

// Title and grid size; false when the user abandoned.
bool AskTitleAndSize(Session& session, const std::string& heading) {
  Puzzle& puzzle = session.puzzle;
  WriteTitlePrompt();
  const LineReply reply = ReadLineUpTo(MaxTitle);
  const std::string& title = reply.text;
  puzzle.Title = title;
  if (IsQuit(title)) {
    puzzle.Title = "";
    return false;
  }
  if (TellChanges("Title", reply, MaxTitle)) {
    // The message box has covered part of the screen, so the heading, the prompt and the title as
    // stored are written again before the size questions follow below them.
    StartScreen(session.palette, heading, LightGreen);
    SetTextColour(session.palette.text);
    CursorOn();
    WriteTitlePrompt();
    WriteLine(puzzle.Title);
  }
  WriteLine();
  WriteLine("Input the grid size:");
  WriteLine("<RETURN> only for maximum size, type QUIT to abandon");
  WriteLine();
  int width = 0, height = 0;
  const bool sized = AskSize(AcrossSizePrompt(), MaxGridWidth, width) && AskDownSize(height);
  if (!sized) {
    puzzle.Title = "";
    return false;
  }
  // Both sizes are stored together, only once both are accepted; a QUIT at the second leaves the
  // puzzle's size untouched.
  puzzle.GridWidth = width;
  puzzle.GridHeight = height;
  return true;
}

// The entry list, in the window below the heading; returns how many were stored.
int AskEntries(Puzzle& puzzle, int textColour) {
  SetWindow(1, 4, 65, 25);
  WriteLine("Please enter your list of " + Noun + "s (<RETURN> to finish):");
  int n = 0;
  while (n < MaxEntries) {
    const std::string prompt = std::to_string(n + 1) + ": ";
    WriteText(prompt);
    const std::string entry = CleanText(ReadLine(ReplyLength));
    if (entry.empty()) break;
    if (const Status answer = CheckAnswer(entry); !answer.ok()) {
      // The message is indented by the prompt's length, four blanks for "12: ", to line up with
      // the typed reply. As n has not moved, the same number is asked for again.
      WriteRefusal(std::string(prompt.size(), ' ') + answer.message(), textColour);
      continue;
    }
    // Entries count from 1, so n is raised first: the first answer goes to Entries[1], and n is
    // then also the number stored.
    puzzle.Entries[++n].Text = entry;
  }
  return n;
}

}  // namespace

CommandId CreatePuzzle(Session& session) {
  const std::string heading = CentreText("Creating a New Cross" + Noun, 80);
  SetWindow(1, 1, ScreenWidth, ScreenHeight);
  ClearWindow();
  if (session.unsaved && AskYesNo(6, " Existing cross" + Noun + " will be lost! Do you want to continue?") == 'N')
    return session.menu.choice;
  ResetSession(session);
  Puzzle& puzzle = session.puzzle;
  StartScreen(session.palette, heading, LightGreen);
  SetTextColour(session.palette.text);
  CursorOn();
  if (!AskTitleAndSize(session, heading)) return session.menu.choice;
  StartScreen(session.palette, heading, session.palette.text);
  puzzle.EntryCount = AskEntries(puzzle, session.palette.text);
  CursorOff();
  SetWindow(1, 1, ScreenWidth, ScreenHeight);
  // A single entry skips the construction and goes on to its clue; without entries the menu goes
  // to LoadItem. A layout that does not fit decides the next item itself.
  if (puzzle.EntryCount >= 2) {
    const LaidOut laid = ConstructAndShow(session, Construction::Create);
    if (!laid.Fits()) return laid.next;
  }
  return puzzle.EntryCount >= 1 ? EnterCluesItem : LoadItem;
}

}  // namespace gw
