#include "screens/editing/edit_entries.h"

#include <algorithm>

#include "base/puzzle/puzzle_state.h"
#include "base/toolkit/utilities.h"
#include "screens/console/boxes.h"
#include "screens/console/console.h"
#include "screens/construction/command_guard.h"
#include "screens/construction/construction.h"
#include "screens/construction/menu_item.h"
#include "screens/editing/edit_screen.h"
#include "screens/editing/entry_list.h"

namespace gw {
namespace {

constexpr ScreenBox InputBox{22, 12, 59, 14};
constexpr std::size_t ReplyLength = 80;
constexpr std::size_t LabelLength = 15;

void DrawFixedPart() {
  SetWindow(1, 1, ScreenWidth, ScreenHeight);
  SetBackColour(Puzzle.BackColour);
  ClearWindow();
  const std::string& noun = Noun;
  WriteCentredLine(2, LightGreen, "Editing the " + noun + "s for: " + Puzzle.Title.str());
  // The hint speaks of blue, which a monochrome screen does not show.
  if (Puzzle.ScreenMode == 2) WriteCentredLine(22, LightCyan, "The blue " + noun + "s are currently not used");
  SetTextColour(LightCyan);
  WriteLineAt(18, 23, "       Type \"G\" to change the grid size");
}

void DrawGridSizeLine() {
  SetWindow(18, 24, 60, 25);
  SetTextColour(LightCyan);
  SetBackColour(Puzzle.BackColour);
  ClearToLineEnd();
  WriteText("              Grid size: ");
  WriteText(Puzzle.GridWidth);
  WriteText(" by ");
  WriteText(Puzzle.GridHeight);
  WriteLine();
}

// Reads in the input box until the reply cleans to digits (or to nothing, which deletes).
std::string ReadEntryText(int k) {
  OpenInputBox(InputBox);
  for (;;) {
    SetTextColour(LightGreen);
    WriteLine(" " + (k > Puzzle.EntryCount ? NewEntryLabel() : Puzzle.Entries[k].Text.str()));
    SetTextColour(Puzzle.TextColour);
    WriteText(' ');
    const std::string text = CleanText(ReadLine(ReplyLength));
    if (text != " ") return text;
  }
}

void EditEntry(int k) {
  const bool spare = k > Puzzle.EntryCount;
  const std::string& noun = Noun;
  WritePrompt(20, 10, spare ? " Type in new " + noun + std::string(24, ' ') : "Type in new " + noun + ",<RETURN> only to delete:",
              LightGreen, Black);
  Puzzle.Entries[k].Text = ReadEntryText(k);
  const bool empty = Puzzle.Entries[k].Text.empty();
  if (spare) {
    if (!empty) ++Puzzle.EntryCount;
    ClearSpareSlot();
  } else if (empty) {
    DeleteEntry(k);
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

void ChangeGridSize() {
  OpenInputBox(InputBox);
  WriteLine("Input the grid size:");
  Puzzle.GridWidth = ReadGridSize(AcrossSizePrompt(), MaxGridWidth);
  WriteLine();
  Puzzle.GridHeight = ReadGridSize(DownSizePrompt(), MaxGridHeight);
}

}  // namespace

std::string NewEntryLabel() { return ("New " + Noun + "..").substr(0, LabelLength); }

void DeleteEntry(int k) {
  const int last = Puzzle.EntryCount;
  for (int i = k; i < last; ++i) {
    Entry& to = Puzzle.Entries[i];
    const Entry& from = Puzzle.Entries[i + 1];
    to.Text = from.Text;
    to.Clue = from.Clue;
    to.Dir = from.Dir;
  }
  --Puzzle.EntryCount;
  if (last < MaxEntries) {
    Entry& oldSpare = Puzzle.Entries[last + 1];
    oldSpare.Text = "";
    oldSpare.Clue = "";
    oldSpare.Dir = 'N';
  }
  ClearSpareSlot();
}

void EditEntries() {
  if (RefusedWithoutEntries()) return;
  ClearSpareSlot();
  bool changed = false;
  DrawFixedPart();
  for (;;) {
    DrawGridSizeLine();
    DrawEntryList(NewEntryLabel());
    WritePrompt(20, 10, " Enter number, 0 to finish:                ", Yellow, Magenta);
    CursorOn();
    const int highest = std::min(Puzzle.EntryCount + 1, MaxEntries);
    const ListChoice choice = ReadListChoice(InputBox, ReplyLength, 'G', highest);
    if (!choice.letter && choice.number == 0) break;
    changed = true;
    Puzzle.Unsaved = true;
    if (choice.letter) {
      ChangeGridSize();
    } else {
      EditEntry(choice.number);
    }
  }
  SetTextColour(Puzzle.TextColour);
  SetBackColour(Puzzle.BackColour);
  SetWindow(1, 1, ScreenWidth, ScreenHeight);
  ClearWindow();
  if (changed && !ConstructAndShow(Construction::EditedEntries)) return;
  Puzzle.MenuChoice = EditCluesItem;
}

}  // namespace gw
