/*
 * Gives a saved puzzle first suggestions or logic clues and prints a line for what was written.
 * The option table turns the arguments into a CluesRequest, and ChangeSavedPuzzle hands the puzzle
 * to a callback that runs SuggestFor or LogicFor. Both give back a Suggested, so warnings, failure
 * and output are told in the same way for either kind. The callback's answer alone sets a dry run
 * apart: the clues are made and printed just the same.
 */
#include "commands/clues_command.h"

#include "base/puzzle/puzzle.h"
#include "base/toolkit/outcome.h"
#include "commands/command_line.h"
#include "commands/first_suggestions.h"
#include "commands/logic_clues.h"
#include "commands/saved_puzzle.h"
#include "engines/suggestions/clue_suggestions.h"

namespace gw {
namespace {

// What either way of filling in clues gives back. SuggestFor leaves done at its default, success,
// because an entry without a suggestion is only worth a warning.
struct Suggested {
  std::string written;                 // one line per clue written
  std::vector<std::string> leftAlone;  // entries that have no suggestion
  std::vector<std::string> warnings;
  Status done;           // or why nothing was written
  bool changed = false;  // whether the puzzle is to be written back
};

// Gives the entries the request asks for their first suggestion.
Suggested SuggestFor(Puzzle& puzzle, const CluesRequest& request) {
  // 0 can stand for "not given" because ParseClueLevel accepts only 1, 2 and 3.
  const int level = request.level != 0 ? request.level : ClueLevelFromEnvironment();
  const SuggestionFill fill = FillFirstSuggestions(
      puzzle, level, request.all ? SuggestionScope::EveryPlaced : SuggestionScope::PlacedWithoutClue);
  Suggested outcome;
  for (int i : fill.written)
    outcome.written += OutputLine(puzzle.Entries[i].Text.str() + "  " + puzzle.Entries[i].Clue.str());
  for (int i : fill.without) outcome.leftAlone.push_back(puzzle.Entries[i].Text);
  outcome.changed = !fill.written.empty();
  return outcome;
}

// Reads request.logic without testing it, so it may be called only when a logic level was given,
// as CluesCommand does.
Suggested LogicFor(Puzzle& puzzle, const CluesRequest& request) {
  const int level = request.level != 0 ? request.level : ClueLevelFromEnvironment();
  LogicClueFill fill = FillLogicClues(puzzle, *request.logic, request.all, level);
  // The values follow the order of Suggested's members; a member added or moved there must be
  // matched here. leftAlone stays empty, as logic clues report through warnings.
  return {fill.lines, {}, fill.warnings, fill.done, fill.wrote};
}

}  // namespace

const char* const CluesUsage =
    "usage: gridwise clues PUZZLE [--level N] [--logic easy|medium|hard] [--all] [--dry-run]\n";

std::string CluesHelp() {
  return std::string(CluesUsage) +
         "Gives each placed number of the saved PUZZLE that has no clue its first suggested clue,\n"
         "saves the puzzle as F2 does and prints one line for each clue written.\n"
         "  --level N   the level of the clues: 1 (ages 7 to 9), 2 (ages 9 to 11) or 3 (ages 11 to 14);\n"
         "              GRIDWISE_CLUE_LEVEL unless given, else 2\n"
         "  --logic LEVEL  logic clues instead (easy, medium or hard), chosen so that the puzzle\n"
         "              has exactly one solution; the teacher's own clues are kept\n"
         "  --all       every placed number gets a new clue, replacing the clue it had\n"
         "  --dry-run   prints the clues and writes nothing\n";
}

namespace {

// The rows are applied in the order typed, so the last of a repeated option holds: "--level 1
// --level 3" leaves 3.
const OptionRule<CluesRequest> CluesOptions[] = {
    {"--all", OptionKind::Flag,
     [](CluesRequest& request, const std::string&) {
       request.all = true;
       return Status();
     }},
    {"--dry-run", OptionKind::Flag,
     [](CluesRequest& request, const std::string&) {
       request.dryRun = true;
       return Status();
     }},
    {"--logic", OptionKind::Value,
     [](CluesRequest& request, const std::string& value) {
       // A name that is no level leaves logic empty, which the next line turns into the usage
       // error.
       request.logic = LevelNamed(value);
       return request.logic ? Status() : Failure{LogicLevelProblem};
     }},
    {"--level", OptionKind::Value,
     [](CluesRequest& request, const std::string& value) {
       return ParseClueLevel(value, request.level) ? Status() : Failure{"--level takes 1, 2 or 3"};
     }},
};

}  // namespace

Outcome<CluesRequest> ParseCluesArguments(const Arguments& args) { return ReadPuzzleRequest(args, CluesOptions); }

namespace {

int CluesCommand(const Arguments& args) {
  if (AsksForHelp(args)) return PrintHelp(CluesHelp());
  const Outcome<CluesRequest> request = ParseCluesArguments(args);
  if (!request.ok()) return UsageError(request.message(), CluesUsage);
  // Declared outside the callback, which can return only whether to save; the rest of the result
  // is told after ChangeSavedPuzzle is done.
  Suggested outcome;
  const Status fault = ChangeSavedPuzzle(request->puzzle, [&](Puzzle& puzzle, const std::string&) {
    outcome = request->logic ? LogicFor(puzzle, *request) : SuggestFor(puzzle, *request);
    return !request->dryRun && outcome.changed;
  });
  if (!fault.ok()) return Fail(fault.message());
  // Warnings come before the test of done, so they are told even when the filling failed.
  for (const std::string& entry : outcome.leftAlone) Warn(NoSuggestionWarning(entry));
  for (const std::string& warning : outcome.warnings) Warn(warning);
  if (!outcome.done.ok()) return Fail(outcome.done.message());
  // Printed last, so that a fault in reading or saving the puzzle leaves standard output empty.
  if (!PrintOut(outcome.written)) return FailToPrint();
  return 0;
}

}  // namespace

int RunCluesCommand(const Arguments& args) { return RunCaught("clues", CluesCommand, args); }

}  // namespace gw
