#include "shell/main_menu.h"

#include <optional>
#include <string>

#include "base/toolkit/utilities.h"
#include "screens/console/boxes.h"
#include "screens/console/console.h"
#include "screens/console/keys.h"
#include "shell/command_table.h"

namespace gw {
namespace {

// The frame's right border stands in column 62, so a label has room for 31 characters.
constexpr int ItemTextColumn = 31;
constexpr int ItemTagColumn = 22;

int ItemRow(MenuItem item) { return 6 + 2 * ItemNumber(item); }

std::string ItemText(MenuItem item) { return LabelOf(*CommandOf(item)); }

// The status bar's keys stand 13 columns apart, from column 2; a label one blank after its key.
constexpr int StatusKeyColumn = 2;
// Six keys fit: the last starts at 2 + 13 * 5 = 67, and a seventh would start at column 80, the
// edge of the bar.
constexpr int StatusKeySpacing = 13;

void StatusKey(int index, const std::string& name, const std::string& label) {
  const int column = StatusKeyColumn + StatusKeySpacing * index;
  SetTextColour(White);
  WriteLineAt(column, 1, name);
  SetTextColour(Yellow);
  WriteLineAt(column + static_cast<int>(name.size()) + 1, 1, label);
}

// The command of an extended key's code, or nothing when it has none.
std::optional<CommandId> FunctionKeyCommand(int key) {
  for (const HomeCommand& command : HomeCommands())
    if (command.key != 0 && command.key == key) return command.code;
  return std::nullopt;
}

// Return keeps the choice. Up and Down (and the plain letters of their codes, H and P) go round
// the items, counting from the choice's number; another key chooses its command, or the item of
// its digit, or neither.
MenuChoice ChoiceAfterKey(CommandId choice, bool extended, int key) {
  if (key == KeyReturn) return choice;
  const int items = ItemCount();
  if (key == KeyUp) {
    const int up = (choice.Code() - 1) % (items + 1);
    return MenuChoice::OfNumber(up == 0 ? items : up);
  }
  if (key == KeyDown) {
    const int down = (choice.Code() + 1) % (items + 1);
    return MenuChoice::OfNumber(down == 0 ? 1 : down);
  }
  if (extended) {
    if (const std::optional<CommandId> command = FunctionKeyCommand(key)) return *command;
  }
  return MenuChoice::OfNumber(key - '0');
}

// One menu line: 18 blanks, then the frame characters.
void FrameLine(char left, char fill, char divider, char right) {
  WriteLine(std::string(18, ' ') + left + std::string(8, fill) + divider + std::string(33, fill) + right);
}

}  // namespace

// Clears the window, so it has to come before the frame and the status bar.
void TitleBar(const Palette& palette) {
  SetBackColour(palette.back);
  ClearWindow();
  SetTextColour(LightGreen);
  WriteLineAt(1, 3, CentreText("Gridwise (Cross" + Noun + " Constructor) ", 80));
}

void MenuFrame() {
  MoveCursor(1, 7);
  FrameLine('\xC9', '\xCD', '\xD1', '\xBB');
  for (int item = 1; item <= ItemCount(); ++item) {
    FrameLine('\xBA', ' ', '\xB3', '\xBA');
    if (item < ItemCount()) FrameLine('\xC7', '\xC4', '\xC5', '\xB6');
  }
  FrameLine('\xC8', '\xCD', '\xCF', '\xBC');
}

void StatusBar(const Palette& palette) {
  SetWindow(1, 25, 80, 25);
  SetBackColour(Magenta);
  ClearWindow();
  StatusKey(0, QuitKeyName, QuitLabel);
  int index = 0;
  for (const HomeCommand& command : HomeCommands())
    if (command.onStatusBar) StatusKey(++index, KeyNameOf(command), LabelOf(command));
  // The items are drawn next in whatever window and colours are set, so the one-row window and the
  // magenta must not stay.
  SetWindow(1, 1, 80, 25);
  SetBackColour(palette.back);
  SetTextColour(palette.text);
}

void DrawMenuItems(const Session& session) {
  CursorOff();
  for (const MenuItem item : MenuItems()) WriteAt(ItemTextColumn, ItemRow(item), ItemText(item));
  for (const MenuItem item : MenuItems()) {
    const std::string tag = " " + std::to_string(ItemNumber(item)) + " ";
    if (item == session.menu.choice) {
      SetTextColour(White);
      SetBackColour(LightCyan);  // the console takes 11 as cyan
      WriteAt(ItemTagColumn, ItemRow(item), tag);
      SetTextColour(session.palette.text);
      SetBackColour(session.palette.back);
    } else {
      WriteAt(ItemTagColumn, ItemRow(item), tag);
    }
  }
}

MenuOutcome MainMenu(Session& session) {
  MenuState& menu = session.menu;
  SetWindow(1, 1, 80, 25);
  TitleBar(session.palette);
  SetTextColour(session.palette.text);
  MenuFrame();
  StatusBar(session.palette);
  for (;;) {
    DrawMenuItems(session);
    int key = ReadKey();
    const bool extended = key == 0;
    if (extended) key = ReadKey();
    const MenuChoice choice = ChoiceAfterKey(menu.choice, extended, key);
    if (choice.IsItem()) menu.last = choice.Item();
    // A key that is neither leaves the highlight on the last item.
    menu.choice = choice.Command().value_or(menu.last);
    if (choice.IsEsc()) return MenuOutcome::QuitAsked;
    if (key == KeyReturn || (extended && choice.IsKeyCommand())) return MenuOutcome::Chosen;
  }
}

}  // namespace gw
