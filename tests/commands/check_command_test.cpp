// gridwise check on saved puzzles: one line for one, several or no solutions with its exit
// status, the deduction steps with --explain, and the usage errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/run_gridwise.h"
#include "engines/files/puzzle_file.h"
#include "logic/logic_fixture.h"
#include "support/temp_directory.h"

namespace gw::test {
namespace {

// 1 Across is the top row, 123, and 1 Down the first column, 125; they share the first digit, and
// the dots are not part of an entry.
const std::vector<std::string> Corner = {"123", "2..", "5.."};

// The name is relative to the current folder, so a TempDirectory must exist before the call. An
// earlier file of the same name is replaced.
void SavePuzzle(const std::string& name, const std::map<std::string, std::string>& clues) {
  Puzzle puzzle = LogicPuzzle(Corner, clues);
  puzzle.ScreenMode = ColourScreen;
  puzzle.Title = "Corner";
  WriteBytes(name, PuzzleFileText(puzzle));
}

// The clues decide the result, not the digits in the grid. In the second case 1 Across is a cube
// whose reverse starts with the same digit, and of 125, 216, 343, 512 and 729 only 343 does that.
// Neither clue can be solved alone there, hence 0 starting points.
TEST(CheckCommandTest, OneLineAndTheStatusTellTheSolutions) {
  TempDirectory dir;
  // clang-format off
  const struct {
    std::map<std::string, std::string> clues;
    int status;
    // The "several" line names two values even where more fit: even squares starting with 1 are
    // 100, 144 and 196. The only three-digit cube starting with 1 is 125, so asking for an even
    // one leaves no solution.
    std::string out;
  } cases[] = {
      {{{"1 Across", "100 + 23"}, {"1 Down", "A cube"}}, 0, "one solution, easy; 1 starting point\n"},
      {{{"1 Across", "A cube"}, {"1 Down", "1 Across reversed"}}, 0, "one solution, medium; 0 starting points\n"},
      {{{"1 Across", "123"}, {"1 Down", "A cube; odd"}}, 0, "one solution, easy; 1 starting point\n"},
      {{{"1 Across", "123"}, {"1 Down", "A square; even"}}, 1,
       "several solutions: 1 Down can be 100 or 144\n"},
      {{{"1 Across", "123"}, {"1 Down", "A cube; even"}}, 1, "no solution: 1 Down, \"A cube; even\", cannot hold\n"},
  };
  // clang-format on
  for (const auto& c : cases) {
    SavePuzzle("CORNER.GWF", c.clues);
    const CommandOutcome run = RunGridwise({"check", "corner"});
    EXPECT_EQ(run.status, c.status) << c.out;
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, "");
  }
}

TEST(CheckCommandTest, ExplainGivesTheStepsAPupilFollowsBeforeTheLine) {
  TempDirectory dir;
  SavePuzzle("CORNER.GWF", {{"1 Across", "100 + 23"}, {"1 Down", "A cube"}});
  const CommandOutcome run = RunGridwise({"check", "CORNER.GWF", "--explain"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "1. 1 Across is 123: its clue gives it\n"
            "2. 1 Down is 125: A cube, with 1?? known\n"
            "one solution, easy; 1 starting point\n");
}

TEST(CheckCommandTest, UsageErrorsAndAMissingPuzzle) {
  TempDirectory dir;
  // clang-format off
  const struct {
    std::vector<std::string> args;
    // Status 2 goes with a wrong command line and adds the usage line; a puzzle that is not found
    // is status 1 with the message alone.
    int status;
    std::string err;
  } cases[] = {
      {{"check"}, 2, "gridwise: no puzzle given\nusage: gridwise check PUZZLE [--explain]\n"},
      {{"check", "a", "b"}, 2, "gridwise: one puzzle only\nusage: gridwise check PUZZLE [--explain]\n"},
      {{"check", "a", "--explain=yes"}, 2, "gridwise: unknown option --explain=yes\nusage: gridwise check PUZZLE [--explain]\n"},
      {{"check", "nothere"}, 1, "gridwise: puzzle nothere not found\n"},
  };
  // clang-format on
  for (const auto& c : cases) {
    const CommandOutcome run = RunGridwise(c.args);
    EXPECT_EQ(run.status, c.status) << c.err;
    EXPECT_EQ(run.err, c.err);
  }
  const std::string help = RunGridwise({"check", "--help"}).out;
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(help.rfind("usage: gridwise check PUZZLE [--explain]\nProves whether", 0), 0u) << help;
  // The spaces around the option keep the usage line, which has it in brackets, from satisfying
  // the search.
  EXPECT_NE(help.find("  --explain "), std::string::npos) << "every option explained: " << help;
}

}  // namespace
}  // namespace gw::test

namespace gw::test {
namespace {

TEST(ExportLogicTest, CluesWithoutOneSolutionAreRefusedUnlessForced) {
  TempDirectory dir;
  // Three-digit squares starting with 1 are 100, 121, 144, 169 and 196; the message names the
  // first two.
  SavePuzzle("CORNER.GWF", {{"1 Across", "123"}, {"1 Down", "A square"}});
  const CommandOutcome refused = RunGridwise({"export", "corner", "corner.txt"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err,
            "gridwise: CORNER.GWF: several solutions: 1 Down can be 100 or 121; --force exports it all the same\n");
  // A refused export must not leave even an empty corner.txt behind.
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"CORNER.GWF"});
  const CommandOutcome forced = RunGridwise({"export", "corner", "corner.txt", "--force"});
  EXPECT_EQ(forced.status, 0);
  EXPECT_EQ(forced.err, "gridwise: warning: CORNER.GWF: several solutions: 1 Down can be 100 or 121\n");
  // With a cube, 1 Down can only be 125, so the same export now needs no --force.
  SavePuzzle("CORNER.GWF", {{"1 Across", "123"}, {"1 Down", "A cube"}});
  EXPECT_EQ(RunGridwise({"export", "corner", "corner.txt"}).status, 0);
}

}  // namespace
}  // namespace gw::test
