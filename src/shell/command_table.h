// The home screen's commands, a row each. The menu, the status bar, the dispatch, the
// function keys and the keys of --help are all drawn from these rows: a new command is a
// new row and the function it runs.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "screens/session/session.h"

namespace gw {

struct HomeCommand {
  CommandId code;         // a menu item, or the command of a key
  unsigned char key;      // the extended code of its function key; 0 for a menu item
  const char* keyName;    // "F2"; nullptr for a menu item, chosen by its digit
  const char* label;      // its menu text, or its status-bar label; '#' stands for the noun
  bool onStatusBar;       // a key the status bar shows
  const char* helpWords;  // what --help says the key does; nullptr for a menu item
  // The loop's own check: after its message, the item the menu goes to; nullptr for none.
  std::optional<MenuItem> (*refused)(const Puzzle& puzzle);
  CommandId (*run)(Session& session);  // returns where the menu goes on
};

// Menu items first, in their order; then the keys, in the status bar's order.
std::span<const HomeCommand> HomeCommands();
// The row of code; nullptr when no command has it.
const HomeCommand* CommandOf(CommandId code);
int ItemCount();
// The menu's items, in their order.
std::vector<MenuItem> MenuItems();
// The key as the user reads it: "F2", or the digit of a menu item.
std::string KeyNameOf(const HomeCommand& command);
// The label with the noun put in.
std::string LabelOf(const HomeCommand& command);

// Esc is no command: the loop asks whether to quit. The status bar shows it first.
constexpr const char* QuitKeyName = "Esc";
constexpr const char* QuitLabel = "Exit";
constexpr const char* QuitHelpWords = "quit";

}  // namespace gw
