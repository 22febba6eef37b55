#include "screens/editing/entry_list.h"

#include <algorithm>

#include "base/puzzle/puzzle_state.h"
#include "screens/console/boxes.h"
#include "screens/console/console.h"

namespace gw {
namespace {

constexpr int ListTop = 4;

// The spare slot shows as unplaced whatever it holds.
bool Placed(const PuzzleState& puzzle, int i) { return i <= puzzle.EntryCount && puzzle.Entries[i].Placed(); }

void WriteListLine(const PuzzleState& puzzle, int i, const std::string& spareLabel) {
  SetTextColour(Placed(puzzle, i) ? Yellow : LightCyan);
  WriteLine(" " + std::to_string(i) + ": " + (i > puzzle.EntryCount ? spareLabel : puzzle.Entries[i].Text.str()));
}

void DrawListColumn(const PuzzleState& puzzle, int left, int right, int first, int last,
                    const std::string& spareLabel) {
  SetWindow(left, ListTop, right, ScreenHeight);
  ClearWindow();
  for (int i = first; i <= last; ++i) WriteListLine(puzzle, i, spareLabel);
}

}  // namespace

void DrawEntryList(const PuzzleState& puzzle, const std::string& spareLabel) {
  const int leftCount = puzzle.EntryCount / 2 + 1;
  SetBackColour(Magenta);
  DrawListColumn(puzzle, 1, 17, 1, leftCount, spareLabel);
  DrawListColumn(puzzle, 65, 80, leftCount + 1, std::min(puzzle.EntryCount + 1, MaxEntries), spareLabel);
  SetWindow(1, 1, ScreenWidth, ScreenHeight);
}

bool HasSpareSlot(const PuzzleState& puzzle) { return puzzle.EntryCount < MaxEntries; }

void ClearSpareSlot(PuzzleState& puzzle) {
  if (!HasSpareSlot(puzzle)) return;
  Entry& spare = puzzle.Entries[puzzle.EntryCount + 1];
  // Nothing of an entry may linger here: the slot can become the next entry.
  spare.Text = "";
  spare.Clue = "";
  spare.Dir = 'N';
}

}  // namespace gw
