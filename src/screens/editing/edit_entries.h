// Replace, delete and add entries, change the grid size, and construct again.
#pragma once

#include <string>

#include "screens/session/session.h"

namespace gw {

CommandId EditEntries(Session& session);

// The label shown for the spare slot while entries are edited: "New number..".
std::string NewEntryLabel();
// Removes entry k (1 to EntryCount) and closes the gap; the record freed becomes the spare slot.
void DeleteEntry(Puzzle& puzzle, int k);

}  // namespace gw
