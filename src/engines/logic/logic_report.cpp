/*
 * Words the solver's result for the teacher, as one line for the verdict or as a numbered list of
 * deductions. It proves nothing itself: entries are named through the puzzle's numbering and clue
 * texts are read from the puzzle as it stands. The check must therefore come from the same puzzle
 * with the same clues.
 */
#include "engines/logic/logic_report.h"

#include "base/toolkit/utilities.h"

#include "engines/logic/clue_references.h"
#include "engines/logic/logic_clue.h"

namespace gw {
namespace {

std::string NameOf(const ClueNumbering& numbering, int entry) {
  const auto found = numbering.referenceOf.find(entry);
  return found == numbering.referenceOf.end() ? "?" : ReferenceText(found->second);
}

// "a, b and c"
std::string Counted(int n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string StepLine(const Puzzle& puzzle, const ClueNumbering& numbering, const DeductionStep& step) {
  const std::string name = NameOf(numbering, step.entry);
  // An empty answer marks a step that settled one square, for which x, y and digit are filled in.
  if (step.answer.empty())
    return "The square in column " + std::to_string(step.x) + ", row " + std::to_string(step.y) + " is " + step.digit +
           ": every answer left for " + name + " has it there";
  const std::string& clue = puzzle.Entries[step.entry].Clue.str();
  if (!ParseLogicClue(clue)) return name + " is " + step.answer + ": its clue gives it";
  // A pattern of question marks alone tells nothing and is left out; "1?9" is shown.
  const bool known = step.known.find_first_not_of('?') != std::string::npos;
  return name + " is " + step.answer + ": " + clue + (known ? ", with " + step.known + " known" : "");
}

}  // namespace

bool HasLogicClues(const Puzzle& puzzle) {
  for (int i = 1; i <= std::min(puzzle.EntryCount, MaxEntries); ++i)
    if (puzzle.Entries[i].Placed() && ParseLogicClue(puzzle.Entries[i].Clue)) return true;
  return false;
}

// Meant for a check that found several solutions, since first and second are indexed by entry.
std::string DifferingAnswers(const Puzzle& puzzle, const LogicCheck& check) {
  const ClueNumbering numbering = NumberForReferences(puzzle);
  std::vector<std::string> names, first, second;
  for (int entry : check.differing) {
    names.push_back(NameOf(numbering, entry));
    first.push_back(check.first[entry]);
    second.push_back(check.second[entry]);
  }
  // One entry reads "169 or 196"; with more, the comma keeps the two lists apart.
  const char* const orWord = names.size() == 1 ? " or " : ", or ";
  return ListedText(names) + " can be " + ListedText(first) + orWord + ListedText(second);
}

std::string LogicSummary(const Puzzle& puzzle, const LogicCheck& check) {
  switch (check.verdict) {
    case LogicVerdict::One:
      return std::string("one solution, ") + LevelName(check.level) + "; " +
             Counted(check.startingPoints, "starting point", "starting points");
    case LogicVerdict::Several: return "several solutions: " + DifferingAnswers(puzzle, check);
    case LogicVerdict::None: return "no solution: " + check.clash;
    case LogicVerdict::Beyond:
    case LogicVerdict::GaveUp: break;
  }
  return "not proved: the proof stopped after " + std::to_string(check.work) + " answers looked at";
}

std::vector<std::string> ExplainSteps(const Puzzle& puzzle, const LogicCheck& check) {
  const ClueNumbering numbering = NumberForReferences(puzzle);
  std::vector<std::string> lines;
  for (const DeductionStep& step : check.steps)
    lines.push_back(std::to_string(lines.size() + 1) + ". " + StepLine(puzzle, numbering, step));
  // The steps end where guessing starts, because the search records none, so this line stands for
  // all that came after.
  if (check.guessed && check.verdict == LogicVerdict::One)
    lines.push_back(std::to_string(lines.size() + 1) +
                    ". Then a guess, followed up and undone where it fails, settles the rest");
  return lines;
}

}  // namespace gw
