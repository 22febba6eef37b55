/*
 * Asks for one operating system command, leaves the full screen, runs the command through the
 * interpreter and comes back. The rows above the cursor are copied to the terminal's normal screen
 * first, so that the prompt and the examples stay readable there. An empty reply runs the
 * interpreter interactively, and EXIT returns before the terminal is touched.
 */
#include "screens/files/system_shell.h"

#include "base/toolkit/cp437.h"
#include "base/toolkit/utilities.h"
#include "engines/interpreter/command_runner.h"
#include "screens/console/boxes.h"
#include "screens/console/console.h"

namespace gw {
namespace {

constexpr std::size_t MaxReply = 79;
// What of the reply fits on the command line after the interpreter's switch.
constexpr std::size_t MaxCommand = 76;

void WriteExamples() {
  WriteLine();
  WriteLine("Example commands:");
  WriteLine();
  WriteLine(" to list the files in this directory type: ls            <ENTER> (or <RETURN>)");
  WriteLine(" to list all the crosswords............... ls *.GWF      <ENTER>");
  WriteLine(" to delete the file music.gwf............. rm MUSIC.GWF  <ENTER>");
  WriteLine();
}

void WaitForKeyAfter(const std::string& message) {
  WriteText(message);
  ReadWholeKey();
}

}  // namespace

std::vector<std::string> ShellScreenRows() {
  std::vector<std::string> rows;
  // The cursor's own row is left out; with the cursor on row 1 the result is empty.
  for (int y = 1; y < CursorScreenY(); ++y) {
    std::string row;
    for (int x = 1; x <= ScreenWidth; ++x) row.push_back(static_cast<char>(ScreenCell(x, y).ch));
    rows.push_back(TrimRight(row));
  }
  return rows;
}

void SystemShell(const Palette& palette) {
  CursorOn();
  ClearWindow();
  MoveCursor(1, 2);
  SetTextColour(LightGreen);
  WriteText(CentreText("Operating System Commands for File Management", ScreenWidth));
  SetTextColour(palette.text);
  MoveCursor(1, 5);
  WriteLine("Press <ENTER> for operating system, with example commands");
  WriteLine();
  WriteLine("or type  EXIT <ENTER>  to return to Gridwise: ");
  WriteLine();
  const std::string reply = ReadLine(MaxReply);
  if (UpperCase(reply) == "EXIT") return;
  WriteExamples();
  const std::string interpreter = InterpreterPath();
  Terminal& terminal = CurrentTerminal();
  // The order matters: the full screen is given up before the rows are written and the command
  // runs, and taken back before a failure message is drawn on it.
  terminal.Suspend();
  terminal.WriteNormalScreen(ShellScreenRows());
  // Cut before the conversion, while one byte is still one character; cutting UTF-8 at 76 bytes
  // could split a character.
  const RunResult result = RunInterpreter(interpreter, Cp437ToUtf8(reply.substr(0, MaxCommand)));
  // A command's output would be gone with the redraw; the interactive shell was read already.
  if (result == RunResult::Ran && !reply.empty()) terminal.WaitOnNormalScreen("Press any key to return to Gridwise...");
  terminal.Resume();
  if (result == RunResult::NoMemory) WaitForKeyAfter("Not enough memory!  Press any key...");
  if (result == RunResult::CannotExecute) WaitForKeyAfter("Could not execute COMMAND.COM!  Press any key...");
  CursorOff();
}

}  // namespace gw
