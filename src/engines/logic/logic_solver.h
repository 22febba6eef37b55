// The proof of a puzzle's logic clues: on a puzzle value, how many ways the placed entries can
// be filled so that every clue holds and the crossings agree, and how hard the way is.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/puzzle/puzzle.h"

namespace gw {

// Easy: each answer follows from its clue and the digits already known. Medium: the answers
// still possible for the entries narrow each other's squares before they follow. Hard: only
// a guess, followed up and undone where it fails, settles it.
enum class LogicLevel { Easy, Medium, Hard };
enum class LogicVerdict {
  One,      // exactly one solution
  Several,  // two found: first and second
  None,     // no solution: the clash says which clue cannot hold
  Beyond,   // not settled at the levels asked for
  GaveUp,   // the work budget ran out, or the progress asked to stop
};

// The work of one proof, in answers looked at; a puzzle of 40 entries takes a few thousand.
constexpr long DefaultLogicBudget = 20000000;

// One step a pupil can follow: an entry found, or a square settled by all its entry's answers
// left agreeing on it.
struct DeductionStep {
  int entry = 0;       // the entry's index in the table
  std::string answer;  // the entry's answer, empty for a square
  std::string known;   // the entry's squares known before the step, '?' for the others
  int x = 0, y = 0;    // the square settled, for a square
  char digit = 0;
};

struct LogicCheck {
  LogicVerdict verdict = LogicVerdict::GaveUp;
  LogicLevel level = LogicLevel::Easy;     // for One
  int startingPoints = 0;                  // placed entries whose clue gives the answer
  std::vector<std::string> first, second;  // answers by table index (0 and unplaced empty)
  std::vector<int> differing;              // entries that differ between first and second
  int clashEntry = 0;                      // for None: the entry whose clue cannot hold
  std::string clash;                       // for None: why, in words
  std::vector<DeductionStep> steps;        // the deductions before any guess
  bool guessed = false;
  long work = 0;
};

// Told the work done and the budget; false stops the proof (GaveUp).
using LogicProgress = std::function<bool(long done, long budget)>;

struct LogicOptions {
  long budget = DefaultLogicBudget;
  LogicLevel upTo = LogicLevel::Hard;  // a proof that needs more ends as Beyond
  LogicProgress progress;
};

LogicCheck CheckLogic(const Puzzle& puzzle, const LogicOptions& options = {});

const char* LevelName(LogicLevel level);  // "easy", "medium", "hard"
// The level a name stands for; empty for any other text.
std::optional<LogicLevel> LevelNamed(const std::string& name);

}  // namespace gw
