/*
 * Draws the numbered list at both sides of the screen and keeps the spare slot, the record at
 * EntryCount + 1, blank. Both work from EntryCount, so code that adds or removes an entry must
 * change the count before it calls ClearSpareSlot.
 */
#include "screens/editing/entry_list.h"

#include <algorithm>

#include "base/puzzle/puzzle.h"
#include "screens/console/boxes.h"
#include "screens/console/console.h"

namespace gw {
namespace {

constexpr int ListTop = 4;

// The spare slot shows as unplaced whatever it holds.
bool Placed(const Puzzle& puzzle, int i) { return i <= puzzle.EntryCount && puzzle.Entries[i].Placed(); }

void WriteListLine(const Puzzle& puzzle, int i, const std::string& spareLabel) {
  SetTextColour(Placed(puzzle, i) ? Yellow : LightCyan);
  WriteLine(" " + std::to_string(i) + ": " + (i > puzzle.EntryCount ? spareLabel : puzzle.Entries[i].Text.str()));
}

void DrawListColumn(const Puzzle& puzzle, int left, int right, int first, int last,
                    const std::string& spareLabel) {
  SetWindow(left, ListTop, right, ScreenHeight);
  ClearWindow();
  for (int i = first; i <= last; ++i) WriteListLine(puzzle, i, spareLabel);
}

}  // namespace

void DrawEntryList(const Puzzle& puzzle, const std::string& spareLabel) {
  // With 12 entries the left column shows 1 to 7 and the right 8 to 13, the last being the spare
  // slot. With 40 they show 1 to 21 and 22 to 40.
  const int leftCount = puzzle.EntryCount / 2 + 1;
  SetBackColour(Magenta);
  DrawListColumn(puzzle, 1, 17, 1, leftCount, spareLabel);
  DrawListColumn(puzzle, 65, 80, leftCount + 1, std::min(puzzle.EntryCount + 1, MaxEntries), spareLabel);
  SetWindow(1, 1, ScreenWidth, ScreenHeight);
}

bool HasSpareSlot(const Puzzle& puzzle) { return puzzle.EntryCount < MaxEntries; }

void ClearSpareSlot(Puzzle& puzzle) {
  if (!HasSpareSlot(puzzle)) return;
  Entry& spare = puzzle.Entries[puzzle.EntryCount + 1];
  // Nothing of an entry may linger here: the slot can become the next entry.
  spare.Text = "";
  spare.Clue = "";
  spare.Dir = 'N';
}

}  // namespace gw
