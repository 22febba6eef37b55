#include "shell/main_menu.h"

#include <string>

#include "puzzle/puzzle_state.h"
#include "toolkit/boxes.h"
#include "toolkit/console.h"
#include "toolkit/keys.h"
#include "toolkit/utilities.h"

namespace gw {
namespace {

constexpr int ItemTextColumn = 31;
constexpr int ItemTagColumn = 22;

int ItemRow(int item) { return 6 + 2 * item; }

std::string ItemText(int item) {
  const std::string& noun = Puzzle.Noun;
  switch (item) {
    case 1: return "Create new cross" + noun;
    case 2: return "Enter clues";
    case 3: return "Edit clues and title";
    case 4: return "Edit " + noun + "s and grid size";
    case 5: return "Load existing cross" + noun;
    case 6: return "Refit " + noun + "s";
    default: return "PRINT cross" + noun;
  }
}

struct StatusKey {
  const char* name;
  int nameColumn;
  const char* label;
  int labelColumn;
};

constexpr StatusKey StatusKeys[] = {
    {"Esc", 2, "Exit", 6},     {"F1", 15, "Help", 18},  {"F2", 28, "Save", 31},
    {"F4", 41, "Show", 44},    {"F6", 54, "Files", 57}, {"F8", 67, "Auto Fit", 70},
};

bool IsItem(int choice) { return choice >= 1 && choice <= 7; }
bool IsStatusCode(int choice) { return choice >= SaveCode && choice <= FitAllCode; }

// The command of an extended key's code, or 0 when it has none.
int FunctionKeyCommand(int key) {
  switch (key) {
    case KeyF1: return HelpCode;
    case KeyF2: return SaveCode;
    case KeyF4: return ShowCode;
    case KeyF6: return FilesCode;
    case KeyF8: return AutoFitCode;
    case KeyF9: return FitAllCode;
    default: return 0;
  }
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
  WriteLineAt(1, 3, CentreText("Gridwise (Cross" + Puzzle.Noun.str() + " Constructor) ", 80));
}

void MenuFrame() {
  MoveCursor(1, 7);
  FrameLine('\xC9', '\xCD', '\xD1', '\xBB');
  for (int item = 1; item <= 7; ++item) {
    FrameLine('\xBA', ' ', '\xB3', '\xBA');
    if (item < 7) FrameLine('\xC7', '\xC4', '\xC5', '\xB6');
  }
  FrameLine('\xC8', '\xCD', '\xCF', '\xBC');
}

void StatusBar() {
  SetWindow(1, 25, 80, 25);
  SetBackColour(Magenta);
  ClearWindow();
  for (const StatusKey& key : StatusKeys) {
    SetTextColour(White);
    WriteLineAt(key.nameColumn, 1, key.name);
    SetTextColour(Yellow);
    WriteLineAt(key.labelColumn, 1, key.label);
  }
  SetWindow(1, 1, 80, 25);
  SetBackColour(Puzzle.BackColour);
  SetTextColour(Puzzle.TextColour);
}

void DrawMenuItems() {
  CursorOff();
  for (int item = 1; item <= 7; ++item) WriteAt(ItemTextColumn, ItemRow(item), ItemText(item));
  if (!IsItem(Puzzle.MenuChoice) && !IsStatusCode(Puzzle.MenuChoice)) Puzzle.MenuChoice = Puzzle.LastChoice;
  for (int item = 1; item <= 7; ++item) {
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

void MainMenu() {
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
      Puzzle.MenuChoice = (Puzzle.MenuChoice - 1) % 8;
      if (Puzzle.MenuChoice == 0) Puzzle.MenuChoice = 7;
    } else if (code == KeyDown - 48) {
      Puzzle.MenuChoice = (Puzzle.MenuChoice + 1) % 8;
      if (Puzzle.MenuChoice == 0) Puzzle.MenuChoice = 1;
    } else if (extended && FunctionKeyCommand(key) != 0) {
      Puzzle.MenuChoice = FunctionKeyCommand(key);
    } else {
      Puzzle.MenuChoice = code;
    }
    if (code == KeyEsc - 48) Puzzle.QuitAsked = true;
    if (IsItem(Puzzle.MenuChoice)) Puzzle.LastChoice = Puzzle.MenuChoice;
    if (key == KeyReturn || Puzzle.QuitAsked || (extended && IsStatusCode(Puzzle.MenuChoice))) return;
  }
}

}  // namespace gw
