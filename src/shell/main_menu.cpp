#include "shell/main_menu.h"

#include <string>

#include "base/puzzle/puzzle_state.h"
#include "base/toolkit/utilities.h"
#include "screens/console/boxes.h"
#include "screens/console/console.h"
#include "screens/console/keys.h"
#include "shell/command_table.h"

namespace gw {
namespace {

constexpr int ItemTextColumn = 31;
constexpr int ItemTagColumn = 22;

int ItemRow(int item) { return 6 + 2 * item; }

std::string ItemText(int item) { return LabelOf(*CommandOf(item)); }

// The status bar's keys stand 13 columns apart, from column 2; a label one blank after its key.
constexpr int StatusKeyColumn = 2;
constexpr int StatusKeySpacing = 13;

void StatusKey(int index, const std::string& name, const std::string& label) {
  const int column = StatusKeyColumn + StatusKeySpacing * index;
  SetTextColour(White);
  WriteLineAt(column, 1, name);
  SetTextColour(Yellow);
  WriteLineAt(column + static_cast<int>(name.size()) + 1, 1, label);
}

bool IsItem(int choice) { return choice >= 1 && choice <= ItemCount(); }
bool IsStatusCode(int choice) { return !IsItem(choice) && CommandOf(choice) != nullptr; }

// The command of an extended key's code, or 0 when it has none.
int FunctionKeyCommand(int key) {
  for (const HomeCommand& command : HomeCommands())
    if (command.key != 0 && command.key == key) return command.code;
  return 0;
}

// One menu line: 18 blanks, then the frame characters.
void FrameLine(char left, char fill, char divider, char right) {
  WriteLine(std::string(18, ' ') + left + std::string(8, fill) + divider + std::string(33, fill) + right);
}

}  // namespace

void TitleBar() {
  SetBackColour(Puzzle.BackColour);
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

void StatusBar() {
  SetWindow(1, 25, 80, 25);
  SetBackColour(Magenta);
  ClearWindow();
  StatusKey(0, QuitKeyName, QuitLabel);
  int index = 0;
  for (const HomeCommand& command : HomeCommands())
    if (command.onStatusBar) StatusKey(++index, KeyNameOf(command), LabelOf(command));
  SetWindow(1, 1, 80, 25);
  SetBackColour(Puzzle.BackColour);
  SetTextColour(Puzzle.TextColour);
}

void DrawMenuItems() {
  CursorOff();
  for (int item = 1; item <= ItemCount(); ++item) WriteAt(ItemTextColumn, ItemRow(item), ItemText(item));
  if (!IsItem(Puzzle.MenuChoice) && !IsStatusCode(Puzzle.MenuChoice)) Puzzle.MenuChoice = Puzzle.LastChoice;
  for (int item = 1; item <= ItemCount(); ++item) {
    const std::string tag = " " + std::to_string(item) + " ";
    if (item == Puzzle.MenuChoice) {
      SetTextColour(White);
      SetBackColour(LightCyan);  // the console takes 11 as cyan
      WriteAt(ItemTagColumn, ItemRow(item), tag);
      SetTextColour(Puzzle.TextColour);
      SetBackColour(Puzzle.BackColour);
    } else {
      WriteAt(ItemTagColumn, ItemRow(item), tag);
    }
  }
}

MenuOutcome MainMenu() {
  SetWindow(1, 1, 80, 25);
  TitleBar();
  SetTextColour(Puzzle.TextColour);
  MenuFrame();
  StatusBar();
  for (;;) {
    DrawMenuItems();
    int key = ReadKey();
    const bool extended = key == 0;
    if (extended) key = ReadKey();
    const int code = key == KeyReturn ? Puzzle.MenuChoice : key - 48;
    if (code == KeyUp - 48) {
      Puzzle.MenuChoice = (Puzzle.MenuChoice - 1) % (ItemCount() + 1);
      if (Puzzle.MenuChoice == 0) Puzzle.MenuChoice = ItemCount();
    } else if (code == KeyDown - 48) {
      Puzzle.MenuChoice = (Puzzle.MenuChoice + 1) % (ItemCount() + 1);
      if (Puzzle.MenuChoice == 0) Puzzle.MenuChoice = 1;
    } else if (extended && FunctionKeyCommand(key) != 0) {
      Puzzle.MenuChoice = FunctionKeyCommand(key);
    } else {
      Puzzle.MenuChoice = code;
    }
    if (IsItem(Puzzle.MenuChoice)) Puzzle.LastChoice = Puzzle.MenuChoice;
    if (code == KeyEsc - 48) return MenuOutcome::QuitAsked;
    if (key == KeyReturn || (extended && IsStatusCode(Puzzle.MenuChoice))) return MenuOutcome::Chosen;
  }
}

}  // namespace gw
