/*
 * Asks for a command line and hands it to the user's interpreter while the program's own screen is
 * suspended. SystemShell draws the prompt and reads the reply, then replays the text above the
 * cursor on the normal screen through ShellScreenText. Once the interpreter ends it resumes the
 * screen and reports a failed start.
 */
#include "files/system_shell.h"

#include <unistd.h>

#include "files/command_runner.h"
#include "puzzle/puzzle_state.h"
#include "toolkit/boxes.h"
#include "toolkit/console.h"
#include "toolkit/cp437.h"
#include "toolkit/utilities.h"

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

// Writes bytes to the terminal's normal screen, where the interpreter goes on below them.
void WriteToTerminal(const std::string& bytes) {
  if (!::isatty(STDOUT_FILENO)) return;
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t n = ::write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

void WaitForKeyAfter(const std::string& message) {
  WriteText(message);
  ReadWholeKey();
}

}  // namespace

// Each row ends in a newline, so with the cursor on row 12, rows 1 to 11 are written and output
// goes on at row 12.
std::string ShellScreenText() {
  std::string text = "\x1b[H\x1b[2J";
  for (int y = 1; y < CursorScreenY(); ++y) {
    std::string row;
    for (int x = 1; x <= ScreenWidth; ++x) row.push_back(static_cast<char>(ScreenCell(x, y).ch));
    text += Cp437ToUtf8(TrimRight(row)) + "\n";
  }
  return text;
}

void SystemShell() {
  CursorOn();
  ClearWindow();
  MoveCursor(1, 2);
  SetTextColour(LightGreen);
  WriteText(CentreText("Operating System Commands for File Management", ScreenWidth));
  SetTextColour(Puzzle.TextColour);
  MoveCursor(1, 5);
  WriteLine("Press <ENTER> for operating system, with example commands");
  WriteLine();
  WriteLine("or type  EXIT <ENTER>  to return to Gridwise: ");
  WriteLine();
  const std::string reply = ReadLine(MaxReply);
  if (UpperCase(reply) == "EXIT") return;
  // Written before the screen is suspended, so that ShellScreenText picks the examples up from the
  // screen cells.
  WriteExamples();
  const std::string interpreter = InterpreterPath();
  CurrentTerminal().Suspend();
  WriteToTerminal(ShellScreenText());
  // An empty reply makes RunInterpreter leave out -c, which starts the interpreter without a
  // command. The cut comes before the conversion, while a character is still one byte, so no UTF-8
  // sequence is split.
  const RunResult result = RunInterpreter(interpreter, Cp437ToUtf8(reply.substr(0, MaxCommand)));
  CurrentTerminal().Resume();
  // Waits until after Resume, so that the message appears on the program's own screen.
  if (result == RunResult::NoMemory) WaitForKeyAfter("Not enough memory!  Press any key...");
  if (result == RunResult::CannotExecute)
    WaitForKeyAfter("Could not execute COMMAND.COM!  Press any key...");
  CursorOff();
}

}  // namespace gw
