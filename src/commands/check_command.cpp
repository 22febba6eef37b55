// gridwise check: whether a saved puzzle's logic clues have one solution, and how hard it is.
#include "commands/command_line.h"
#include "commands/commands.h"
#include "commands/saved_puzzle.h"
#include "engines/files/puzzle_store.h"
#include "engines/logic/logic_report.h"
#include "engines/logic/logic_solver.h"

namespace gw {

const char* const CheckUsage = "usage: gridwise check PUZZLE [--explain]\n";

namespace {

struct CheckRequest {
  std::string puzzle;
  bool explain = false;
};

// A flag's take gets an empty value and has nothing to check. "--explain=x" matches no row, so
// ReadArguments reports it as an unknown option.
const OptionRule<CheckRequest> CheckOptions[] = {
    {"--explain", OptionKind::Flag,
     [](CheckRequest& request, const std::string&) {
       request.explain = true;
       return Status();
     }},
};

// ReadPuzzleRequest sets puzzle from the single operand, while the table's rows set the rest; no
// operand or several are a usage error.
Outcome<CheckRequest> ParseCheckArguments(const Arguments& args) { return ReadPuzzleRequest(args, CheckOptions); }

// Exit status 1 has two meanings here: a failure, told on standard error, or a verdict other than
// One, told by the summary on standard output.
int Check(const CheckRequest& request) {
  std::string path;
  Puzzle puzzle;
  if (const Status fault = ReadSavedPuzzle(request.puzzle, path, puzzle); !fault.ok()) return Fail(fault.message());
  // Stops before the solver runs, since an empty grid has no clues to judge.
  if (PlacedCount(puzzle) == 0) return Fail(path + ": No " + Noun + "s have been placed in the grid!");
  const LogicCheck check = CheckLogic(puzzle);
  // Gathered whole and printed at once, so that one test of PrintOut covers the steps and the
  // summary that follows them.
  std::string out;
  if (request.explain)
    for (const std::string& line : ExplainSteps(puzzle, check)) out += OutputLine(line);
  out += OutputLine(LogicSummary(puzzle, check));
  if (!PrintOut(out)) return FailToPrint();
  return check.verdict == LogicVerdict::One ? 0 : 1;
}

int CheckCommand(const Arguments& args) {
  // Comes before the arguments are parsed, so help is shown even where the puzzle is missing or
  // another option is wrong.
  if (AsksForHelp(args))
    return PrintHelp(std::string(CheckUsage) +
                     "Proves whether the logic clues of the saved PUZZLE have exactly one solution, and says how\n"
                     "hard it is: one line, exit status 0 for one solution, 1 for none or several.\n"
                     "  --explain   first the deduction a pupil could follow, square by square\n");
  const Outcome<CheckRequest> request = ParseCheckArguments(args);
  if (!request.ok()) return UsageError(request.message(), CheckUsage);
  return Check(*request);
}

}  // namespace

int RunCheckCommand(const Arguments& args) { return RunCaught("check", CheckCommand, args); }

}  // namespace gw
