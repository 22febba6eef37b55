// gridwise clues on saved puzzles: the clues it writes work out to their entries, the rest of
// the file keeps its bytes, and every error has its status and one line.
#include "commands/clues_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "base/toolkit/cp437.h"
#include "commands/run_gridwise.h"
#include "engines/files/puzzle_file.h"
#include "engines/suggestions/clue_suggestions.h"
#include "suggestions/clue_evaluator.h"
#include "support/temp_directory.h"

namespace gw::test {
namespace {

namespace fs = std::filesystem;

// Checks the parsing alone, without a puzzle file. A word after "--" is a puzzle name even if it
// looks like an option, and "-" by itself is one too.
TEST(CluesArgumentsTest, ATableOfCommandLines) {
  struct Case {
    Arguments args;
    bool accepted;
    std::string puzzle = "";
    // Level 0 in a request means that no --level was given, which is why the table has "--level 0"
    // refused.
    int level = 0;
    bool all = false, dryRun = false;
  };
  // clang-format off
  const std::vector<Case> cases{
      {{"music"}, true, "music"},
      {{"music", "--all"}, true, "music", 0, true},
      {{"--dry-run", "music"}, true, "music", 0, false, true},
      {{"--level", "3", "music", "--all", "--dry-run"}, true, "music", 3, true, true},
      {{"--level=1", "music"}, true, "music", 1},
      {{"--", "--all"}, true, "--all"},
      {{"-"}, true, "-"},
      {{}, false},
      {{"a", "b"}, false},
      {{"music", "--level"}, false},
      {{"music", "--level", "4"}, false},
      {{"music", "--level", "0"}, false},
      {{"music", "--level="}, false},
      {{"music", "--all=yes"}, false},
      {{"music", "--force"}, false},
      {{"music", "-a"}, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Brackets round each argument keep empty ones and word boundaries visible in a failure
    // message.
    std::string joined;
    for (const std::string& arg : c.args) joined += "[" + arg + "]";
    const auto request = ParseCluesArguments(c.args);
    // Has to be an ASSERT: after a wrong answer the checks below would read a request that is not
    // there.
    ASSERT_EQ(request.ok(), c.accepted) << joined << " " << request.message();
    if (!request.ok()) {
      EXPECT_FALSE(request.message().empty()) << joined;
      continue;
    }
    EXPECT_EQ(request->puzzle, c.puzzle) << joined;
    EXPECT_EQ(request->level, c.level) << joined;
    EXPECT_EQ(request->all, c.all) << joined;
    EXPECT_EQ(request->dryRun, c.dryRun) << joined;
  }
}

// A 6 by 4 puzzle: 12345 and 57 placed, 57 with a clue; 0123 placed (a leading zero: no
// suggestion); 999 not placed.
Puzzle TestPuzzle() {
  Puzzle p;
  p.GridWidth = 6;
  p.GridHeight = 4;
  p.EntryCount = 4;
  p.ScreenMode = 2;
  p.FileName = "TEST.TT";
  p.Title = "  Test puzzle ";
  const auto place = [&](int i, const std::string& text, int col, int row, char dir, const std::string& clue) {
    // Entries count from 1, as do the columns and rows of the grid.
    Entry& e = p.Entries[i];
    e.Text = text;
    e.Col = col;
    e.Row = row;
    e.Dir = dir;
    e.Clue = clue;
  };
  place(1, "12345", 1, 1, 'A', "");
  place(2, "57", 6, 1, 'D', "Old clue ");
  place(3, "0123", 1, 3, 'A', "");
  // Column 0, row 0 and direction N mark an entry that is not placed, so it gets no digits in the
  // grid below.
  place(4, "999", 0, 0, 'N', "");
  // Blanks must go in before the digits, or they would wipe them out. The digits then have to
  // agree with the entries, since a puzzle whose grid differs from them is refused as damaged when
  // it is read.
  for (int x = 1; x <= 6; ++x)
    for (int y = 1; y <= 4; ++y) p.Grid[x][y] = ' ';
  for (int i = 0; i < 5; ++i) p.Grid[1 + i][1] = "12345"[i];
  p.Grid[6][1] = '5';
  p.Grid[6][2] = '7';
  for (int i = 0; i < 4; ++i) p.Grid[1 + i][3] = "0123"[i];
  return p;
}

// Splits at CR LF only. Text after the last CR LF is dropped, so "a\r\nb" gives just "a"; a caller
// that cares about the end of the file must check it separately.
std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (std::size_t end; (end = bytes.find("\r\n", from)) != std::string::npos; from = end + 2)
    lines.push_back(bytes.substr(from, end - from));
  return lines;
}

// Where each entry's clue stands among the file's lines (from 0).
constexpr std::size_t ClueLine(int entry) { return 6 * static_cast<std::size_t>(entry) + 5; }

class CluesCommandTest : public ::testing::Test {
 protected:
  // Runs before each test, and every test has its own fixture and folder, so changes made by one
  // test never reach another.
  void SetUp() override { WriteBytes(dir.Path() / "TEST.GWF", original); }

  // The file now, line by line, with the lines expected to change taken out and returned.
  std::vector<std::string> ChangedClueLines(std::vector<int> entries) {
    const std::string now = ReadBytes(dir.Path() / "TEST.GWF");
    std::vector<std::string> before = Lines(original), after = Lines(now);
    // The distance is 1 only when the last byte is a line feed. Lines would silently drop an
    // unfinished last line, so it has to be caught here.
    EXPECT_EQ(now.size() - now.find_last_of('\n'), 1u) << "the file still ends in CR LF";
    EXPECT_EQ(before.size(), after.size());
    std::vector<std::string> changed;
    for (int e : entries) {
      changed.push_back(after.at(ClueLine(e)));
      // Blanking the clue in both copies takes it out of the comparison below. Entry 1 has its
      // clue at index 11 and entry 2 at index 17: six lines of header, then six for each entry
      // with the clue last.
      before.at(ClueLine(e)) = after.at(ClueLine(e)) = "";
    }
    EXPECT_EQ(before, after) << "every other line keeps its bytes";
    return changed;
  }

  TempDirectory dir;
  const std::string original = PuzzleFileText(TestPuzzle());
};

// Works the clue out again and compares the result with the entry's digits, so a test need not
// know the wording of a suggestion.
void ExpectClueFor(const std::string& entry, const std::string& clue) {
  std::string why;
  const auto read = EvaluateClue(clue, why);
  // Leaves only this helper when it fails, not the calling test, but guards the use of read below.
  ASSERT_TRUE(read) << clue << ": " << why;
  EXPECT_EQ(Decimal(read->value), entry) << clue;
}

// Of the four entries only 12345 changes: 57 keeps its old clue, 0123 gets a warning because there
// is nothing to suggest, and 999 is passed over silently as it is not placed.
TEST_F(CluesCommandTest, PlacedEntriesWithoutAClueGetTheirFirstSuggestion) {
  const CommandOutcome run = RunGridwise({"clues", "test"});
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string clue = SuggestClues("12345", 2).at(0);
  EXPECT_EQ(run.out, "12345  " + clue + "\n");
  EXPECT_EQ(run.err, "gridwise: warning: no clue to suggest for 0123\n");
  const std::vector<std::string> written = ChangedClueLines({1});
  EXPECT_EQ(written.at(0), clue);
  ExpectClueFor("12345", written.at(0));
  // Nothing else may remain in the folder, such as a temporary or backup file.
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"TEST.GWF"});
}

TEST_F(CluesCommandTest, AllReplacesEveryPlacedClueAtTheLevelAsked) {
  // The environment asks for level 1, so getting the level 3 clues proves that the option wins.
  const CommandOutcome run = RunGridwise({"clues", "TEST.GWF", "--all", "--level", "3"}, "", {"GRIDWISE_CLUE_LEVEL=1"});
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string first = SuggestClues("12345", 3).at(0), second = SuggestClues("57", 3).at(0);
  // Clues are printed in UTF-8 but stored in code page 437, so the output is converted here while
  // the lines of the file are compared unconverted.
  EXPECT_EQ(run.out, "12345  " + Cp437ToUtf8(first) + "\n57  " + Cp437ToUtf8(second) + "\n");
  EXPECT_EQ(ChangedClueLines({1, 2}), (std::vector<std::string>{first, second}));
  ExpectClueFor("57", second);
}

// Level 1 differs from the default of 2, so a variable that was ignored would be noticed wherever
// the two levels suggest different clues.
TEST_F(CluesCommandTest, TheLevelComesFromTheEnvironmentWithoutLevel) {
  const CommandOutcome run = RunGridwise({"clues", "Test"}, "", {"GRIDWISE_CLUE_LEVEL=1"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ChangedClueLines({1}), std::vector<std::string>{SuggestClues("12345", 1).at(0)});
}

TEST_F(CluesCommandTest, DryRunPrintsTheCluesAndWritesNothing) {
  const CommandOutcome run = RunGridwise({"clues", "--dry-run", "--all", "test"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "12345  " + Cp437ToUtf8(SuggestClues("12345", 2).at(0)) + "\n57  " +
                         Cp437ToUtf8(SuggestClues("57", 2).at(0)) + "\n");
  EXPECT_EQ(ReadBytes(dir.Path() / "TEST.GWF"), original);
}

// After the first run 12345 has its clue, and 0123 still has none to get, so the second run has
// nothing to write.
TEST_F(CluesCommandTest, APuzzleWithNothingToFillIsLeftAsItIs) {
  ASSERT_EQ(RunGridwise({"clues", "test"}).status, 0);
  const std::string filled = ReadBytes(dir.Path() / "TEST.GWF");
  const CommandOutcome again = RunGridwise({"clues", "test"});
  EXPECT_EQ(again.status, 0);
  EXPECT_EQ(again.out, "");
  EXPECT_EQ(ReadBytes(dir.Path() / "TEST.GWF"), filled);
  // Makes sure that the first run did change the file; otherwise the comparison above would prove
  // nothing.
  EXPECT_NE(filled, original);
}

// A damaged file is named as export names it, and kept as it is.
TEST_F(CluesCommandTest, ADamagedFileIsNamedAndKept) {
  // A grid row cut short, as a reader sees a file being rewritten in place.
  const std::string rows = "0123  \r\n      \r\n";
  // The cut below removes exactly this many bytes from the end, so the file must really end in
  // these two grid rows.
  ASSERT_TRUE(original.ends_with(rows));
  const std::string cut = original.substr(0, original.size() - rows.size()) + "01\r\n      \r\n";
  WriteBytes(dir.Path() / "CUT.GWF", cut);
  const CommandOutcome run = RunGridwise({"clues", "cut"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "gridwise: CUT.GWF: Damaged file: the grid disagrees with entry 3 (line 19)!\n");
  EXPECT_EQ(ReadBytes(dir.Path() / "CUT.GWF"), cut);
}

// Texts longer than the puzzle holds, from a file edited by hand: told on the line of the file,
// and said to be written back cut.
TEST_F(CluesCommandTest, TextsCutOnReadingAreToldAndSaidToBeWrittenBack) {
  std::vector<std::string> lines = Lines(original);
  lines.at(5) = std::string(72, 't');
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  WriteBytes(dir.Path() / "TEST.GWF", bytes);
  const std::string told = "gridwise: warning: TEST.GWF, line 6: the title cut to 38 characters";
  // The line break straight after the message matters: a command that does not write the puzzle
  // must not say that it was written back.
  EXPECT_TRUE(RunGridwise({"export", "test", "-", "--format", "txt"}).err.starts_with(told + "\n"));
  // The dry run has to come before the real one, which shortens the title in the file and so ends
  // the warning.
  const CommandOutcome dry = RunGridwise({"clues", "test", "--dry-run"});
  EXPECT_EQ(dry.status, 0) << dry.err;
  EXPECT_TRUE(dry.err.starts_with(told + "\n")) << dry.err;
  const CommandOutcome run = RunGridwise({"clues", "test"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(run.err.starts_with(told + ", and written back so\n")) << run.err;
  EXPECT_EQ(Lines(ReadBytes(dir.Path() / "TEST.GWF")).at(5), std::string(38, 't'));
  // Written back cut, the file now holds its texts whole: nothing more to tell of them.
  const CommandOutcome again = RunGridwise({"clues", "test", "--dry-run"});
  // Looks only for the cutting message, as other warnings, like the one for 0123, may still
  // appear.
  EXPECT_EQ(again.err.find("cut to"), std::string::npos) << again.err;
}

TEST_F(CluesCommandTest, ALinkedPuzzleIsWrittenThroughItsLink) {
  fs::rename(dir.Path() / "TEST.GWF", dir.Path() / "target.gwf");
  fs::create_symlink("target.gwf", dir.Path() / "LINKED.GWF");
  ASSERT_EQ(RunGridwise({"clues", "linked"}).status, 0);
  EXPECT_TRUE(fs::is_symlink(dir.Path() / "LINKED.GWF"));
  EXPECT_NE(ReadBytes(dir.Path() / "target.gwf"), original);
}

TEST_F(CluesCommandTest, EveryErrorHasItsStatusAndOneLine) {
  // A word stands on the third line and the file ends there, so it can be found but not read as a
  // puzzle.
  WriteBytes(dir.Path() / "BROKEN.GWF", "6\r\n4\r\nfour\r\n");
  // Has the name of a puzzle file but is a folder, so finding the name is not enough.
  fs::create_directory(dir.Path() / "FOLDER.GWF");
  // clang-format off
  const struct {
    std::vector<std::string> args;
    int status;
  } cases[] = {
      {{"clues"}, 2},
      {{"clues", "test", "--level", "5"}, 2},
      {{"clues", "test", "--bogus"}, 2},
      {{"clues", "test", "other"}, 2},
      {{"clues", "missing"}, 1},
      {{"clues", "broken"}, 1},
      {{"clues", "folder"}, 1},
      {{"clues", "nowhere/test"}, 1},
  };
  // clang-format on
  for (const auto& c : cases) {
    const CommandOutcome run = RunGridwise(c.args);
    // The bare command has no second argument to show.
    const std::string shown = c.args.size() > 1 ? c.args[1] : "";
    EXPECT_EQ(run.status, c.status) << shown << ": " << run.err;
    EXPECT_EQ(run.out, "") << shown;
    EXPECT_TRUE(run.err.starts_with("gridwise: ")) << shown << ": " << run.err;
    const std::size_t lines = static_cast<std::size_t>(std::count(run.err.begin(), run.err.end(), '\n'));
    // A usage error prints the problem and the usage line; other failures print the problem only.
    EXPECT_EQ(lines, c.status == 2 ? 2u : 1u) << shown << ": " << run.err;
    if (c.status == 2) {
      EXPECT_NE(run.err.find("usage: gridwise clues PUZZLE"), std::string::npos);
    }
  }
  // The refused command lines named a real puzzle, so its bytes show that they stopped before any
  // writing.
  EXPECT_EQ(ReadBytes(dir.Path() / "TEST.GWF"), original);
  EXPECT_EQ(ReadBytes(dir.Path() / "BROKEN.GWF"), "6\r\n4\r\nfour\r\n");
}

// A folder made immutable: even root cannot put a new file there.
class ImmutableFolder {
 public:
  explicit ImmutableFolder(const fs::path& folder) : folder_(folder) {
    // The command fails where the file system or the user's rights do not allow the flag; made_
    // then stays false and the test can be skipped.
    made_ = std::system(("chattr +i '" + folder_.string() + "' 2>/dev/null").c_str()) == 0;
  }
  // The flag must be lifted before the temporary folder is removed, because nothing inside an
  // immutable folder can be deleted. The object lives in the test body, so it goes before the
  // fixture's dir.
  ~ImmutableFolder() {
    if (made_) std::system(("chattr -i '" + folder_.string() + "'").c_str());
  }
  bool Made() const { return made_; }

 private:
  fs::path folder_;
  bool made_ = false;
};

TEST_F(CluesCommandTest, APuzzleThatCannotBeWrittenIsAFailureAndStaysAsItWas) {
  fs::create_directory(dir.Path() / "locked");
  // Has to be written before the folder is locked, as no file can be created there afterwards.
  WriteBytes(dir.Path() / "locked" / "TEST.GWF", original);
  // The flag on a folder stops files from being added, renamed or removed, though an existing one
  // could still be written in place. The failure expected below therefore depends on the command
  // saving by way of a new file in that folder.
  const ImmutableFolder locked(dir.Path() / "locked");
  if (!locked.Made()) GTEST_SKIP() << "chattr cannot lock a folder here";
  const CommandOutcome run = RunGridwise({"clues", "locked/TEST.GWF"});
  EXPECT_EQ(run.status, 1);
  // Clues that could not be saved must not be printed as if they had been.
  EXPECT_EQ(run.out, "");
  EXPECT_TRUE(run.err.starts_with("gridwise: cannot write locked/TEST.GWF")) << run.err;
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
  EXPECT_EQ(ReadBytes(dir.Path() / "locked" / "TEST.GWF"), original);
}

}  // namespace
}  // namespace gw::test
