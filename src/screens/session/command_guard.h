// How a command ends when the puzzle cannot take it: its message, and the menu item that
// fixes the cause, for the command to return. Shared by every command that needs entries.
#pragma once

#include <optional>
#include <string>

#include "base/puzzle/puzzle.h"
#include "screens/session/menu_item.h"

namespace gw {

// Shows message; returns item, where the menu goes on.
MenuItem RefuseCommand(const std::string& message, MenuItem item);
// Create, after message, when the puzzle has no entries; nothing when it has some.
std::optional<MenuItem> RefusedWithoutEntries(const Puzzle& puzzle, const std::string& message = NoEntriesMessage());
// Edit entries, after message, when it has only one.
std::optional<MenuItem> RefusedWithOneEntry(const Puzzle& puzzle, const std::string& message);

}  // namespace gw
