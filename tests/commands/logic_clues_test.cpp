// gridwise clues --logic and gridwise new --logic: the clues written give the saved puzzle one
// solution, as brute force finds it, and gridwise check agrees.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/run_gridwise.h"
#include "engines/files/puzzle_file.h"
#include "engines/files/puzzle_store.h"
#include "engines/logic/logic_clue.h"
#include "logic/logic_fixture.h"
#include "support/temp_directory.h"

namespace gw::test {
namespace {

// Six answers, each with an empty clue cell, so a clue that parses as a logic clue later was
// written by the program and not taken from the list.
const char* const List = "answer,clue\n125,\n236,\n347,\n58,\n169,\n92,\n";

// A failed read is reported but does not stop the test, since the ASSERT macros cannot be used in
// a function that returns a value; the caller then goes on with whatever the puzzle holds.
Puzzle Saved(const std::string& path) {
  Puzzle puzzle;
  EXPECT_TRUE(ReadPuzzleAt(path, puzzle).ok()) << path;
  return puzzle;
}

// Entries are numbered from 1, so the loop runs up to and including EntryCount.
int LogicClues(const Puzzle& puzzle) {
  int count = 0;
  for (int i = 1; i <= puzzle.EntryCount; ++i) count += ParseLogicClue(puzzle.Entries[i].Clue) ? 1 : 0;
  return count;
}

TEST(LogicCluesCommandTest, NewAndCluesWriteCluesWithOneSolutionThatCheckProves) {
  TempDirectory dir;
  WriteBytes("list.csv", List);
  const CommandOutcome made = RunGridwise({"new", "week", "--title", "Week", "--size", "10x8", "list.csv"});
  ASSERT_EQ(made.status, 0) << made.err;
  const CommandOutcome clued = RunGridwise({"clues", "week", "--logic", "medium"});
  ASSERT_EQ(clued.status, 0) << clued.err;
  EXPECT_NE(clued.out.find("one solution, "), std::string::npos) << clued.out;
  const Puzzle puzzle = Saved("WEEK.GWF");
  EXPECT_GT(LogicClues(puzzle), 0);
  const auto brute = BruteSolutions(puzzle);
  ASSERT_EQ(brute.size(), 1u);
  const CommandOutcome checked = RunGridwise({"check", "week"});
  EXPECT_EQ(checked.status, 0);
  // What check prints must equal the last line of clues' output. The search starts at size - 2 to
  // step over the final newline: in "ab\ncd\n" it starts at 4, finds the newline at 2, and leaves
  // "cd\n".
  EXPECT_EQ(checked.out, clued.out.substr(clued.out.rfind('\n', clued.out.size() - 2) + 1));

  // The same work in one step: new writes the logic clues itself, with no clues command after it.
  const CommandOutcome direct =
      RunGridwise({"new", "easy", "--title", "Easy", "--size", "10x8", "--logic", "easy", "list.csv"});
  ASSERT_EQ(direct.status, 0) << direct.err;
  EXPECT_NE(direct.out.find("one solution, easy"), std::string::npos) << direct.out;
  EXPECT_EQ(BruteSolutions(Saved("EASY.GWF")).size(), 1u);
}

TEST(LogicCluesCommandTest, ALevelThatIsNoneOfTheThreeIsAUsageError) {
  TempDirectory dir;
  // No list or puzzle is written here, so the usage message shows that the level is judged before
  // a missing file is. "Easy" is refused because case counts.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"clues", "week", "--logic", "tricky"},
                                               {"clues", "week", "--logic"},
                                               {"new", "week", "--title", "W", "--logic", "Easy", "list.csv"}}) {
    const CommandOutcome run = RunGridwise(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), "gridwise: --logic takes easy, medium or hard");
  }
}

}  // namespace
}  // namespace gw::test

namespace gw::test {
namespace {

TEST(LogicCluesCommandTest, FitRenumbersTheReferencesAndTheProofStillHolds) {
  TempDirectory dir;
  WriteBytes("list.csv", List);
  ASSERT_EQ(RunGridwise({"new", "week", "--title", "Week", "--size", "10x8", "--logic", "hard", "list.csv"}).status, 0);
  const std::string proof = RunGridwise({"check", "week"}).out;
  // Searching backwards from position 0 can match only at the very start, so this is a test of the
  // prefix.
  ASSERT_EQ(proof.rfind("one solution", 0), 0u) << proof;
  const CommandOutcome fitted = RunGridwise({"fit", "week", "--fit", "quick", "--size", "14x9"});
  ASSERT_EQ(fitted.status, 0) << fitted.err;
  const CommandOutcome checked = RunGridwise({"check", "week"});
  EXPECT_EQ(checked.status, 0) << checked.out;
  // Solved afresh from the file that fit wrote, so a reference left with its old number would show
  // here as no solution or several.
  EXPECT_EQ(BruteSolutions(Saved("WEEK.GWF")).size(), 1u);
}

}  // namespace
}  // namespace gw::test
