// The home menu's values: its seven items, the commands of its function keys, the row of the
// command table either one names (which is also where the menu goes on after a command), and
// the menu's reading of a key press.
#pragma once

#include <iosfwd>
#include <optional>

namespace gw {

// The numbers are the digits that choose them.
enum class MenuItem { CreateItem = 1, EnterCluesItem, EditCluesItem, EditEntriesItem, LoadItem, RefitItem, PrintItem };
using enum MenuItem;

// The numbers are the menu's codes for them: Up and Down on a command's code count on from it,
// and a key whose number is a code chooses its command. KeyCommandsEnd, one past the last code,
// is no command: it keeps the codes' range in one place, so a new command goes above it.
enum class KeyCommand { SaveCode = 100, ShowCode, FilesCode, AutoFitCode, HelpCode, FitAllCode, KeyCommandsEnd };
using enum KeyCommand;

// The digit that chooses the item, and its place in the menu.
constexpr int ItemNumber(MenuItem item) { return static_cast<int>(item); }

// A row of the home command table: a menu item or a key's command.
class CommandId {
 public:
  constexpr CommandId(MenuItem item) : code_(static_cast<int>(item)) {}
  constexpr CommandId(KeyCommand command) : code_(static_cast<int>(command)) {}
  constexpr bool IsItem() const { return code_ <= ItemNumber(PrintItem); }
  // Only when IsItem().
  constexpr MenuItem Item() const { return static_cast<MenuItem>(code_); }
  // The item's digit or the command's code.
  constexpr int Code() const { return code_; }
  constexpr bool operator==(const CommandId&) const = default;

 private:
  int code_;
};

// The menu's choice after a key: an item, a key's command, or a key that is neither (Esc
// among them), which runs nothing and leaves the highlight on the last item.
class MenuChoice {
 public:
  constexpr MenuChoice(CommandId id) : code_(id.Code()) {}
  // The choice of the menu's number: an item's digit or a command's code; any other, such as
  // a key's code less '0' for a key that is neither, is neither.
  static MenuChoice OfNumber(int number);
  bool IsItem() const;
  // Only when IsItem().
  MenuItem Item() const;
  bool IsKeyCommand() const;
  // The row the choice runs; nothing for a key that is neither.
  std::optional<CommandId> Command() const;
  bool IsEsc() const;
  bool operator==(const MenuChoice&) const = default;

 private:
  explicit constexpr MenuChoice(int number) : code_(number) {}
  int code_;
};

// For test messages: the item's digit or the command's code.
std::ostream& operator<<(std::ostream& out, CommandId id);

}  // namespace gw
