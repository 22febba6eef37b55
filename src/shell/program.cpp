/*
 * Runs the program from start-up to the closing line. Each pass of the loop lets the menu leave
 * its choice in the session, then runs that choice's row, whose result becomes the next choice.
 * Session carries everything between the steps, so StartUp must fill it before the first pass.
 */
#include "shell/program.h"

#include <optional>

#include "base/toolkit/utilities.h"
#include "base/toolkit/version.h"
#include "engines/files/rescue.h"
#include "engines/printers/printer.h"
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
  // An empty name means there is no rescue file, and start-up goes on without a message.
  if (newest.empty()) return;
  MessageBox(" Rescued work found: " + newest + " is the newest. Load it with item " +
             std::to_string(ItemNumber(LoadItem)) + "! ");
}

// True when the user confirms.
bool AskToQuit(const Session& session) {
  const char* question = session.unsaved ? " Unsaved changes made! Do you still want to QUIT? "
                                         : "   Are you really sure that you want to QUIT?   ";
  // Only 'N' keeps the program running; any other answer counts as a yes.
  return AskYesNo(8, question) != 'N';
}

}  // namespace

void StartUp(Session& session) {
  CursorOff();
  SetWindow(1, 1, 80, 25);
  ClearWindow();
  // Comes before the colours are chosen, because the new puzzle it makes would lose the ScreenMode
  // set below.
  ResetSession(session);
  session.refit.start = 0;
  OpenPrinter();
  ClearStartScreen();
  const char answer = static_cast<char>(StartBox(" Gridwise (Version " GRIDWISE_VERSION ")"));
  // Either case of B chooses monochrome, and so does a screen whose colours cannot be read,
  // whatever the answer.
  if (UpperCase(std::string(1, answer)) == "B" || !ColourScreenReadable()) {
    session.palette = Palette{White, Black};
    session.puzzle.ScreenMode = MonochromeScreen;
  } else {
    session.palette = Palette{LightGrey, Blue};
    session.puzzle.ScreenMode = ColourScreen;
  }
  ClearStartScreen();
  TellOfRescueFiles();
}

void RunCommand(Session& session, CommandId code) {
  const HomeCommand* command = CommandOf(code);
  if (command == nullptr) return;
  if (command->refused != nullptr) {
    if (const std::optional<MenuItem> refused = command->refused(session.puzzle)) {
      // The command does not run; the highlight moves to the item that fixes the cause, such as
      // Create when Refit finds no entries.
      session.menu.choice = *refused;
      return;
    }
  }
  // The returned row is only highlighted: the menu waits for a key before it runs.
  session.menu.choice = command->run(session);
}

bool CommandLoopStep(Session& session) {
  // The answer is negated, since a confirmed quit has to end the loop with false.
  if (MainMenu(session) == MenuOutcome::QuitAsked) return !AskToQuit(session);
  RunCommand(session, session.menu.choice);
  return true;
}

// The blanks CentreText may leave on the right are trimmed; those on the left keep the line
// centred in 80 columns.
std::string ClosingText() { return "\n\n" + TrimRight(CentreText(ClosingLine, 80)) + "\n\n\n\n"; }

void ShutDown(const Session& session) {
  SetWindow(1, 1, 80, 25);
  SetTextColour(session.palette.text);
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

void RunProgram(Session& session) {
  StartUp(session);
  while (CommandLoopStep(session)) {
  }
  ShutDown(session);
}

}  // namespace gw
