// gridwise fit: a saved puzzle's entries laid out again, each clue staying with its answer.
#include <optional>
#include <vector>

#include "base/toolkit/outcome.h"
#include "commands/command_line.h"
#include "commands/commands.h"
#include "commands/layout_choice.h"
#include "commands/saved_puzzle.h"

namespace gw {
namespace {

const char* const FitUsage = "usage: gridwise fit PUZZLE [--fit all|quick] [--size WxH|auto] [--effort N]\n";

// EffortHelp gets column 16 because the texts of the other options start there; move them and the
// number must follow.
std::string FitHelp() {
  return std::string(FitUsage) +
         "Lays out the numbers of a saved puzzle again, each clue staying with its answer, and\n"
         "saves it as F2 does.\n"
         "  --fit all     the search for a layout of every number, as F9 (the default)\n"
         "  --fit quick   Create's construction, as F8\n"
         "  --size WxH    a new grid: " +
         GridSizeRange() +
         " (the puzzle's own unless given)\n"
         "  --size auto   a " +
         LargestGridSize() + " search, then the grid cut to the squares used\n" + EffortHelp(16);
}

struct FitRequest {
  std::string puzzle;
  // Its defaults stand for options not given: the fit of all, the puzzle's own grid and an effort
  // of 1.
  LayoutChoice layout;
};

// Each option hands its value to the reader in layout_choice, which checks it and words the
// problem.
const OptionRule<FitRequest> FitOptions[] = {
    {"--fit", OptionKind::Value,
     [](FitRequest& request, const std::string& value) { return TakeFitOption(value, request.layout); }},
    {"--size", OptionKind::Value,
     [](FitRequest& request, const std::string& value) { return TakeSizeOption(value, request.layout); }},
    {"--effort", OptionKind::Value,
     [](FitRequest& request, const std::string& value) { return TakeEffortOption(value, request.layout); }},
};

Outcome<FitRequest> ParseFitArguments(const Arguments& args) { return ReadPuzzleRequest(args, FitOptions); }

int FitCommand(const Arguments& args) {
  // Comes before the parsing, so a request for help is not refused for a missing PUZZLE.
  if (AsksForHelp(args)) return PrintHelp(FitHelp());
  const Outcome<FitRequest> request = ParseFitArguments(args);
  if (!request.ok()) return UsageError(request.message(), FitUsage);
  // Set inside the callback, which can itself return only yes or no; the reason has to be carried
  // out this way.
  Status refusal;
  Puzzle laidOut;
  const Status fault = ChangeSavedPuzzle(request->puzzle, [&](Puzzle& puzzle, const std::string& path) {
    // An empty puzzle is refused before LayOut, whose message would blame the length of the
    // answers.
    refusal = puzzle.EntryCount == 0 ? Status(Failure{path + " holds no numbers"}) : LayOut(puzzle, request->layout);
    // A copy for the summary, which is printed after the change to the saved puzzle has gone
    // through.
    laidOut = puzzle;
    return refusal.ok();
  });
  // Looked at before fault, so that a layout that failed is told by its own reason, whatever
  // ChangeSavedPuzzle returned.
  if (!refusal.ok()) return Fail(refusal.message());
  if (!fault.ok()) return Fail(fault.message());
  // The new layout stands by now: a failure to print changes the exit status, not the puzzle.
  if (!PrintOut(LayoutSummary(laidOut))) return FailToPrint();
  return 0;
}

}  // namespace

int RunFitCommand(const Arguments& args) { return RunCaught("fit", FitCommand, args); }

}  // namespace gw
