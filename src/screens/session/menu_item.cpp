/*
 * Sorts a menu number into item, key command or neither by range alone, so both enums must stay
 * without gaps.
 */
#include "screens/session/menu_item.h"

#include <ostream>

#include "screens/console/keys.h"

namespace gw {

MenuChoice MenuChoice::OfNumber(int number) { return MenuChoice(number); }

bool MenuChoice::IsItem() const { return code_ >= ItemNumber(CreateItem) && code_ <= ItemNumber(PrintItem); }

MenuItem MenuChoice::Item() const { return static_cast<MenuItem>(code_); }

bool MenuChoice::IsKeyCommand() const {
  // The end is excluded: 100 to 105 are commands, 106 is not.
  return code_ >= CommandId(SaveCode).Code() && code_ < CommandId(KeyCommandsEnd).Code();
}

std::optional<CommandId> MenuChoice::Command() const {
  if (IsItem()) return Item();
  if (IsKeyCommand()) return static_cast<KeyCommand>(code_);
  return std::nullopt;
}

// Key codes reach OfNumber less '0', so Esc is compared in that form.
bool MenuChoice::IsEsc() const { return code_ == KeyEsc - '0'; }

std::ostream& operator<<(std::ostream& out, CommandId id) { return out << id.Code(); }

}  // namespace gw
