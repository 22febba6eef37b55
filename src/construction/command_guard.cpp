/*
 * Turns a menu command away with a message and points MenuChoice at item 1 when there are no
 * entries, or item 4 when there is exactly one.
 */
#include "construction/command_guard.h"

#include "toolkit/boxes.h"

namespace gw {
namespace {

constexpr int CreateItem = 1;
constexpr int EditEntriesItem = 4;

}  // namespace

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
  // An empty puzzle passes this test; RefusedWithoutEntries covers it.
  if (Puzzle.EntryCount != 1) return false;
  RefuseCommand(message, EditEntriesItem);
  return true;
}

}  // namespace gw
