/*
 * Has logic clues generated for a puzzle and turns the outcome into what a command prints: lines,
 * a summary, warnings or a failure. The clue texts are read back from the puzzle after
 * GenerateLogicClues has run.
 */
#include "commands/logic_clues.h"

#include <chrono>
#include <cstdio>

#include "base/toolkit/cp437.h"
#include "commands/command_line.h"
#include "commands/first_suggestions.h"
#include "engines/logic/logic_generator.h"
#include "engines/logic/logic_report.h"

namespace gw {

const char* const LogicLevelProblem = "--logic takes easy, medium or hard";

namespace {

// Dots on standard error, one for each tenth of the work, from the first second on.
LogicProgress ProgressDots() {
  const auto start = std::chrono::steady_clock::now();
  // The count of dots lives in the closure between calls, hence mutable.
  return [start, shown = 0](long done, long total) mutable {
    if (std::chrono::steady_clock::now() - start < std::chrono::seconds(1)) return true;
    // Catches up on all dots due: at 35 of 100 three are due, so with one shown two more follow. A
    // total of 0 gives none.
    for (const long due = total > 0 ? done * 10 / total : 0; shown < due; ++shown) std::fputc('.', stderr);
    if (done >= total && shown > 0) std::fputc('\n', stderr);
    return true;
  };
}

}  // namespace

LogicClueFill FillLogicClues(Puzzle& puzzle, LogicLevel level, bool all, int suggestionLevel) {
  LogicRequest request;
  request.level = level;
  request.all = all;
  request.suggestionLevel = suggestionLevel;
  request.progress = ProgressDots();
  const LogicOutcome outcome = GenerateLogicClues(puzzle, request);
  LogicClueFill fill;
  for (int entry : outcome.without) fill.warnings.push_back(NoSuggestionWarning(puzzle.Entries[entry].Text));
  // Fails only when nothing was written and the clues do not give one solution; clues that already
  // do so need no writing.
  if (outcome.written.empty() && outcome.check.verdict != LogicVerdict::One) {
    fill.done = Failure{"no clues written: " + Cp437ToUtf8(LogicSummary(puzzle, outcome.check))};
    return fill;
  }
  fill.wrote = !outcome.written.empty();
  for (int entry : outcome.written)
    fill.lines += OutputLine(puzzle.Entries[entry].Text.str() + "  " + puzzle.Entries[entry].Clue.str());
  fill.summary = OutputLine(LogicSummary(puzzle, outcome.check));
  // The summary is also kept by itself, so a caller can print it without the entries.
  fill.lines += fill.summary;
  // Missing the level asked for is a warning, not a failure.
  if (outcome.check.level != level)
    fill.warnings.push_back(std::string("the clues reach ") + LevelName(outcome.check.level) + ", not " +
                            LevelName(level));
  return fill;
}

}  // namespace gw
