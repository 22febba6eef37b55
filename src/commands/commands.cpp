/*
 * Holds the one table of commands that run without a screen and the guard their bodies run under.
 * CommandLineCommands builds the table at its first call, CommandLineCommandNamed searches it, and
 * an entry's run takes the arguments after the name. RunCaught turns whatever a command body
 * throws into a message and an exit status.
 */
#include "commands/commands.h"

#include <exception>
#include <string>
#include <vector>

#include "base/toolkit/test_hooks.h"
#include "commands/command_line.h"
#include "commands/export_arguments.h"

namespace gw {
namespace {

// The values go by position in CommandLineCommand, and name, synopsis and head are all plain
// strings: two swapped would still compile.
std::vector<CommandLineCommand> Table() {
  return {
      {"export", "export PUZZLE OUTPUT", "export PUZZLE OUTPUT", ExportSynopsis(), ExportSummary(), RunExportCommand},
      {"clues",
       "clues PUZZLE",
       "clues PUZZLE",
       {"clues PUZZLE [--level N] [--logic LEVEL] [--all] [--dry-run]"},
       {"gives each placed entry without a clue a suggested clue",
        "(--all: every placed entry; --dry-run: only shows them);",
        "--logic easy|medium|hard writes logic clues (\"A square\",",
        "\"3 Across reversed\") that give the puzzle one solution"},
       RunCluesCommand},
      {"new",
       "new NAME --title TITLE LIST",
       "new NAME ... LIST",
       {"new NAME --title TITLE [--size WxH|auto] [--fit all|quick] [--effort N]\n"
        "                    [--suggest-clues LEVEL] [--logic LEVEL] [--force] LIST"},
       {"builds NAME.GWF from a CSV list of answers and clues",
        "(LIST - reads standard input); --fit all (the default) searches",
        "for a layout of every number, --fit quick is Create's own;", "--size auto cuts the grid to the squares used"},
       RunNewCommand},
      {"fit",
       "fit PUZZLE",
       "fit PUZZLE",
       {"fit PUZZLE [--fit all|quick] [--size WxH|auto] [--effort N]"},
       {"lays out a saved puzzle's numbers again (--fit, --size as new)"},
       RunFitCommand},
      {"check",
       "check PUZZLE",
       "check PUZZLE",
       {"check PUZZLE [--explain]"},
       {"proves that the clues give one solution and tells how hard it",
        "is; --explain shows the steps a pupil can follow"},
       RunCheckCommand},
  };
}

}  // namespace

const std::vector<CommandLineCommand>& CommandLineCommands() {
  // Built once and kept until the program ends, so the pointers CommandLineCommandNamed gives out
  // stay good.
  static const std::vector<CommandLineCommand> table = Table();
  return table;
}

// Compares whole names, case included: "Export" finds nothing.
const CommandLineCommand* CommandLineCommandNamed(const std::string& name) {
  for (const CommandLineCommand& command : CommandLineCommands())
    if (name == command.name) return &command;
  return nullptr;
}

int RunCaught(const char* name, CommandBody body, const Arguments& args) {
  try {
    // Inside the try, so a throw made for a test takes the same way out as a real one.
    ThrowForTests(name);
    return body(args);
  } catch (const std::exception& e) {
    return Fail(std::string("internal error: ") + e.what());
  } catch (...) {
    return Fail("internal error: an exception of no known kind");
  }
}

}  // namespace gw
