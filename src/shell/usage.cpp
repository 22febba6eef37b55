#include "shell/usage.h"

#include <string>

#include "base/toolkit/version.h"
#include "engines/printing/text_wrap.h"
#include "shell/command_table.h"

namespace gw {
namespace {

constexpr const char* HelpBeforeKeys =
    "Usage: gridwise\n"
    "       gridwise export PUZZLE OUTPUT [--no-solution] [--full-grid] [--force]\n"
    "       gridwise export PUZZLE - --format pdf|ipuz|txt|html [--no-solution] [--full-grid] [--force]\n"
    "       gridwise clues PUZZLE [--level N] [--logic LEVEL] [--all] [--dry-run]\n"
    "       gridwise new NAME --title TITLE [--size WxH|auto] [--fit all|quick]\n"
    "                    [--suggest-clues LEVEL] [--logic LEVEL] [--force] LIST\n"
    "       gridwise fit PUZZLE [--fit all|quick] [--size WxH|auto]\n"
    "       gridwise check PUZZLE [--explain]\n"
    "       gridwise --help | --version\n"
    "Builds crossnumber puzzles in the terminal.\n"
    "\n"
    "Without arguments Gridwise is the full-screen program (a terminal of at least 80x25).\n";

constexpr const char* HelpAfterKeys =
    "At the clue reply of Enter clues and Edit clues, F3 puts in a suggested clue; F3 again\n"
    "gives the next one.\n"
    "\n"
    "Commands:\n"
    "  export PUZZLE OUTPUT  writes the puzzle as OUTPUT; its extension picks the format:\n"
    "                        .pdf, .ipuz, .txt or .html (a page pupils solve in a browser);\n"
    "                        --no-solution leaves the answers out; the PDF, ipuz and web\n"
    "                        page show the used columns and rows only (--full-grid: all);\n"
    "                        logic clues without exactly one solution are refused (--force)\n"
    "  clues PUZZLE          gives each placed entry without a clue a suggested clue\n"
    "                        (--all: every placed entry; --dry-run: only shows them);\n"
    "                        --logic easy|medium|hard writes logic clues (\"A square\",\n"
    "                        \"3 Across reversed\") that give the puzzle one solution\n"
    "  new NAME ... LIST     builds NAME.GWF from a CSV list of answers and clues\n"
    "                        (LIST - reads standard input); --fit all (the default) searches\n"
    "                        for a layout of every number, --fit quick is Create's own;\n"
    "                        --size auto cuts the grid to the squares used\n"
    "  fit PUZZLE            lays out a saved puzzle's numbers again (--fit, --size as new)\n"
    "  check PUZZLE          proves that the clues give one solution and tells how hard it\n"
    "                        is; --explain shows the steps a pupil can follow\n"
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

// What each key of the home screen does, from the command table.
std::string KeysText() {
  std::string text = "Keys: 1-" + std::to_string(ItemCount()) + " and the arrows choose a menu item, Return runs it;";
  for (const HomeCommand& command : HomeCommands())
    if (command.helpWords != nullptr) text += " " + KeyNameOf(command) + " " + command.helpWords + ",";
  text += std::string(" ") + QuitKeyName + " " + QuitHelpWords + ".";
  std::string lines;
  for (const std::string& line : WrapText(text, HelpWidth, [](const std::string& s) { return s.size(); }))
    lines += line + "\n";
  return lines;
}

}  // namespace

std::string HelpText() { return HelpBeforeKeys + KeysText() + HelpAfterKeys; }

const char* const VersionText = "Gridwise " GRIDWISE_VERSION "\n";

const char* const UsageLine =
    "usage: gridwise [--help | --version | export PUZZLE OUTPUT | clues PUZZLE | new NAME --title TITLE LIST | fit PUZZLE | check PUZZLE]\n";

}  // namespace gw
