// The two-column list of numbered entries that the clue and entry editors share,
// and the spare slot: the record after the last entry, shown as one more line.
#pragma once

#include <string>

namespace gw {

// Entries 1 to EntryCount and the spare slot, in two magenta side columns; placed
// entries yellow, the others light cyan. Leaves the full screen active.
void DrawEntryList();

// With 40 entries there is no spare slot, and these do nothing.
bool HasSpareSlot();
void LabelSpareSlot(const std::string& label);
void EmptySpareSlot();

}  // namespace gw
