// How a command ends when the puzzle cannot take it: its message, and the menu led to the
// item that fixes the cause. Shared by every command that needs entries.
#pragma once

#include <string>

#include "base/puzzle/puzzle_state.h"

namespace gw {

void RefuseCommand(const std::string& message, int menuItem);
// True, after message and leading the menu back to Create, when the puzzle has no entries.
bool RefusedWithoutEntries(const std::string& message = NoEntriesMessage());
// True, after message and leading the menu to Edit entries, when it has only one.
bool RefusedWithOneEntry(const std::string& message);

}  // namespace gw
