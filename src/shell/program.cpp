#include "shell/program.h"

#include "base/puzzle/puzzle_state.h"
#include "base/toolkit/utilities.h"
#include "base/toolkit/version.h"
#include "engines/files/rescue.h"
#include "engines/printing/printer.h"
#include "screens/console/boxes.h"
#include "screens/console/console.h"
#include "shell/command_table.h"
#include "shell/main_menu.h"
#include "shell/start_help.h"

namespace gw {
namespace {

constexpr const char* ClosingLine = "Gridwise " GRIDWISE_VERSION;

// Clears the screen to blue; the rectangle leaves the screen, so the whole screen is cleared.
void ClearStartScreen() { ClearArea(20, 8, 60, 18, Blue); }

// Work kept by an abrupt end is pointed out before anything else is done.
void TellOfRescueFiles() {
  const std::string newest = NewestRescueFile();
  if (newest.empty()) return;
  MessageBox(" Rescued work found: " + newest + " is the newest. Load it with item " + std::to_string(LoadItem) + "! ");
}

// True when the user confirms.
bool AskToQuit() {
  const char* question = Puzzle.Unsaved ? " Unsaved changes made! Do you still want to QUIT? "
                                        : "   Are you really sure that you want to QUIT?   ";
  return AskYesNo(8, question) != 'N';
}

}  // namespace

void StartUp() {
  CursorOff();
  SetWindow(1, 1, 80, 25);
  ClearWindow();
  ResetPuzzle();
  Puzzle.RefitStart = 0;
  OpenPrinter();
  ClearStartScreen();
  const char answer = static_cast<char>(StartBox(" Gridwise (Version " GRIDWISE_VERSION ")"));
  if (UpperCase(std::string(1, answer)) == "B" || !ColourScreenReadable()) {
    Puzzle.TextColour = White;
    Puzzle.BackColour = Black;
    Puzzle.ScreenMode = 1;
  } else {
    Puzzle.TextColour = LightGrey;
    Puzzle.BackColour = Blue;
    Puzzle.ScreenMode = 2;
  }
  ClearStartScreen();
  TellOfRescueFiles();
}

void RunCommand(int code) {
  const HomeCommand* command = CommandOf(code);
  if (command == nullptr || (command->refused != nullptr && command->refused())) return;
  command->run();
}

bool CommandLoopStep() {
  Puzzle.FitFailed = false;
  const MenuOutcome outcome = MainMenu();
  RunCommand(Puzzle.MenuChoice);
  return outcome == MenuOutcome::Chosen || !AskToQuit();
}

std::string ClosingText() { return "\n\n" + TrimRight(CentreText(ClosingLine, 80)) + "\n\n\n\n"; }

void ShutDown() {
  SetWindow(1, 1, 80, 25);
  SetTextColour(Puzzle.TextColour);
  SetBackColour(Black);
  CursorOn();
  ClearWindow();
  WriteLine();
  WriteLine();
  WriteLine(CentreText(ClosingLine, 80));
  WriteLine();
  WriteLine();
  WriteLine();
}

void RunProgram() {
  StartUp();
  while (CommandLoopStep()) {
  }
  ShutDown();
}

}  // namespace gw
