/*
 * Builds the texts that the command line prints about the program itself. HelpText joins fixed
 * blocks with parts generated from the command tables, so a command added to a table shows up in
 * the help and in the usage line without an edit here. Every block ends in a line break, which is
 * why they can be joined without separators. The strings are built anew on each call, and no state
 * is kept.
 */
#include "shell/usage.h"

#include <string>

#include "base/toolkit/version.h"
#include "commands/commands.h"
#include "engines/pages/text_wrap.h"
#include "shell/command_table.h"

namespace gw {
namespace {

// Continues the list that UsageLines begins: the seven spaces put gridwise under the same word
// after "Usage: ".
constexpr const char* HelpAfterUsage =
    "       gridwise --help | --version\n"
    "Builds crossnumber puzzles in the terminal.\n"
    "\n"
    "Without arguments Gridwise is the full-screen program (a terminal of at least 80x25).\n";

// Must end with the "Commands:" heading, as the output of CommandLines follows directly.
constexpr const char* HelpAfterKeys =
    "At the clue reply of Enter clues and Edit clues, F3 puts in a suggested clue; F3 again\n"
    "gives the next one.\n"
    "\n"
    "Commands:\n";

constexpr const char* HelpAfterCommands =
    "Each command's --help names its options.\n"
    "PUZZLE is found as Load finds it: music, MUSIC or music.gwf is MUSIC.GWF.\n"
    "\n"
    "Environment:\n"
    "  GRIDWISE_PRINTER     where Print sends its printouts:\n"
    "                         unset or empty  the parallel printer /dev/lp0; without it, a\n"
    "                                         CUPS printer chosen from a list, or PDF files\n"
    "                         /dev/...        a printer device\n"
    "                         FILE            a file, each printout appended (code page 437)\n"
    "                         |COMMAND        a command fed the text printout, e.g. '|lp -o raw'\n"
    "                         FILE.pdf        a PDF file, written anew by each Print\n"
    "                         pdf|COMMAND     a command fed the PDF, e.g. 'pdf|lp'\n"
    "  PAPERSIZE            the paper of PDF pages (a4, letter); else /etc/papersize; else A4\n"
    "  GRIDWISE_CLUE_LEVEL  the level of suggested clues: 1 (ages 7-9), 2 (9-11, the default)\n"
    "                       or 3 (11-14)\n"
    "  COMSPEC, SHELL       the command interpreter of F6, else /bin/sh\n"
    "\n"
    "Files:\n"
    "  NAME.GWF             a puzzle, in the current folder\n"
    "  RESCUE.GWF           the unsaved puzzle kept when the program is hung up, terminated\n"
    "                       or crashes (RESCUE1.GWF, ... where taken; where the folder cannot\n"
    "                       be written, in $HOME, then $TMPDIR or /tmp)\n";

constexpr double HelpWidth = 88;
// Where the text of each command begins under "Commands:".
constexpr std::size_t CommandTextColumn = 24;

std::string UsageLines() {
  std::string lines = "Usage: gridwise\n";
  for (const CommandLineCommand& command : CommandLineCommands())
    for (const std::string& line : command.usage) lines += "       gridwise " + line + "\n";
  return lines;
}

// Sets each command's head at the left and its summary in a column. A head of 20 characters fills
// the 24 columns exactly with its two spaces on either side; a longer one pushes its first summary
// line to the right. A command with an empty summary gets no line at all.
std::string CommandLines() {
  std::string lines;
  for (const CommandLineCommand& command : CommandLineCommands()) {
    std::string left = std::string("  ") + command.head + "  ";
    for (const std::string& line : command.summary) {
      if (left.size() < CommandTextColumn) left.resize(CommandTextColumn, ' ');
      lines += left + line + "\n";
      // With the head gone, the next summary line is padded from nothing to 24 spaces and so lines
      // up under the first.
      left.clear();
    }
  }
  return lines;
}

// What each key of the home screen does, from the command table.
std::string KeysText() {
  std::string text = "Keys: 1-" + std::to_string(ItemCount()) + " and the arrows choose a menu item, Return runs it;";
  // A command without help words is left out of the text. Each one listed ends in a comma, because
  // the quit key always follows and closes the sentence.
  for (const HomeCommand& command : HomeCommands())
    if (command.helpWords != nullptr) text += " " + KeyNameOf(command) + " " + command.helpWords + ",";
  text += std::string(" ") + QuitKeyName + " " + QuitHelpWords + ".";
  std::string lines;
  // Width is measured in bytes, which equals columns only while the help words are plain ASCII.
  for (const std::string& line : WrapText(text, HelpWidth, [](const std::string& s) { return s.size(); }))
    lines += line + "\n";
  return lines;
}

}  // namespace

std::string HelpText() {
  return UsageLines() + HelpAfterUsage + KeysText() + HelpAfterKeys + CommandLines() + HelpAfterCommands;
}

// GRIDWISE_VERSION must be a string literal, since it is joined to its neighbours at compile time.
// The extern declaration in the header gives this constant external linkage.
const char* const VersionText = "Gridwise " GRIDWISE_VERSION "\n";

std::string UsageLine() {
  std::string line = "usage: gridwise [--help | --version";
  for (const CommandLineCommand& command : CommandLineCommands()) line += std::string(" | ") + command.synopsis;
  return line + "]\n";
}

}  // namespace gw
