/*
 * Draws the entries as two magenta columns at the screen's edges, coloured by whether each is
 * placed, with the spare slot as the last line while there is one. The same rule, that the record
 * after EntryCount is spare unless the list is full, governs both the drawing and the clearing of
 * that slot.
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

struct ListLook {
  // Refers to the caller's string, so a ListLook must not outlive the drawing call.
  const std::string& spareLabel;
  bool markNoClue;
};

void WriteListLine(const Puzzle& puzzle, int i, const ListLook& look) {
  const bool spare = i > puzzle.EntryCount;
  // The spare slot has no clue either but is not marked.
  const bool marked = look.markNoClue && !spare && puzzle.Entries[i].Clue.empty();
  SetTextColour(Placed(puzzle, i) ? Yellow : LightCyan);
  WriteLine((marked ? NoClueMark : ' ') + std::to_string(i) + ": " +
            (spare ? look.spareLabel : puzzle.Entries[i].Text.str()));
}

void DrawListColumn(const Puzzle& puzzle, int left, int right, int first, int last, const ListLook& look) {
  SetWindow(left, ListTop, right, ScreenHeight);
  ClearWindow();
  for (int i = first; i <= last; ++i) WriteListLine(puzzle, i, look);
}

}  // namespace

void DrawEntryList(const Puzzle& puzzle, const std::string& spareLabel, bool markNoClue) {
  // With 7 entries the left column has 1 to 4 and the right 5 to 8, where 8 is the spare slot. A
  // full list stops at MaxEntries instead.
  const int leftCount = puzzle.EntryCount / 2 + 1;
  const ListLook look{spareLabel, markNoClue};
  SetBackColour(Magenta);
  DrawListColumn(puzzle, 1, 17, 1, leftCount, look);
  DrawListColumn(puzzle, 65, 80, leftCount + 1, std::min(puzzle.EntryCount + 1, MaxEntries), look);
  // The full screen is active again, but the background stays magenta, so callers set their own
  // before writing.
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
