// The proof of a puzzle's logic clues: small puzzles with one, several and no solutions, each
// compared with the solutions brute force finds, and the proof's levels, steps and budget.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "engines/logic/clue_references.h"
#include "engines/logic/logic_clue.h"
#include "engines/logic/logic_solver.h"
#include "logic/logic_fixture.h"

namespace gw {
namespace {

using test::BruteSolutions;
using test::EntryNamed;
using test::LogicPuzzle;

// A corner: 1 Across and 1 Down share their first square.
const std::vector<std::string> Corner = {"123", "2..", "5.."};
// Four entries of two digits round a block: 1 Across, 1 Down, 2 Down, 3 Across.
const std::vector<std::string> Block = {"81", "36"};

// A puzzle drawn from rows, with what the proof must say of it. The digits in the rows fix an
// answer only where the clue is no logic clue; elsewhere they give just the length and the
// crossings.
struct Case {
  const char* name;
  std::vector<std::string> rows;
  std::map<std::string, std::string> clues;
  LogicVerdict verdict;
  // Compared only when the verdict is One; in the other rows it is just a filler.
  LogicLevel level;
  // The number of entries whose clue is no logic clue and so gives its stored answer, such as "100
  // + 23".
  int startingPoints;
};

// clang-format off
const Case Cases[] = {
    {"an answer from the digit a starting point gives", Corner,
     {{"1 Across", "100 + 23"}, {"1 Down", "A cube"}}, LogicVerdict::One, LogicLevel::Easy, 1},
    {"answers that narrow each other's squares", Block,
     {{"1 Across", "A square"}, {"1 Down", "A prime"}, {"2 Down", "A square"}, {"3 Across", "A square"}},
     LogicVerdict::One, LogicLevel::Medium, 0},
    {"a reference followed from its answer", Corner,
     {{"1 Across", "One hundred and twenty-three"}, {"1 Down", "1 Across + 2"}}, LogicVerdict::One,
     LogicLevel::Easy, 1},
    {"a reference worked both ways", Corner, {{"1 Across", "A cube"}, {"1 Down", "1 Across reversed"}},
     LogicVerdict::One, LogicLevel::Medium, 0},
    {"only a guess settles it", {"12", "34", "5."},
     {{"1 Across", "A square"}, {"1 Down", "Its digits add up to 5"}, {"2 Down", "Its digits add up to 9"},
      {"3 Across", "A palindrome"}},
     LogicVerdict::One, LogicLevel::Hard, 0},
    {"three ways to take 2 from an odd cube", Corner, {{"1 Across", "1 Down - 2"}, {"1 Down", "A cube; odd"}},
     LogicVerdict::Several, LogicLevel::Hard, 0},
    {"five squares that start with 1", Corner, {{"1 Across", "123"}, {"1 Down", "A square"}}, LogicVerdict::Several,
     LogicLevel::Hard, 1},
    {"no even cube starts with 1", Corner, {{"1 Across", "123"}, {"1 Down", "A cube; even"}}, LogicVerdict::None,
     LogicLevel::Easy, 1},
    {"a reference to no entry", Corner, {{"1 Across", "123"}, {"1 Down", "9 Down reversed"}}, LogicVerdict::None,
     LogicLevel::Easy, 1},
};
// clang-format on

TEST(LogicSolver, SmallPuzzlesHaveTheSolutionsBruteForceFinds) {
  for (const Case& c : Cases) {
    const Puzzle puzzle = LogicPuzzle(c.rows, c.clues);
    const LogicCheck check = CheckLogic(puzzle);
    // Brute force stops at two solutions by default, which is enough to tell none, one and several
    // apart.
    const auto brute = BruteSolutions(puzzle);
    SCOPED_TRACE(c.name);
    EXPECT_EQ(check.verdict, c.verdict);
    EXPECT_EQ(check.startingPoints, c.startingPoints);
    if (c.verdict == LogicVerdict::One) {
      EXPECT_EQ(check.level, c.level);
      ASSERT_EQ(brute.size(), 1u);
      // The solver's answers are indexed like the entry table, with index 0 unused, while brute
      // force lists them from the first entry. Skipping one element lines them up.
      EXPECT_EQ(std::vector<std::string>(check.first.begin() + 1, check.first.end()), brute[0]);
    }
    if (c.verdict == LogicVerdict::Several) {
      // Two stands for two or more: five squares fit one of these puzzles, but the count ends at
      // the limit.
      EXPECT_EQ(brute.size(), 2u);
    }
    if (c.verdict == LogicVerdict::None) {
      EXPECT_TRUE(brute.empty());
    }
  }
}

// 1 Across is fixed at 123, so its first digit forces 1 Down to start with 1 and leaves 1 Down as
// the one entry that can vary.
TEST(LogicSolver, SeveralSolutionsShowTwoAndTheEntriesWhereTheyDiffer) {
  const Puzzle puzzle = LogicPuzzle(Corner, {{"1 Across", "123"}, {"1 Down", "A square"}});
  const LogicCheck check = CheckLogic(puzzle);
  ASSERT_EQ(check.verdict, LogicVerdict::Several);
  const int down = EntryNamed(puzzle, "1 Down");
  EXPECT_EQ(check.differing, std::vector<int>{down});
  EXPECT_NE(check.first[down], check.second[down]);
  EXPECT_EQ(check.first[EntryNamed(puzzle, "1 Across")], "123");
  // Which two the solver shows is left open. The candidates are the squares of 10 to 14, since 15
  // squared is 225 and no longer starts with 1.
  for (const std::string& answer : {check.first[down], check.second[down]})
    EXPECT_TRUE(answer == "100" || answer == "121" || answer == "144" || answer == "169" || answer == "196") << answer;
}

// Two ways to fail: a clue that clashes with the digits known, and a reference to an entry that
// does not exist. 125 is the only cube of three digits that starts with 1, and it is odd; the
// corner has no entry but 1 Across and 1 Down.
TEST(LogicSolver, NoSolutionNamesTheClueThatCannotHold) {
  // clang-format off
  const struct {
    const char* clue;
    const char* why;
  } clashes[] = {
      {"A cube; even", "1 Down, \"A cube; even\", cannot hold"},
      {"9 Down reversed", "1 Down, \"9 Down reversed\", there is no 9 Down"},
  };
  // clang-format on
  for (const auto& c : clashes) {
    const Puzzle puzzle = LogicPuzzle(Corner, {{"1 Across", "123"}, {"1 Down", c.clue}});
    const LogicCheck check = CheckLogic(puzzle);
    EXPECT_EQ(check.verdict, LogicVerdict::None) << c.clue;
    EXPECT_EQ(check.clashEntry, EntryNamed(puzzle, "1 Down")) << c.clue;
    // The whole sentence is compared, so a change of its wording in the solver has to be made here
    // too.
    EXPECT_EQ(check.clash, c.why);
  }
}

// The starting point comes first and gives 1 Down its first digit. Of the cubes 125, 216, 343, 512
// and 729 only 125 starts with 1, so the second step follows from the first.
TEST(LogicSolver, StepsFollowTheAnswersInTheOrderTheyAreFound) {
  const Puzzle puzzle = LogicPuzzle(Corner, {{"1 Across", "100 + 23"}, {"1 Down", "A cube"}});
  const LogicCheck check = CheckLogic(puzzle);
  // Asserted, because the lines below index both steps.
  ASSERT_EQ(check.steps.size(), 2u);
  EXPECT_EQ(check.steps[0].entry, EntryNamed(puzzle, "1 Across"));
  EXPECT_EQ(check.steps[0].answer, "123");
  EXPECT_EQ(check.steps[1].entry, EntryNamed(puzzle, "1 Down"));
  EXPECT_EQ(check.steps[1].answer, "125");
  // What was known of the answer just before this step: the 1 from the crossing, and a question
  // mark for each open square.
  EXPECT_EQ(check.steps[1].known, "1??");
}

// One puzzle, which has a single solution at Medium level, is cut short in three ways: by too
// small a budget, by a progress callback that says stop, and by a limit on the level.
TEST(LogicSolver, TheEndOfTheBudgetIsToldAndNeverTakenForASolution) {
  const Puzzle puzzle = LogicPuzzle(
      Block, {{"1 Across", "A square"}, {"1 Down", "A prime"}, {"2 Down", "A square"}, {"3 Across", "A square"}});
  LogicOptions small;
  small.budget = 10;
  EXPECT_EQ(CheckLogic(puzzle, small).verdict, LogicVerdict::GaveUp);
  LogicOptions stopped;
  // Returning false asks the solver to stop.
  stopped.progress = [](long, long) { return false; };
  stopped.budget = DefaultLogicBudget;
  // Stopping is asked for only every so often: a proof this small may finish first.
  const LogicCheck check = CheckLogic(puzzle, stopped);
  EXPECT_TRUE(check.verdict == LogicVerdict::GaveUp || check.verdict == LogicVerdict::One);
  LogicOptions easy;
  easy.upTo = LogicLevel::Easy;
  // A proof that needs more than the level allowed must say Beyond, not GaveUp: the two verdicts
  // tell a lack of method from a lack of budget.
  EXPECT_EQ(CheckLogic(puzzle, easy).verdict, LogicVerdict::Beyond);
}

// Random clues on small shapes, some true of the stored answers and some not: the solver and
// brute force agree on none, one or several, and on the one solution.
LogicPart RandomPart(std::mt19937& random) {
  // These forms speak of the answer alone. The ones in the second list also need one or two
  // references, which the caller adds once it knows the puzzle.
  static const LogicForm own[] = {LogicForm::Square,     LogicForm::Cube,       LogicForm::Prime,
                                  LogicForm::Triangular, LogicForm::Palindrome, LogicForm::Even,
                                  LogicForm::Odd,        LogicForm::MultipleOf, LogicForm::DigitSum};
  static const LogicForm related[] = {LogicForm::Reversed,      LogicForm::Plus,         LogicForm::Minus,
                                      LogicForm::SumOf,         LogicForm::DifferenceOf, LogicForm::MultipleOfEntry,
                                      LogicForm::FactorOfEntry, LogicForm::Rearranged,   LogicForm::LessThan,
                                      LogicForm::MoreThan,      LogicForm::Times};
  // The number runs from 2 to 13, and is drawn whether or not the form uses one. Braced values are
  // evaluated from left to right, so the draws come in a fixed order and a seed repeats its clues.
  if (random() % 2 == 0) return {own[random() % std::size(own)], Whole{2 + random() % 12}, {}};
  return {related[random() % std::size(related)], Whole{1 + random() % 9}, {}};
}

TEST(LogicSolver, AgreesWithBruteForceOnRandomCluesOnSmallShapes) {
  const std::vector<std::vector<std::string>> shapes = {Corner, Block, {"12", "34", "5."}, {"123", "4.5"}};
  // The seed is fixed and the standard lays down what mt19937 yields, so a failing round can be
  // run again by its number.
  std::mt19937 random(29);
  int counts[3] = {0, 0, 0};
  for (int round = 0; round < 120; ++round) {
    // A shape lends only its blank squares. Its digits are replaced by 1 to 9, so no stored answer
    // starts with 0, which both searches would refuse.
    std::vector<std::string> rows = shapes[round % shapes.size()];
    for (std::string& row : rows)
      for (char& c : row)
        if (c != '.') c = static_cast<char>('1' + random() % 9);
    Puzzle puzzle = LogicPuzzle(rows, {});
    const ClueNumbering numbering = NumberForReferences(puzzle);
    for (int i = 1; i <= puzzle.EntryCount; ++i) {
      LogicPart part = RandomPart(random);
      // Leans on the order of LogicForm: a form that names an entry must either be one GivesAnswer
      // accepts or stand at MultipleOfEntry or later. A new form placed elsewhere would be written
      // without its reference.
      if (GivesAnswer(part.form) || part.form >= LogicForm::MultipleOfEntry) {
        // Drawn from all entries, so a clue may name its own entry or two clues may name each
        // other. The solver has to agree with brute force on such loops too.
        const int other = 1 + static_cast<int>(random() % puzzle.EntryCount);
        part.refs.push_back(numbering.referenceOf.at(other));
        if (part.form == LogicForm::SumOf || part.form == LogicForm::DifferenceOf)
          part.refs.push_back(numbering.referenceOf.at(1 + static_cast<int>(random() % puzzle.EntryCount)));
      }
      if (random() % 4 == 0) continue;  // no clue at all
      // The part goes in as text, so each round also passes through the writer and the reader of
      // clues.
      puzzle.Entries[i].Clue = random() % 5 == 0 ? "a starting point" : LogicClueText({part});
    }
    const LogicCheck check = CheckLogic(puzzle);
    const auto brute = BruteSolutions(puzzle);
    SCOPED_TRACE(testing::Message() << "round " << round);
    // Must come before the next line, which would count a proof given up as several solutions.
    ASSERT_NE(check.verdict, LogicVerdict::GaveUp);
    ASSERT_EQ(check.verdict == LogicVerdict::None ? 0u : check.verdict == LogicVerdict::One ? 1u : 2u, brute.size());
    ++counts[brute.size()];
    if (brute.size() == 1) {
      EXPECT_EQ(std::vector<std::string>(check.first.begin() + 1, check.first.end()), brute[0]);
    }
  }
  // The rounds reach every verdict.
  EXPECT_GT(counts[0], 0);
  // Without these checks a change to the random clues could leave one verdict untested while every
  // round still passed.
  EXPECT_GT(counts[1], 0);
  EXPECT_GT(counts[2], 0);
}

}  // namespace
}  // namespace gw
