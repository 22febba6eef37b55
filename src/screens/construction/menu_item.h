// The values the home menu opens on: its seven items, and the codes of the keys that run a
// command at once. Commands lead the user on by leaving one of them in MenuChoice.
#pragma once

namespace gw {

// Unscoped, so MenuChoice, an int, takes them as they are.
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
