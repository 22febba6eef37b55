#include "screens/editing/entry_list.h"

#include <algorithm>

#include "base/puzzle/puzzle_state.h"
#include "screens/console/boxes.h"
#include "screens/console/console.h"

namespace gw {
namespace {

constexpr int ListTop = 4;

// The spare slot shows as unplaced whatever it holds.
bool Placed(int i) { return i <= Puzzle.EntryCount && Puzzle.Entries[i].Placed(); }

void WriteListLine(int i, const std::string& spareLabel) {
  SetTextColour(Placed(i) ? Yellow : LightCyan);
  WriteLine(" " + std::to_string(i) + ": " + (i > Puzzle.EntryCount ? spareLabel : Puzzle.Entries[i].Text.str()));
}

void DrawListColumn(int left, int right, int first, int last, const std::string& spareLabel) {
  SetWindow(left, ListTop, right, ScreenHeight);
  ClearWindow();
  for (int i = first; i <= last; ++i) WriteListLine(i, spareLabel);
}

}  // namespace

void DrawEntryList(const std::string& spareLabel) {
  const int leftCount = Puzzle.EntryCount / 2 + 1;
  SetBackColour(Magenta);
  DrawListColumn(1, 17, 1, leftCount, spareLabel);
  DrawListColumn(65, 80, leftCount + 1, std::min(Puzzle.EntryCount + 1, MaxEntries), spareLabel);
  SetWindow(1, 1, ScreenWidth, ScreenHeight);
}

bool HasSpareSlot() { return Puzzle.EntryCount < MaxEntries; }

void ClearSpareSlot() {
  if (!HasSpareSlot()) return;
  Entry& spare = Puzzle.Entries[Puzzle.EntryCount + 1];
  // Nothing of an entry may linger here: the slot can become the next entry.
  spare.Text = "";
  spare.Clue = "";
  spare.Dir = 'N';
}

}  // namespace gw
