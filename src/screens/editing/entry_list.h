// The two-column list of numbered entries that the clue and entry editors share,
// and the spare slot: the record after the last entry, shown as one more line.
#pragma once

#include <string>

#include "base/puzzle/puzzle.h"

namespace gw {

// How an entry without a clue stands out where the list marks them: in place of the blank
// before its number.
inline constexpr char NoClueMark = '*';

// Entries 1 to EntryCount and the spare slot, shown as spareLabel, in two magenta side
// columns; placed entries yellow, the others light cyan; with markNoClue, the entries without
// a clue marked. Leaves the full screen active.
void DrawEntryList(const Puzzle& puzzle, const std::string& spareLabel, bool markNoClue = false);

// With 40 entries there is no spare slot, and ClearSpareSlot does nothing.
bool HasSpareSlot(const Puzzle& puzzle);
void ClearSpareSlot(Puzzle& puzzle);

}  // namespace gw
