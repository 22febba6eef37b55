// gridwise fit and gridwise new --size auto: the layout of every number, the grid cut to the
// used squares, each clue with its answer, and the file left as it was on a failure.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "base/puzzle/puzzle.h"
#include "commands/run_gridwise.h"
#include "engines/files/puzzle_store.h"
#include "shell/command_table.h"
#include "support/pdf_reader.h"
#include "support/puzzle_grid.h"
#include "support/run_program.h"
#include "support/temp_directory.h"

namespace gw::test {
namespace {

// Twelve answers, one to a line, five of them with a clue after the comma. The summaries below
// count on the twelve, and ExpectCluesWithAnswers on the five.
const std::string TeachersList =
    "1235,Clue 1235\n3534\n1884,Clue 1884\n87\n21,Clue 21\n144\n365\n60,Clue 60\n1066\n4096\n720,Clue 720\n12\n";

// Commands are given bare names such as "week", while the tests look for the stored file as
// WEEK.GWF in the temporary directory.
class FitCommandTest : public ::testing::Test {
 protected:
  Puzzle Read(const std::string& name) {
    Puzzle puzzle;
    // A fatal ASSERT is only allowed in functions that return void, so a failed read is recorded
    // here and the puzzle is returned as it stands.
    EXPECT_EQ(ReadPuzzleAt((dir.Path() / name).string(), puzzle).message(), "");
    return puzzle;
  }
  TempDirectory dir;
};

// Every clue given in the list is still with its answer.
void ExpectCluesWithAnswers(const Puzzle& puzzle) {
  for (int i = 1; i <= puzzle.EntryCount; ++i) {
    const Entry& entry = puzzle.Entries[i];
    const std::string text = entry.Text;
    // These are the five answers that have a clue in TeachersList; a change to that list has to be
    // made here too. An answer without one must keep an empty clue, so a clue that moved to
    // another entry while the layout was made fails on both sides.
    if (text == "1235" || text == "1884" || text == "21" || text == "60" || text == "720")
      EXPECT_EQ(entry.Clue.str(), "Clue " + text);
    else
      EXPECT_EQ(entry.Clue.str(), "") << text;
  }
}

// The quick construction leaves three numbers out of this list, which gives the full fit something
// to gain on the same file. Its exact output is asserted first, because without those gaps the
// later count of 12 would say nothing.
TEST_F(FitCommandTest, FitPlacesWhatCreatesConstructionLeftOut) {
  ASSERT_EQ(RunGridwise({"new", "week", "--title", "W", "--fit", "quick", "-"}, TeachersList).out,
            "Placed 9 of 12 numbers in a 24x14 grid.\nNot placed: 720 (no crossing place left), 21 (no crossing place "
            "left), 60 (no crossing place left)\n");
  // No size is given, so the fit works in the size the puzzle already has, 24x14.
  const CommandOutcome run = RunGridwise({"fit", "week"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "Placed 12 of 12 numbers in a 24x14 grid.\n");
  const Puzzle puzzle = Read("WEEK.GWF");
  EXPECT_EQ(PlacedCount(puzzle), 12);
  ExpectCluesWithAnswers(puzzle);
  // Quick again is Create's construction once more.
  EXPECT_EQ(RunGridwise({"fit", "week", "--fit", "quick"}).out,
            "Placed 9 of 12 numbers in a 24x14 grid.\nNot placed: 720 (no crossing place left), 21 (no crossing place "
            "left), 60 (no crossing place left)\n");
}

TEST_F(FitCommandTest, SizeAutoCutsTheGridToTheUsedSquaresAndRoundTrips) {
  const CommandOutcome made = RunGridwise({"new", "week", "--title", "W", "--size", "auto", "-"}, TeachersList);
  EXPECT_EQ(made.status, 0) << made.err;
  // The stored puzzle is read first and the expected summary is built from its size, so the
  // message and the file are checked against each other.
  const Puzzle puzzle = Read("WEEK.GWF");
  EXPECT_EQ(made.out, "Placed 12 of 12 numbers in a " + std::to_string(puzzle.GridWidth) + "x" +
                          std::to_string(puzzle.GridHeight) + " grid.\n");
  // The narrowest layout whose squares print at 15 mm, where the box alone took 9 by 8.
  EXPECT_EQ(puzzle.GridWidth, 7);
  EXPECT_LE(puzzle.GridHeight, 8);
  // The used squares reach every edge of the cut grid.
  bool left = false, right = false, top = false, bottom = false;
  for (int x = 1; x <= puzzle.GridWidth; ++x)
    for (int y = 1; y <= puzzle.GridHeight; ++y)
      if (puzzle.Grid[x][y] != ' ') {
        // Each flag stays true once a used square touches its edge: in a grid 7 wide, a square at
        // x = 7 sets right. A corner square sets two flags at once.
        left |= x == 1, right |= x == puzzle.GridWidth, top |= y == 1, bottom |= y == puzzle.GridHeight;
      }
  // A flag still false would mean an empty row or column left at that edge, so the cut was not
  // tight.
  EXPECT_TRUE(left && right && top && bottom);
  ExpectCluesWithAnswers(puzzle);
  // Fitting the cut puzzle in its own size keeps every number placed; auto gives the same again.
  EXPECT_EQ(RunGridwise({"fit", "week"}).out, made.out);
  EXPECT_EQ(RunGridwise({"fit", "week", "--size", "auto"}).out, made.out);
  // Equal summaries only show the same size and count. This compares the whole puzzle after both
  // fits, so each number must be back in its place with its clue.
  EXPECT_EQ(Read("WEEK.GWF"), puzzle);
}

// Status 2 stands for a command line that cannot be accepted, status 1 for a request that is well
// formed but cannot be carried out, such as an unknown puzzle or a grid too small for the answers.
// In both cases standard output stays empty and the stored file keeps its bytes.
TEST_F(FitCommandTest, FailuresLeaveTheFileAsItWas) {
  ASSERT_EQ(RunGridwise({"new", "week", "--title", "W", "--size", "5x5", "--fit", "quick", "-"}, "123\n345\n").status,
            0);
  const std::string before = ReadBytes(dir.Path() / "WEEK.GWF");
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string error;
  };
  // clang-format off
  const std::vector<Case> cases{
      {{"fit", "nothing"}, 1, "gridwise: puzzle nothing not found\n"},
      {{"fit", "week", "--fit", "best"}, 2, "gridwise: --fit takes all or quick\n"},
      {{"fit", "week", "--size", "30x3"}, 2, "gridwise: --size takes WxH (3 to 24 across, 3 to 14 down) or auto\n"},
      {{"fit"}, 2, "gridwise: no puzzle given\n"},
      {{"fit", "week", "other"}, 2, "gridwise: one puzzle only\n"},
      {{"fit", "week", "--all"}, 2, "gridwise: unknown option --all\n"},
      {{"fit", "week", "--effort", "0"}, 2, "gridwise: --effort takes a whole number from 1 to 100\n"},
      {{"fit", "week", "--effort", "many"}, 2, "gridwise: --effort takes a whole number from 1 to 100\n"},
  };
  // clang-format on
  for (const Case& c : cases) {
    const CommandOutcome run = RunGridwise(c.args);
    EXPECT_EQ(run.status, c.status) << c.args.back();
    // Only the beginning is compared, which leaves room for further text after the message.
    EXPECT_TRUE(run.err.starts_with(c.error)) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(ReadBytes(dir.Path() / "WEEK.GWF"), before) << c.args.back();
  }
  // Both answers have six digits, so each just fills a row or column of the 6x6 grid, and neither
  // can lie in the 3x3 grid asked for below.
  ASSERT_EQ(
      RunGridwise({"new", "long", "--title", "W", "--size", "6x6", "--fit", "quick", "-"}, "123456\n654321\n").status,
      0);
  // The bytes are taken before the fit that must fail, so even a rewrite with the same puzzle in
  // another form would be noticed.
  const std::string longBefore = ReadBytes(dir.Path() / "LONG.GWF");
  const CommandOutcome tooSmall = RunGridwise({"fit", "long", "--size", "3x3"});
  EXPECT_EQ(tooSmall.status, 1);
  EXPECT_EQ(tooSmall.err, "gridwise: no answer is short enough to lie across or down a grid of 3x3\n");
  EXPECT_EQ(ReadBytes(dir.Path() / "LONG.GWF"), longBefore);
}

TEST_F(FitCommandTest, EffortAsksForMoreWork) {
  const CommandOutcome made =
      RunGridwise({"new", "week", "--title", "W", "--size", "6x6", "--effort", "3", "-"}, "123\n345\n531\n");
  EXPECT_EQ(made.status, 0) << made.err;
  EXPECT_EQ(made.out, "Placed 3 of 3 numbers in a 6x6 grid.\n");
  // The value may also follow an equals sign. The summary must match that of the first command,
  // 6x6 included, as the size comes from the stored puzzle.
  const CommandOutcome fitted = RunGridwise({"fit", "week", "--effort=2"});
  EXPECT_EQ(fitted.status, 0) << fitted.err;
  EXPECT_EQ(fitted.out, made.out);
}

// The width of one square of the PDF's grid, from its shaded frame: a third of a square of
// frame on each side.
double SquareWidth(const std::string& pdf, int columns) {
  // The frame adds a third of a square on the left and on the right, so its full width is columns
  // + 2/3 squares: for 7 columns and a frame 230 wide, 230 / 7.667 = 30. The 2.0 is needed, since
  // 2 / 3 in whole numbers is 0.
  const FoundBox frame = ShadedFrame(RenderPdfPage(pdf, 1, 100));
  EXPECT_TRUE(frame.found) << pdf;
  return (frame.right - frame.left) / (columns + 2.0 / 3);
}

TEST_F(FitCommandTest, ExportsOfACutGridReadBack) {
  // Seven answers of the list have no clue, and an export is refused while a placed entry lacks
  // one, so suggestions are filled in first. The quick layout is kept in the 24x14 grid, which
  // leaves the export something to cut.
  ASSERT_EQ(
      RunGridwise({"new", "week", "--title", "W", "--fit", "quick", "--suggest-clues", "1", "-"}, TeachersList).status,
      0);
  const Puzzle puzzle = Read("WEEK.GWF");
  // The limits start at the opposite ends, so the first used square replaces all four.
  int left = MaxGridWidth, top = MaxGridHeight, right = 0, bottom = 0;
  for (int y = 1; y <= puzzle.GridHeight; ++y)
    for (int x = 1; x <= puzzle.GridWidth; ++x)
      if (puzzle.Grid[x][y] != ' ')
        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
  for (const char* output : {"cut.ipuz", "cut.pdf", "cut.html"})
    ASSERT_EQ(RunGridwise({"export", "week", output}).status, 0) << output;
  // The same puzzle with its whole grid, as the measure for how much larger the squares of the cut
  // grid are printed.
  ASSERT_EQ(RunGridwise({"export", "week", "whole.pdf", "--full-grid"}).status, 0);
  const nlohmann::json doc = nlohmann::json::parse(ReadBytes(dir.Path() / "cut.ipuz"));
  EXPECT_EQ(doc["dimensions"]["width"], right - left + 1);
  EXPECT_EQ(doc["dimensions"]["height"], bottom - top + 1);
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x)
      EXPECT_EQ(doc["solution"].at(y - top).at(x - left),
                puzzle.Grid[x][y] == ' ' ? "#" : std::string(1, puzzle.Grid[x][y]));
  EXPECT_GT(SquareWidth((dir.Path() / "cut.pdf").string(), right - left + 1),
            1.3 * SquareWidth((dir.Path() / "whole.pdf").string(), MaxGridWidth));
  // The upper limit is 15 mm turned into points of 1/72 inch, 15 * 72 / 25.4 = 42.5, with 1 to
  // spare for measuring on a rendered page.
  EXPECT_LE(SquareWidth((dir.Path() / "cut.pdf").string(), right - left + 1), 15 * 72 / 25.4 + 1);
}

// On a terminal a long fit shows its progress on one line: each figure once, going up, and the
// line cleared before the summary.
TEST_F(FitCommandTest, TheProgressLineChangesOnlyWithItsFigure) {
  std::string list;
  // The list is worked out by formula, so it is the same on each run. The lengths go from 3 to 9
  // digits: i = 1 gives 1000003 cut to 4 digits, 1000, and i = 2 gives 4000012 cut to 5, 40000.
  for (long i = 1; i <= 40; ++i) list += std::to_string(1000003 * i * i % 987654321).substr(0, 3 + i % 7) + "\n";
  WriteBytes("forty.csv", list);
  RunOptions onATerminal;
  // script runs the program on a pseudo-terminal, -e passes on its exit status and the typescript
  // goes to /dev/null. After sh -c, the first word is $0 and the rest are $*, together the program
  // and its arguments. What the program writes to the terminal arrives in run.out, errors
  // included, hence run.out in the failure messages.
  onATerminal.wrapper = {"sh", "-c", "exec script -qec \"$0 $*\" /dev/null"};
  const ProgramRun run = RunProgram({"new", "big", "--title", "T", "forty.csv"}, onATerminal);
  ASSERT_EQ(run.status, 0) << run.out;
  // A return to the start of the line, blanks over the old text, and a return again, so that the
  // summary starts in the first column.
  const std::string clear = "\r" + std::string(22, ' ') + "\r";
  const std::size_t cleared = run.out.find(clear);
  ASSERT_NE(cleared, std::string::npos) << run.out;
  EXPECT_EQ(run.out.substr(cleared + clear.size()).rfind("Placed ", 0), 0u) << run.out;
  std::vector<int> figures;
  const std::string shown = run.out.substr(0, cleared);
  // The searched text is 12 characters long with its carriage return, so the figure starts at at +
  // 12. Three characters are enough for 100, and stoi stops at the first one that is not a digit.
  for (std::size_t at = shown.find("\rFitting... "); at != std::string::npos; at = shown.find("\rFitting... ", at + 1))
    figures.push_back(std::stoi(shown.substr(at + 12, 3)));
  // Without this the two checks below would pass on an empty list.
  ASSERT_FALSE(figures.empty()) << "the fit ended within a second: " << run.out;
  EXPECT_TRUE(std::is_sorted(figures.begin(), figures.end()));
  // In a sorted list equal figures stand side by side, so looking at neighbours is enough;
  // together the two checks mean that the figures strictly rise.
  EXPECT_EQ(std::adjacent_find(figures.begin(), figures.end()), figures.end()) << "a figure written twice";
}

TEST_F(FitCommandTest, HelpNamesTheOptions) {
  for (const char* command : {"fit", "new"}) {
    const CommandOutcome run = RunGridwise({command, "--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("--fit quick"), std::string::npos) << command;
    EXPECT_NE(run.out.find("--size auto"), std::string::npos) << command;
    EXPECT_NE(run.out.find("--effort N"), std::string::npos) << command;
    EXPECT_NE(run.out.find("3 to 24 across, 3 to 14 down"), std::string::npos) << command;
    EXPECT_NE(run.out.find("a 24x14 search"), std::string::npos) << command;
    // Searching backwards from position 0 can only match at the very start, so the help must open
    // with the usage line of its own command.
    EXPECT_EQ(run.out.rfind("usage: gridwise " + std::string(command), 0), 0u) << command;
  }
  // Every option of every command is explained on a line of its own.
  // clang-format off
  const std::vector<std::pair<const char*, std::vector<const char*>>> options = {
      {"clues", {"--level N", "--all", "--dry-run"}},
      {"export", {"--format FORMAT", "--no-solution", "--full-grid"}},
      {"new", {"--title TITLE", "--size WxH", "--fit all", "--suggest-clues LEVEL", "--force"}},
      {"fit", {"--fit all", "--fit quick", "--size WxH", "--size auto"}},
  };
  // clang-format on
  for (const auto& [command, names] : options) {
    const CommandOutcome run = RunGridwise({command, "--help"});
    EXPECT_EQ(run.status, 0) << command;
    // The line break and two spaces before the name, and the space after it, make sure that the
    // option heads its own line; a mention in the usage line or within another explanation does
    // not count.
    for (const char* name : names)
      EXPECT_NE(run.out.find("\n  " + std::string(name) + " "), std::string::npos) << command << " " << name;
  }
  const CommandOutcome help = RunGridwise({"--help"});
  EXPECT_NE(help.out.find("gridwise fit PUZZLE"), std::string::npos);
  // The key and the words are taken from the command table, so this check follows the home screen
  // when either is changed there.
  const HomeCommand& fitAll = *CommandOf(FitAllCode);  // the home screen's own key for it
  EXPECT_NE(help.out.find(KeyNameOf(fitAll) + " " + fitAll.helpWords), std::string::npos);
}

}  // namespace
}  // namespace gw::test
