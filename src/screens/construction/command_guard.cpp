/*
 * Checks the entry count and, on refusal, shows the message before setting the menu choice.
 */
#include "screens/construction/command_guard.h"

#include "screens/construction/menu_item.h"
#include "screens/console/boxes.h"

namespace gw {

void RefuseCommand(const std::string& message, int menuItem) {
  MessageBox(message);
  Puzzle.MenuChoice = menuItem;
}

bool RefusedWithoutEntries(const std::string& message) {
  if (Puzzle.EntryCount > 0) return false;
  RefuseCommand(message, CreateItem);
  return true;
}

bool RefusedWithOneEntry(const std::string& message) {
  // An empty puzzle passes this test, so RefusedWithoutEntries has to catch that case.
  if (Puzzle.EntryCount != 1) return false;
  RefuseCommand(message, EditEntriesItem);
  return true;
}

}  // namespace gw
