#include "shell/program.h"

#include "construction/command_guard.h"
#include "construction/construction.h"
#include "construction/display.h"
#include "editing/create.h"
#include "editing/edit_clues.h"
#include "editing/edit_entries.h"
#include "editing/enter_clues.h"
#include "files/load_save.h"
#include "files/rescue.h"
#include "files/system_shell.h"
#include "printing/print_puzzle.h"
#include "printing/printer.h"
#include "shell/main_menu.h"
#include "puzzle/puzzle_state.h"
#include "shell/start_help.h"
#include "toolkit/boxes.h"
#include "toolkit/console.h"
#include "toolkit/utilities.h"
#include "toolkit/version.h"

namespace gw {
namespace {

constexpr const char* ClosingLine = "Gridwise " GRIDWISE_VERSION;

// Clears the screen to blue; the rectangle leaves the screen, so the whole screen is cleared.
void ClearStartScreen() { ClearArea(20, 8, 60, 18, Blue); }

// True, after showing its message, when a command that needs entries has too few.
bool TooFewEntries(const char* oneEntryMessage) {
  return RefusedWithoutEntries() || (oneEntryMessage != nullptr && RefusedWithOneEntry(oneEntryMessage));
}

void Refit() {
  const std::string oneEntry = " Only one " + Puzzle.Noun.str() + " has been entered! ";
  if (TooFewEntries(oneEntry.c_str())) return;
  SetWindow(1, 1, ScreenWidth, ScreenHeight);
  ClearWindow();
  Puzzle.RefitStart = (Puzzle.RefitStart % Puzzle.EntryCount) + 1;
  Puzzle.RefitPass = ((Puzzle.RefitPass + 1) % 3) + 1;
  RefitPuzzle(Puzzle.RefitStart, Puzzle.RefitPass);
}

// F9: the fit of all, then the display of its layout.
void FitAllCommand() {
  const std::string oneEntry = " Only one " + Puzzle.Noun.str() + " has been entered! ";
  if (TooFewEntries(oneEntry.c_str())) return;
  ConstructAndShow(Construction::FitAll);
}

void Save() {
  SavePuzzle();
  if (Puzzle.MenuChoice != 1) Puzzle.MenuChoice = 7;
}

void Show() {
  if (TooFewEntries(" Only one word entered so far! ")) return;
  if (!ShowPuzzle()) Puzzle.MenuChoice = 4;
}

void AutoFit() {
  if (TooFewEntries(nullptr)) return;
  ConstructAndShow(Construction::AutoFit);
}

// Work kept by an abrupt end is pointed out before anything else is done.
void TellOfRescueFiles() {
  const std::string newest = NewestRescueFile();
  if (newest.empty()) return;
  MessageBox(" Rescued work found: " + newest + " is the newest. Load it with item 5! ");
}

void AskToQuit() {
  const char* question = Puzzle.Unsaved ? " Unsaved changes made! Do you still want to QUIT? "
                                        : "   Are you really sure that you want to QUIT?   ";
  Puzzle.Answer = AskYesNo(8, question);
  if (Puzzle.Answer == 'N') Puzzle.QuitAsked = false;
}

}  // namespace

void StartUp() {
  CursorOff();
  Puzzle.Noun = "number";
  Puzzle.NounCap = "Number";
  SetWindow(1, 1, 80, 25);
  ClearWindow();
  ResetPuzzle();
  Puzzle.RefitStart = 0;
  OpenPrinter();
  ClearStartScreen();
  Puzzle.Answer = static_cast<char>(StartBox(" Gridwise (Version " GRIDWISE_VERSION ")"));
  if (UpperCase(std::string(1, Puzzle.Answer)) == "B" || !ColourScreenReadable()) {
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
  switch (code) {
    case 1: CreatePuzzle(); break;
    case 2: EnterClues(); break;
    case 3: EditCluesAndTitle(); break;
    case 4: EditEntries(); break;
    case 5: LoadPuzzle(); break;
    case 6: Refit(); break;
    case 7: PrintPuzzle(); break;
    case SaveCode: Save(); break;
    case ShowCode: Show(); break;
    case FilesCode:
      SystemShell();
      Puzzle.MenuChoice = 5;
      break;
    case AutoFitCode: AutoFit(); break;
    case FitAllCode: FitAllCommand(); break;
    case HelpCode:
      HelpScreen();
      Puzzle.MenuChoice = Puzzle.LastChoice;
      break;
    default: break;
  }
}

bool CommandLoopStep() {
  Puzzle.FitFailed = false;
  MainMenu();
  RunCommand(Puzzle.MenuChoice);
  if (!Puzzle.QuitAsked) return true;
  AskToQuit();
  return !Puzzle.QuitAsked;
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
