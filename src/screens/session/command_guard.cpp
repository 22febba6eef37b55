/*
 * Turns a command down with a message box and gives the menu item to go on from; an empty optional
 * lets the command run.
 */
#include "screens/session/command_guard.h"

#include "screens/console/boxes.h"

namespace gw {

MenuItem RefuseCommand(const std::string& message, MenuItem item) {
  MessageBox(message);
  return item;
}

std::optional<MenuItem> RefusedWithoutEntries(const Puzzle& puzzle, const std::string& message) {
  if (puzzle.EntryCount > 0) return std::nullopt;
  return RefuseCommand(message, CreateItem);
}

std::optional<MenuItem> RefusedWithOneEntry(const Puzzle& puzzle, const std::string& message) {
  // No entries pass here as well, so RefusedWithoutEntries must come first.
  if (puzzle.EntryCount != 1) return std::nullopt;
  return RefuseCommand(message, EditEntriesItem);
}

}  // namespace gw
