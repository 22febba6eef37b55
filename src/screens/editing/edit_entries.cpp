/*
 * Lets the user replace, delete and add entries or change the grid size, and constructs the layout
 * again if anything was chosen for change. The records 1 to EntryCount are kept without gaps, and
 * the one after them, if there is room, is the spare slot through which a new entry comes in. Each
 * round of the loop draws the size and the list afresh, because a deletion renumbers the entries
 * behind it. Nothing is constructed until the user ends the list with 0.
 */
#include "screens/editing/edit_entries.h"

#include <algorithm>
#include <optional>

#include "base/puzzle/puzzle.h"
#include "base/toolkit/utilities.h"
#include "screens/console/boxes.h"
#include "screens/console/console.h"
#include "screens/construction/construction.h"
#include "screens/editing/edit_screen.h"
#include "screens/editing/entry_list.h"
#include "screens/session/command_guard.h"

namespace gw {
namespace {

constexpr ScreenBox InputBox{22, 12, 59, 14};
constexpr std::size_t ReplyLength = 80;
constexpr std::size_t LabelLength = 15;

void DrawFixedPart(const Session& session) {
  SetWindow(1, 1, ScreenWidth, ScreenHeight);
  SetBackColour(session.palette.back);
  ClearWindow();
  const std::string& noun = Noun;
  WriteCentredLine(2, LightGreen, "Editing the " + noun + "s for: " + session.puzzle.Title.str());
  // The hint speaks of blue, which a monochrome screen does not show.
  if (session.puzzle.ScreenMode == ColourScreen)
    WriteCentredLine(22, LightCyan, "The blue " + noun + "s are currently not used");
  SetTextColour(LightCyan);
  WriteLineAt(18, 23, "       Type \"G\" to change the grid size");
}

// The window includes row 25 so that the closing WriteLine has a row to move to instead of
// scrolling the size away. Clearing the line first removes what is left of a longer size, as when
// "10 by 12" becomes "9 by 9".
void DrawGridSizeLine(const Session& session) {
  SetWindow(18, 24, 60, 25);
  SetTextColour(LightCyan);
  SetBackColour(session.palette.back);
  ClearToLineEnd();
  WriteText("              Grid size: ");
  WriteText(session.puzzle.GridWidth);
  WriteText(" by ");
  WriteText(session.puzzle.GridHeight);
  WriteLine();
}

// Reads in the input box until the reply cleans to digits (or to nothing, which deletes).
std::string ReadEntryText(const Session& session, int k) {
  const Puzzle& puzzle = session.puzzle;
  OpenInputBox(InputBox);
  for (;;) {
    SetTextColour(LightGreen);
    WriteLine(" " + (k > puzzle.EntryCount ? NewEntryLabel() : puzzle.Entries[k].Text.str()));
    SetTextColour(session.palette.text);
    WriteText(' ');
    const std::string text = CleanText(ReadLine(ReplyLength));
    // An empty text skips CheckAnswer and is accepted, since it means delete for an existing entry
    // and no addition for the spare slot.
    const Status answer = text.empty() ? Status{} : CheckAnswer(text);
    if (answer.ok()) return text;
    WriteRefusal(" " + answer.message(), LightGreen);
  }
}

void EditEntry(Session& session, int k) {
  Puzzle& puzzle = session.puzzle;
  // Settled before EntryCount can change. With 5 entries, k = 6 is the spare slot: a typed answer
  // raises the count to 6 and slot 7 is cleared as the new spare, while an empty reply leaves the
  // count at 5 and clears slot 6.
  const bool spare = k > puzzle.EntryCount;
  const std::string& noun = Noun;
  WritePrompt(
      20, 10,
      spare ? " Type in new " + noun + std::string(24, ' ') : "Type in new " + noun + ",<RETURN> only to delete:",
      LightGreen, Black);
  puzzle.Entries[k].Text = ReadEntryText(session, k);
  const bool empty = puzzle.Entries[k].Text.empty();
  if (spare) {
    if (!empty) ++puzzle.EntryCount;
    ClearSpareSlot(puzzle);
  } else if (empty) {
    DeleteEntry(puzzle, k);
  }
}

// No default and no way out: only a size in range ends the prompt.
int ReadGridSize(const std::string& prompt, int largest) {
  for (;;) {
    WriteLine(prompt);
    int size = 0;
    if (ParseInteger(ReadLine(ReplyLength), size) && size >= MinGridSize && size <= largest) return size;
  }
}

void ChangeGridSize(Puzzle& puzzle) {
  OpenInputBox(InputBox);
  WriteLine("Input the grid size:");
  puzzle.GridWidth = ReadGridSize(AcrossSizePrompt(), MaxGridWidth);
  WriteLine();
  puzzle.GridHeight = ReadGridSize(DownSizePrompt(), MaxGridHeight);
}

// The list and its prompt until 0 ends it; true when anything was changed.
bool EditUntilDone(Session& session) {
  bool changed = false;
  DrawFixedPart(session);
  for (;;) {
    DrawGridSizeLine(session);
    DrawEntryList(session.puzzle, NewEntryLabel());
    WritePrompt(20, 10, " Enter number, 0 to finish:                ", Yellow, Magenta);
    CursorOn();
    // One more than the count admits the spare slot; when the list is full there is none, and the
    // limit stays at MaxEntries.
    const int highest = std::min(session.puzzle.EntryCount + 1, MaxEntries);
    const ListChoice choice = ReadListChoice(InputBox, ReplyLength, 'G', highest);
    if (!choice.letter && choice.number == 0) return changed;
    // Choosing a number or G counts as a change, even if the same value is then typed again.
    changed = true;
    session.unsaved = true;
    if (choice.letter) {
      ChangeGridSize(session.puzzle);
    } else {
      EditEntry(session, choice.number);
    }
  }
}

}  // namespace

std::string NewEntryLabel() { return ("New " + Noun + "..").substr(0, LabelLength); }

// Moves each later entry down one slot, front to back so that none is overwritten before it is
// copied. Deleting 2 of 4 copies 3 to 2 and 4 to 3; the count becomes 3, slot 4 is the new spare
// and slot 5, the spare until now, is emptied.
void DeleteEntry(Puzzle& puzzle, int k) {
  const int last = puzzle.EntryCount;
  for (int i = k; i < last; ++i) {
    Entry& to = puzzle.Entries[i];
    const Entry& from = puzzle.Entries[i + 1];
    to.Text = from.Text;
    to.Clue = from.Clue;
    to.Dir = from.Dir;
  }
  --puzzle.EntryCount;
  // A full list had no spare, and last + 1 would lie beyond MaxEntries.
  if (last < MaxEntries) {
    Entry& oldSpare = puzzle.Entries[last + 1];
    oldSpare.Text = "";
    oldSpare.Clue = "";
    oldSpare.Dir = 'N';
  }
  // Must follow the lowering of EntryCount, by which the spare slot is found.
  ClearSpareSlot(puzzle);
}

CommandId EditEntries(Session& session) {
  if (const std::optional<MenuItem> refused = RefusedWithoutEntries(session.puzzle)) return *refused;
  ClearSpareSlot(session.puzzle);
  const bool changed = EditUntilDone(session);
  SetTextColour(session.palette.text);
  SetBackColour(session.palette.back);
  SetWindow(1, 1, ScreenWidth, ScreenHeight);
  ClearWindow();
  // Without a change the existing layout stands and is not constructed again.
  if (changed) {
    const LaidOut laid = ConstructAndShow(session, Construction::EditedEntries);
    if (!laid.Fits()) return laid.next;
  }
  return EditCluesItem;
}

}  // namespace gw
