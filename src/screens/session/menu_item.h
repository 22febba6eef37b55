// The values the home menu opens on: its seven items, and the codes of the keys that run a
// command at once. Each command returns the one the menu goes on to.
#pragma once

namespace gw {

// Unscoped: the menu steps through its items by number, and a digit key is its item.
enum MenuItem : int {
  CreateItem = 1,
  EnterCluesItem,
  EditCluesItem,
  EditEntriesItem,
  LoadItem,
  RefitItem,
  PrintItem,
  SaveCode = 100,
  ShowCode,
  FilesCode,
  AutoFitCode,
  HelpCode,
  FitAllCode,
};

}  // namespace gw
