/*
 * Holds the home commands as one constant table, with the small functions its rows point to and
 * the lookups that read it. A row's check runs before its command and can send the menu elsewhere;
 * the command then returns the row where the menu goes on. The wrappers here fit screen functions
 * to that one signature and settle where the menu goes when the screen itself does not say.
 */
#include "shell/command_table.h"

#include "screens/console/console.h"
#include "screens/console/keys.h"
#include "screens/construction/construction.h"
#include "screens/construction/display.h"
#include "screens/editing/create.h"
#include "screens/editing/edit_clues.h"
#include "screens/editing/edit_entries.h"
#include "screens/editing/enter_clues.h"
#include "screens/files/load_save.h"
#include "screens/files/system_shell.h"
#include "screens/printing/print_puzzle.h"
#include "screens/session/command_guard.h"
#include "shell/start_help.h"

namespace gw {
namespace {

// The loop's own checks, before the commands that need entries.
std::optional<MenuItem> WithoutEntries(const Puzzle& puzzle) { return RefusedWithoutEntries(puzzle); }

// No entries lead to Create, one entry to Edit entries, and two or more let the command run. The
// empty check has to come first, because the check for one entry lets an empty puzzle through.
std::optional<MenuItem> WithFewerThanTwo(const Puzzle& puzzle) {
  if (const std::optional<MenuItem> refused = RefusedWithoutEntries(puzzle)) return refused;
  return RefusedWithOneEntry(puzzle, " Only one " + Noun + " has been entered! ");
}

std::optional<MenuItem> WithFewerThanTwoWords(const Puzzle& puzzle) {
  if (const std::optional<MenuItem> refused = RefusedWithoutEntries(puzzle)) return refused;
  return RefusedWithOneEntry(puzzle, " Only one word entered so far! ");
}

// Each Return on item 6 fits again from the next start entry, with the next start row.
CommandId Refit(Session& session) {
  SetWindow(1, 1, ScreenWidth, ScreenHeight);
  ClearWindow();
  RefitRotation& refit = session.refit;
  // The remainder is taken before adding 1, so start stays within 1 to EntryCount even if entries
  // were removed since: with 5 entries, 0 gives 1, 5 gives 1 and 9 gives 5. The row's check has
  // already refused an empty puzzle, which would make this a division by zero.
  refit.start = (refit.start % session.puzzle.EntryCount) + 1;
  // Stays within 1 to 3 but steps by two: from 0 it runs 2, 1, 3, then 2 again.
  refit.pass = ((refit.pass + 1) % 3) + 1;
  return ConstructAndShow(session, Construction::Refit, refit.start, refit.pass).next;
}

CommandId Help(Session& session) {
  HelpScreen(session.palette);
  // The menu's choice is Help's own code by now, so the last item is returned to put the highlight
  // back on the menu.
  return session.menu.last;
}

// Save leads on to Print, unless it found nothing to save.
CommandId Save(Session& session) {
  const CommandId next = SavePuzzle(session);
  // CreateItem is SavePuzzle's sign that nothing was saved; any other result is replaced by Print.
  return next == CreateItem ? next : PrintItem;
}

// When ShowPuzzle names no place to go on, the menu goes to Edit entries.
CommandId Show(Session& session) { return ShowPuzzle(session).value_or(EditEntriesItem); }

CommandId Files(Session& session) {
  SystemShell(session.palette);
  return LoadItem;
}

// Unlike Refit, this passes no start entry or row and does not advance the rotation.
CommandId AutoFit(Session& session) { return ConstructAndShow(session, Construction::AutoFit).next; }

CommandId FitAll(Session& session) { return ConstructAndShow(session, Construction::FitAll).next; }

// clang-format off
constexpr HomeCommand Commands[] = {
    {CreateItem, 0, nullptr, "Create new cross#", false, nullptr, nullptr, CreatePuzzle},
    {EnterCluesItem, 0, nullptr, "Enter clues", false, nullptr, nullptr, EnterClues},
    {EditCluesItem, 0, nullptr, "Edit clues and title", false, nullptr, nullptr, EditCluesAndTitle},
    {EditEntriesItem, 0, nullptr, "Edit #s and grid size", false, nullptr, nullptr, EditEntries},
    {LoadItem, 0, nullptr, "Load existing cross#", false, nullptr, nullptr, LoadPuzzle},
    {RefitItem, 0, nullptr, "Refit #s", false, nullptr, WithFewerThanTwo, Refit},
    {PrintItem, 0, nullptr, "PRINT cross#", false, nullptr, nullptr, PrintPuzzle},
    {HelpCode, KeyF1, "F1", "Help", true, "help", nullptr, Help},
    {SaveCode, KeyF2, "F2", "Save", true, "save", nullptr, Save},
    {ShowCode, KeyF4, "F4", "Show", true, "show", WithFewerThanTwoWords, Show},
    {FilesCode, KeyF6, "F6", "Files", true, "files (a command, or Return alone for a shell)", nullptr, Files},
    {AutoFitCode, KeyF8, "F8", "Auto Fit", true, "fit again", WithoutEntries, AutoFit},
    {FitAllCode, KeyF9, "F9", "Fit all", false, "fit all", WithFewerThanTwo, FitAll},
};
// clang-format on

}  // namespace

std::span<const HomeCommand> HomeCommands() { return Commands; }

// The first match wins, so a code must stand in one row only. The pointer leads into the constant
// table and stays valid while the program runs.
const HomeCommand* CommandOf(CommandId code) {
  for (const HomeCommand& command : Commands)
    if (command.code == code) return &command;
  return nullptr;
}

int ItemCount() {
  int count = 0;
  // Counts rows without a key name, while MenuItems goes by the code. A new item's row must
  // satisfy both, or the menu's frame and its lines would differ in number.
  for (const HomeCommand& command : Commands)
    if (command.keyName == nullptr) ++count;
  return count;
}

std::vector<MenuItem> MenuItems() {
  std::vector<MenuItem> items;
  for (const HomeCommand& command : Commands)
    if (command.code.IsItem()) items.push_back(command.code.Item());
  return items;
}

std::string KeyNameOf(const HomeCommand& command) {
  return command.keyName != nullptr ? command.keyName : std::to_string(command.code.Code());
}

std::string LabelOf(const HomeCommand& command) {
  std::string label;
  // Each '#' is replaced wherever it stands, so "Edit #s and grid size" gets the noun with the s
  // after it.
  for (const char* c = command.label; *c != '\0'; ++c) label += *c == '#' ? Noun : std::string(1, *c);
  return label;
}

}  // namespace gw
