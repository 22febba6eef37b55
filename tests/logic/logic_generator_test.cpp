// The generator of logic clues on puzzles built from seeded lists: every clue holds for its
// answer, no references go round in a loop, and brute force, apart from the solver, finds the
// stored answers as the one solution.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>

#include "engines/construction/search.h"
#include "engines/logic/clue_references.h"
#include "engines/logic/logic_clue.h"
#include "engines/logic/logic_generator.h"
#include "logic/logic_fixture.h"
#include "support/puzzle_grid.h"

namespace gw {
namespace {

// Six answers of two or three digits, laid out as Create lays them out.
Puzzle SeededPuzzle(std::uint32_t seed) {
  std::mt19937 random(seed);
  Puzzle puzzle;
  ResetPuzzle(puzzle);
  puzzle.GridWidth = 8;
  puzzle.GridHeight = 7;
  puzzle.EntryCount = 6;
  for (int i = 1; i <= puzzle.EntryCount; ++i) {
    std::string text(2 + random() % 2, '0');
    for (std::size_t k = 0; k < text.size(); ++k)
      text[k] = static_cast<char>((k == 0 ? '1' : '0') + random() % (k == 0 ? 9 : 10));
    puzzle.Entries[i].Text = text;
  }
  SortEntries(puzzle);
  ConstructPuzzle(puzzle);
  return puzzle;
}

std::vector<std::string> StoredAnswers(const Puzzle& puzzle) {
  std::vector<std::string> answers;
  for (int i = 1; i <= puzzle.EntryCount; ++i)
    answers.push_back(puzzle.Entries[i].Placed() ? puzzle.Entries[i].Text.str() : "");
  return answers;
}

// Each logic clue holds for the stored answers of its entry and of those it names, and the
// names never lead back to where they started.
void ExpectTrueCluesWithoutLoops(const Puzzle& puzzle) {
  const ClueNumbering numbering = NumberForReferences(puzzle);
  std::map<int, std::set<int>> names;
  for (int i = 1; i <= puzzle.EntryCount; ++i) {
    const std::optional<LogicClue> clue = ParseLogicClue(puzzle.Entries[i].Clue);
    if (!clue) continue;
    for (const LogicPart& part : *clue) {
      std::vector<std::string> refs;
      for (const ClueReference& ref : part.refs) {
        const int named = numbering.EntryOf(ref).value_or(0);
        ASSERT_NE(named, 0) << puzzle.Entries[i].Clue.str();
        refs.push_back(puzzle.Entries[named].Text);
        names[i].insert(named);
      }
      EXPECT_TRUE(PartHolds(part, puzzle.Entries[i].Text, refs)) << puzzle.Entries[i].Clue.str();
    }
  }
  // Follow the names from each entry: a loop comes back within as many steps as there are entries.
  for (const auto& [start, first] : names) {
    std::set<int> reached = first;
    for (int step = 0; step < puzzle.EntryCount; ++step)
      for (int e : std::set<int>(reached))
        if (names.contains(e)) reached.insert(names[e].begin(), names[e].end());
    EXPECT_FALSE(reached.contains(start)) << "entry " << start << " names itself round a loop";
  }
}

TEST(LogicGenerator, PuzzlesOfEveryLevelHaveTheStoredAnswersAsTheirOneSolution) {
  std::map<LogicLevel, int> startingPoints;
  for (std::uint32_t seed = 1; seed <= 8; ++seed) {
    for (LogicLevel level : {LogicLevel::Easy, LogicLevel::Medium, LogicLevel::Hard}) {
      Puzzle puzzle = SeededPuzzle(seed);
      LogicRequest request;
      request.level = level;
      const LogicOutcome outcome = GenerateLogicClues(puzzle, request);
      SCOPED_TRACE(testing::Message() << "seed " << seed << ", " << LevelName(level));
      ASSERT_EQ(outcome.check.verdict, LogicVerdict::One);
      ASSERT_FALSE(outcome.written.empty());
      EXPECT_LE(static_cast<int>(outcome.check.level), static_cast<int>(level));
      ExpectTrueCluesWithoutLoops(puzzle);
      const auto brute = test::BruteSolutions(puzzle);
      ASSERT_EQ(brute.size(), 1u);
      EXPECT_EQ(brute[0], StoredAnswers(puzzle));
      startingPoints[level] += outcome.check.startingPoints;
    }
  }
  // Each level leaves most entries to be worked out.
  for (const auto& [level, count] : startingPoints) EXPECT_LT(count, 8 * 6 / 2) << LevelName(level);
}

TEST(LogicGenerator, TheSamePuzzleGetsTheSameCluesAndTheTeachersOwnStayUnlessAll) {
  Puzzle first = SeededPuzzle(3), second = SeededPuzzle(3);
  int own = 0;
  for (int i = 1; i <= first.EntryCount && own == 0; ++i)
    if (first.Entries[i].Placed()) own = i;
  first.Entries[own].Clue = second.Entries[own].Clue = "My own clue";
  LogicRequest request;
  GenerateLogicClues(first, request);
  GenerateLogicClues(second, request);
  for (int i = 1; i <= first.EntryCount; ++i) EXPECT_EQ(first.Entries[i].Clue, second.Entries[i].Clue) << i;
  EXPECT_EQ(first.Entries[own].Clue, "My own clue");
  request.all = true;
  const LogicOutcome outcome = GenerateLogicClues(first, request);
  EXPECT_NE(first.Entries[own].Clue, "My own clue");
  EXPECT_EQ(outcome.check.verdict, LogicVerdict::One);
}

TEST(LogicGenerator, APuzzleWhoseOwnCluesCannotHoldIsLeftAsItWas) {
  Puzzle puzzle = test::LogicPuzzle({"123", "2..", "5.."}, {{"1 Down", "A cube; even"}});
  const Puzzle before = puzzle;
  const LogicOutcome outcome = GenerateLogicClues(puzzle, {});
  EXPECT_EQ(outcome.check.verdict, LogicVerdict::None);
  EXPECT_TRUE(outcome.written.empty());
  EXPECT_EQ(puzzle, before);
}

}  // namespace
}  // namespace gw
