// gridwise new from lists: the puzzle Create would build, the summary, the warnings, and every
// error with its status, its line and no file left behind.
#include "commands/new_command.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "commands/run_gridwise.h"
#include "suggestions/clue_evaluator.h"
#include "support/temp_directory.h"

namespace gw::test {
namespace {

namespace fs = std::filesystem;

// The table tries limits from both sides: a width of 24 passes and 25 fails, an effort of 100
// passes and 101 fails. It also fixes how words are read: --title takes the next word even when
// that is --force, which then sets nothing; after -- the word -l is a plain list name; and Quit is
// refused as a name where quits is not.
TEST(NewArgumentsTest, ATableOfCommandLines) {
  // Rows fill the members in the order declared, so a new member belongs at the end, with a
  // default, or the existing rows shift.
  struct Case {
    Arguments args;
    bool accepted;
    std::string name = "", title = "", list = "";
    // These defaults are also expectations: a row that leaves them out requires the parser to give
    // a grid of 24 by 14, level 0, no force and effort 1.
    int width = 24, height = 14, level = 0;
    bool force = false;
    int effort = 1;
  };
  // clang-format off
  const std::vector<Case> cases{
      {{"week1", "--title", "Week 1", "list.csv"}, true, "week1", "Week 1", "list.csv"},
      {{"--title=", "week1", "-"}, true, "week1", "", "-"},
      {{"w", "l", "--title", "T", "--size", "8x6", "--suggest-clues", "3", "--force"}, true, "w", "T", "l", 8, 6, 3, true},
      {{"w", "--size=3X3", "--title", "T", "l"}, true, "w", "T", "l", 3, 3},
      {{"w", "--title", "T", "--", "-l"}, true, "w", "T", "-l"},
      {{"w", "--title", "--force", "l"}, true, "w", "--force", "l"},
      {{"w", "l"}, false},
      {{"w", "--title", "T"}, false},
      {{"w", "--title", "T", "l", "m"}, false},
      {{"w", "l", "--title"}, false},
      {{"w", "l", "--title", "T", "--size", "25x14"}, false},
      {{"w", "l", "--title", "T", "--size", "24x15"}, false},
      {{"w", "l", "--title", "T", "--size", "2x5"}, false},
      {{"w", "l", "--title", "T", "--size", "8"}, false},
      {{"w", "l", "--title", "T", "--size", "8x"}, false},
      {{"w", "l", "--title", "T", "--size", "+8x8"}, false},
      {{"w", "l", "--title", "T", "--suggest-clues", "4"}, false},
      {{"w", "l", "--title", "T", "--suggest-clues"}, false},
      {{"w", "l", "--title", "T", "--force=yes"}, false},
      {{"w", "l", "--title", "T", "--colour"}, false},
      {{"w.gwf", "l", "--title", "T"}, false},
      {{"dir/w", "l", "--title", "T"}, false},
      {{"Quit", "l", "--title", "T"}, false},
      {{"quits", "l", "--title", "T"}, true, "quits", "T", "l"},
      {{"", "l", "--title", "T"}, false},
      {{"w", "l", "--title", "T", "--effort", "100"}, true, "w", "T", "l", 24, 14, 0, false, 100},
      {{"w", "l", "--title", "T", "--effort=7"}, true, "w", "T", "l", 24, 14, 0, false, 7},
      {{"w", "l", "--title", "T", "--effort", "101"}, false},
      {{"w", "l", "--title", "T", "--effort", "0"}, false},
      {{"w", "l", "--title", "T", "--effort", "2.5"}, false},
      {{"w", "l", "--title", "T", "--effort"}, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Brackets round each argument keep an empty one, or one with a space, visible in a failure
    // message.
    std::string joined;
    for (const std::string& arg : c.args) joined += "[" + arg + "]";
    const auto request = ParseNewArguments(c.args);
    // Fatal, because the checks further down read the request itself, which a refused command line
    // does not give.
    ASSERT_EQ(request.ok(), c.accepted) << joined << " " << request.message();
    if (!request.ok()) {
      EXPECT_FALSE(request.message().empty()) << joined;
      continue;
    }
    EXPECT_EQ(request->name, c.name) << joined;
    EXPECT_EQ(request->title, c.title) << joined;
    EXPECT_EQ(request->list, c.list) << joined;
    EXPECT_EQ(request->layout.width, c.width) << joined;
    EXPECT_EQ(request->layout.height, c.height) << joined;
    EXPECT_EQ(request->suggestLevel, c.level) << joined;
    EXPECT_EQ(request->force, c.force) << joined;
    EXPECT_EQ(request->layout.effort, c.effort) << joined;
  }
}

// Splits at CR LF and drops nothing: "a\r\n\r\n" gives "a" and an empty line, and from ends at 5,
// the size. Text after the last CR LF leaves from short of the size and fails the check; a lone LF
// stays inside its line.
std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (std::size_t end; (end = bytes.find("\r\n", from)) != std::string::npos; from = end + 2)
    lines.push_back(bytes.substr(from, end - from));
  EXPECT_EQ(from, bytes.size()) << "every line ends in CR LF";
  return lines;
}

// Each test gets a fixture of its own, and so a folder of its own. The program is run with plain
// file names while the checks go through the folder's path, so the current directory must be that
// folder.
class NewCommandTest : public ::testing::Test {
 protected:
  // Bytes come back as they stand in the file, which lets the tests compare line ends and code
  // page 437 characters exactly.
  std::string Saved(const std::string& name) { return ReadBytes(dir.Path() / name); }
  TempDirectory dir;
};

// The grid of the every-entry-placed example: 21 from (1, 3), 1235 down through its 1, ...
const std::vector<std::string> EightByEight{"        ", "    1   ", "21  87  ", " 2  8   ",
                                            " 3534   ", " 5      ", "        ", "        "};

TEST_F(NewCommandTest, AListBecomesThePuzzleCreateWouldBuild) {
  WriteBytes(dir.Path() / "list.csv",
             "Answer,Clue\r\n21,Twenty-one\r\n87\r\n1235,\"Count up, nearly\"\r\n"
             "3534,\"He said \"\"six\"\"\"\r\n1884,Caf\xC3\xA9\r\n");
  // The quick fit is asked for by name because the whole grid is compared below, and another fit
  // may lay the same answers elsewhere.
  const CommandOutcome run =
      RunGridwise({"new", "week1", "--title", "Week 1", "--size", "8x8", "--fit", "quick", "list.csv"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "Placed 5 of 5 numbers in a 8x8 grid.\n");
  EXPECT_EQ(run.err, "");
  // The full listing also proves that no temporary file stays behind.
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"WEEK1.GWF", "list.csv"}));
  const std::vector<std::string> lines = Lines(Saved("WEEK1.GWF"));
  // Six lines of heading, six for each of the five entries, then one for each of the eight rows:
  // 44 in all.
  ASSERT_EQ(lines.size(), 6u + 30u + 8u);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 6),
            (std::vector<std::string>{"8", "8", "5", "2", "WEEK1.TT", "Week 1"}));
  // Sorted longest first, stably, each clue with its answer.
  // clang-format off
  const std::vector<std::pair<std::string, std::string>> entries{
      {"1235", "Count up, nearly"}, {"3534", "He said \"six\""}, {"1884", "Caf\x82"}, {"21", "Twenty-one"}, {"87", ""}};
  for (std::size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(lines[6 + 6 * i], entries[i].first);
    EXPECT_EQ(lines[6 + 6 * i + 4], "0");
    // An answer without a clue still has its clue line, left empty, so the step of six holds. The
    // accented letter of the list, two bytes in UTF-8, is the single byte 0x82 here.
    EXPECT_EQ(lines[6 + 6 * i + 5], entries[i].second);
  }
  // clang-format on
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 36, lines.end()), EightByEight);
}

// Each reason that is plain, as the display tells it too.
TEST_F(NewCommandTest, NumbersNotPlacedAreNamedWithWhy) {
  // Seven digits exceed both the 5 columns and the 6 rows, and 89 has no digit in common with
  // 12345, the one number placed. A number left out is no failure: the status stays 0.
  const CommandOutcome run =
      RunGridwise({"new", "why", "--title", "Why", "--size", "5x6", "--fit", "quick", "-"}, "12345\n1234567\n89\n");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "Placed 1 of 3 numbers in a 5x6 grid.\n"
            "Not placed: 1234567 (longer than the grid), 89 (shares no digit with any placed number)\n");
}

TEST_F(NewCommandTest, NumbersNotPlacedAreNamed) {
  const CommandOutcome run =
      RunGridwise({"new", "tie", "--title", "Tie", "--size", "5x6", "--fit", "quick", "-"}, "60504\n69549\n85\n31\n");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "Placed 3 of 4 numbers in a 5x6 grid.\nNot placed: 31 (shares no digit with any placed number)\n");
  const std::vector<std::string> lines = Lines(Saved("TIE.GWF"));
  // The grid is the last six lines. 60504 lies across row 2, 69549 runs down from its 6, and 85
  // comes down onto its middle 5. Their digits are 0, 4, 5, 6, 8 and 9, so 31 has nothing to
  // cross.
  EXPECT_EQ(std::vector<std::string>(lines.end() - 6, lines.end()),
            (std::vector<std::string>{"  8  ", "60504", "9    ", "5    ", "4    ", "9    "}));
}

// One answer is placed, by either fit: Create's construction lays it across at the start of row
// 3; the fit of all, which prefers the narrowest grid, down in the middle.
TEST_F(NewCommandTest, OneAnswerIsPlaced) {
  // clang-format off
  const struct {
    // Goes to --fit as it stands.
    const char* fit;
    std::vector<std::string> place;  // column, row, direction
  } cases[] = {{"quick", {"1", "3", "A"}}, {"all", {"12", "6", "D"}}};
  for (const auto& c : cases) {
    // Both rounds write ONE.GWF, so the second would be refused without --force. The empty title
    // is accepted and kept as an empty line.
    const CommandOutcome run = RunGridwise({"new", "one", "--force", "--title", "", "--fit", c.fit, "-"}, "1234,Only\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Placed 1 of 1 numbers in a 24x14 grid.\n") << c.fit;
    // Twelve lines are built in file order: six of heading, the answer, its three lines of place,
    // then "0" and the clue. Down from row 6, 1234 fills rows 6 to 9 and leaves five rows free
    // above and below.
    std::vector<std::string> expected{"24", "14", "1", "2", "ONE.TT", "", "1234"};
    expected.insert(expected.end(), c.place.begin(), c.place.end());
    expected.insert(expected.end(), {"0", "Only"});
    const std::vector<std::string> lines = Lines(Saved("ONE.GWF"));
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 12), expected) << c.fit;
  }
  // clang-format on
}

TEST_F(NewCommandTest, SuggestedCluesForAnswersWithoutOne) {
  // Three cases in one list: 12345 gets a suggestion, 0123 gets none and causes a warning, and 678
  // keeps the clue it came with.
  const CommandOutcome run =
      RunGridwise({"new", "sums", "--title", "Sums", "--suggest-clues", "3", "-"}, "12345\n0123\n678,Mine\n");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "gridwise: warning: no clue to suggest for 0123\n");
  const std::vector<std::string> lines = Lines(Saved("SUMS.GWF"));
  EXPECT_EQ(lines[6], "12345");
  std::string why;
  // The suggested clue is worked out and not compared with a fixed text, so the test holds
  // whichever sum is chosen, provided its value is the answer.
  const auto read = EvaluateClue(lines[11], why);
  ASSERT_TRUE(read) << lines[11] << ": " << why;
  EXPECT_EQ(Decimal(read->value), "12345");
  EXPECT_EQ(lines[12], "0123");
  EXPECT_EQ(lines[17], "");
  EXPECT_EQ(lines[23], "Mine");
}

TEST_F(NewCommandTest, LongTextsAreCutWithAWarningLineEach) {
  // Both are over their limit: 40 characters against 38 for the title, 30 digits against 24 for
  // the answer.
  const std::string title(40, 't'), digits(30, '9');
  const CommandOutcome run = RunGridwise({"new", "cut", "--title", title, "-"}, "12\n" + digits + "\n");
  EXPECT_EQ(run.status, 0) << run.err;
  // Warnings about the list come before the one about the title, and the answer is quoted at its
  // full length, as the user typed it.
  EXPECT_EQ(run.err, "gridwise: warning: standard input, line 2: " + digits +
                         " cut to its first 24 digits\n"
                         "gridwise: warning: title cut to 38 characters\n");
  const std::vector<std::string> lines = Lines(Saved("CUT.GWF"));
  EXPECT_EQ(lines[5], std::string(38, 't'));
  // The cut answer is still the longer of the two, so it stands first although the list gave it
  // second.
  EXPECT_EQ(lines[6], std::string(24, '9'));
}

// A teacher's list with the maths characters a spreadsheet keeps: each clue or title that had to
// be written otherwise for the puzzle file is told on a line of its own, and the file holds
// the maths unchanged in meaning.
TEST_F(NewCommandTest, CluesAndTitlesWrittenToFitTheCodePageAreEachToldInAWarning) {
  WriteBytes(dir.Path() / "maths.csv",
             "Answer,Clue\n27,3³\n127,2⁷ − 1\n11,¾ of 12 + 2\n1728,12 × 12 × 12\n81,9²\n"
             "64,“Four cubed” is 4³\n99,Ninety-nine 😀 × 1\n");
  const CommandOutcome run = RunGridwise({"new", "powers", "--title", "Cubes³", "maths.csv"});
  EXPECT_EQ(run.status, 0) << run.err;
  // Just the start of the summary is checked; how many of these answers find a place is not the
  // point here.
  EXPECT_EQ(run.out.rfind("Placed ", 0), 0u) << run.out;
  EXPECT_EQ(
      run.err,
      "gridwise: warning: maths.csv, line 8: 1 character of the clue left out: code page 437 has no form for them\n"
      "gridwise: warning: maths.csv, line 2: clue changed: superscript 3 written as ^3\n"
      "gridwise: warning: maths.csv, line 3: clue changed: superscript 7 written as ^7, minus sign as -\n"
      "gridwise: warning: maths.csv, line 4: clue changed: fraction 3/4 written as 3/4\n"
      "gridwise: warning: maths.csv, line 5: clue changed: multiplication sign written as x\n"
      "gridwise: warning: maths.csv, line 7: clue changed: curly quote written as \", superscript 3 as ^3\n"
      "gridwise: warning: maths.csv, line 8: clue changed: multiplication sign written as x\n"
      "gridwise: warning: title changed: superscript 3 written as ^3\n");
  const std::vector<std::string> lines = Lines(Saved("POWERS.GWF"));
  EXPECT_EQ(lines.at(5), "Cubes^3");
  // Keyed by answer, since sorting by length moves the entries away from their order in the list.
  std::map<std::string, std::string> clues;
  // Steps from entry to entry by six lines and stops at the first line that is not all digits,
  // which a grid row with a blank in it is.
  for (std::size_t at = 6; at + 5 < lines.size() && lines[at].find_first_not_of("0123456789") == std::string::npos;
       at += 6)
    clues[lines[at]] = lines[at + 5];
  // clang-format off
  const std::map<std::string, std::string> expected{
      {"27", "3^3"},          {"127", "2^7 - 1"},  {"11", "3/4 of 12 + 2"},      {"1728", "12 x 12 x 12"},
      {"81", "9\xFD"},        {"64", "\"Four cubed\" is 4^3"}, {"99", "Ninety-nine  x 1"}};
  // The superscript 2 stays as the byte 0xFD. Two spaces remain in the clue of 99, as only the
  // character between them was taken out.
  EXPECT_EQ(clues, expected);
}

// A hand-typed list: a comma in a clue without quotes, a French thousands separator.
// Every kind of warning of new, each on a line of its own that says it is a warning: the
// command goes on and writes the puzzle.
TEST_F(NewCommandTest, EachWarningLineSaysItIsAWarning) {
  // A case is a title, a list, and the warning without its prefix. The cut cases are one over
  // their limit: 39 characters for a title of at most 38, and 97 for a clue of at most 96.
  struct Case {
    std::string title, list, told;
  };
  // clang-format on
  const std::vector<Case> cases{
      {"Sums \xF0\x9F\x98\x80", "12\n", "characters of the title left out: code page 437 has no form for them"},
      {std::string(39, 'm'), "12\n", "title cut to 38 characters"},
      {"T", "12,Half \xF0\x9F\x98\x80\n",
       "standard input, line 1: 1 character of the clue left out: code page 437 has no form for them"},
      {"T", "12," + std::string(97, 'c') + "\n", "standard input, line 1: clue cut to 96 characters"},
  };
  for (const Case& c : cases) {
    // Every case writes the same WARNED.GWF, so each after the first needs --force.
    const CommandOutcome run = RunGridwise({"new", "warned", "--title", c.title, "--force", "-"}, c.list);
    EXPECT_EQ(run.status, 0) << run.err;
    // Compared whole, so a second warning for the same input would fail the test too.
    EXPECT_EQ(run.err, "gridwise: warning: " + c.told + "\n") << c.told;
    EXPECT_TRUE(fs::exists(dir.Path() / "WARNED.GWF")) << c.told;
  }
}

TEST_F(NewCommandTest, AHandTypedListLosesNothing) {
  // The first line splits into three cells, 3534, "Half of 7" and "068", and the last two must
  // come back as one clue with its comma. The second answer holds a no-break space. Its literal is
  // broken after \xA0 because a hex escape takes in every hex digit that follows, and 235 would
  // become part of it.
  const CommandOutcome run = RunGridwise({"new", "half", "--title", "T", "-"},
                                         "3534,Half of 7,068\n1\xC2\xA0"
                                         "235,One more than 1 234\n");
  EXPECT_EQ(run.status, 0) << run.err;
  // The comma alone is warned about; the space inside 1 235 is dropped without a word.
  EXPECT_EQ(run.err,
            "gridwise: warning: standard input, line 1: more cells than answer and clue: the clue is the rest of the "
            "line; put a clue that holds a comma in quotes\n");
  const std::vector<std::string> lines = Lines(Saved("HALF.GWF"));
  // Looked for anywhere in the file, so the test does not depend on which of the two four-digit
  // answers comes first.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Half of 7,068"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "1235"), lines.end());
}

TEST_F(NewCommandTest, ANameIsMadeAsSaveMakesIt) {
  // Upper case for a to z only; the accented letter in code page 437 in the file, in the
  // locale's encoding on disk.
  const CommandOutcome run = RunGridwise({"new", "m\xC3\xBCsik", "--title", "x", "-"}, "12\n34\n", {"LC_ALL=C.UTF-8"});
  EXPECT_EQ(run.status, 0) << run.err;
  // The name on disk keeps the small accented letter in its two UTF-8 bytes while the letters
  // round it are raised.
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"M\xC3\xBCSIK.GWF"});
  EXPECT_EQ(Lines(Saved("M\xC3\xBCSIK.GWF")).at(4), "M\x81SIK.TT");
  // A locale whose names have no form for it.
  const CommandOutcome refused = RunGridwise({"new", "w\xC3\xBC", "--title", "x", "-"}, "12\n34\n", {"LC_ALL=C"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err, "gridwise: no puzzle file can be named w\xC3\xBC here\n");
  // Still the one file of the first run: the refusal made nothing under a substitute name.
  EXPECT_EQ(dir.Names().size(), 1u);
}

// A name that MakeFileName would cut loses its extension and shares one file with other long
// names: refused, so that --force cannot replace another puzzle.
TEST_F(NewCommandTest, ANameTooLongToKeepItsExtensionIsRefused) {
  // The longest name accepted; with .GWF added the file name has 79 characters.
  const std::string longest(75, 'a');
  const CommandOutcome kept = RunGridwise({"new", longest, "--title", "x", "-"}, "12\n34\n");
  EXPECT_EQ(kept.status, 0) << kept.err;
  EXPECT_EQ(dir.Names(), std::vector<std::string>{std::string(75, 'A') + ".GWF"});
  // One over, two over and far over the limit.
  for (const std::string& name : {longest + "b", longest + "bc", std::string(200, 'c')}) {
    // --force is given so that the refusal cannot come from a file that exists already; it must
    // come from the length.
    const CommandOutcome refused = RunGridwise({"new", name, "--force", "--title", "x", "-"}, "56\n78\n");
    EXPECT_EQ(refused.status, 1) << name;
    EXPECT_EQ(refused.err, "gridwise: NAME is longer than 75 characters; its file would lose its .GWF: " + name + "\n");
  }
  EXPECT_EQ(dir.Names(), std::vector<std::string>{std::string(75, 'A') + ".GWF"});
  // Another command has to reach the same file from the same long name, and --dry-run lets it do
  // so without a change to the puzzle.
  const CommandOutcome found = RunGridwise({"clues", longest, "--dry-run"});
  EXPECT_EQ(found.status, 0) << found.err;
}

TEST_F(NewCommandTest, AnExistingFileIsReplacedOnlyWithForce) {
  // Not a puzzle at all: the refusal depends on the file being there, not on what it holds.
  WriteBytes(dir.Path() / "WEEK1.GWF", "old bytes");
  const CommandOutcome refused = RunGridwise({"new", "week1", "--title", "T", "-"}, "12\n34\n");
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(refused.err, "gridwise: WEEK1.GWF exists already; --force writes over it\n");
  // The refused run must not have touched a byte of it.
  EXPECT_EQ(Saved("WEEK1.GWF"), "old bytes");
  // Typed with a capital, the name still leads to WEEK1.GWF, so the forced run replaces that file
  // and adds no second one.
  const CommandOutcome forced = RunGridwise({"new", "Week1", "--force", "--title", "T", "-"}, "12\n34\n");
  EXPECT_EQ(forced.status, 0) << forced.err;
  EXPECT_EQ(Lines(Saved("WEEK1.GWF")).at(4), "WEEK1.TT");
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"WEEK1.GWF"});
}

TEST_F(NewCommandTest, EveryErrorHasItsStatusItsLineAndLeavesNoFile) {
  std::string fortyOne;
  // Gives 10 to 50, one answer more than the 40 allowed. Starting at 10 keeps them all at two
  // digits, as a number of one digit would be refused first, for another reason.
  for (int i = 0; i < 41; ++i) fortyOne += std::to_string(10 + i) + "\n";
  WriteBytes(dir.Path() / "bad.csv", "12\n34,x\n56a,y\n");
  fs::create_directory(dir.Path() / "folder.csv");
  ASSERT_EQ(::mkfifo((dir.Path() / "fifo.csv").c_str(), 0644), 0);  // nobody writes it: must not be waited for
  // clang-format off
  const struct {
    // Added after new, week and a title, so a case holds just what makes it fail.
    std::vector<std::string> args;
    // Some inputs need care in their literals. The UTF-16 one gives its length, 6, because it
    // holds zero bytes, and is split after each \0 so that the next digit is not read as part of
    // the escape. The one for size has 1,048,577 bytes, a single byte over 1 MB.
    std::string input;
    // 1 where the list, a file or the fit fails, 2 where the command line itself is wrong.
    int status;
    std::string error;  // the start of the first line
  } cases[] = {
      {{"bad.csv"}, "", 1, "gridwise: bad.csv, line 3: \"56a\" is not a number"},
      {{"-"}, "12\n7\n", 1, "gridwise: standard input, line 2: \"7\" has one digit"},
      {{"-"}, fortyOne, 1, "gridwise: standard input, line 41: more than 40 answers"},
      {{"-"}, "12,\"open\n34\n", 1, "gridwise: standard input, line 1: a quoted field is not closed"},
      {{"-"}, "answer,clue\n", 1, "gridwise: standard input holds no answers"},
      {{"missing.csv"}, "", 1, "gridwise: cannot read missing.csv: No such file or directory"},
      {{"folder.csv"}, "", 1, "gridwise: cannot read folder.csv: Is a directory"},
      {{"/dev/zero"}, "", 1, "gridwise: cannot read /dev/zero: it is a pipe or device, not a file"},
      {{"fifo.csv"}, "", 1, "gridwise: cannot read fifo.csv: it is a pipe or device, not a file"},
      {{"-"}, std::string((1 << 20) + 1, '1'), 1, "gridwise: cannot read standard input: more than 1 MB"},
      {{"-"}, "12,a\n12\xE9" "4,b\n", 1, "gridwise: standard input, line 2: the list is not UTF-8 text (save it as CSV UTF-8)"},
      {{"-"}, std::string("\xFF\xFE" "1\0" "2\0", 6), 1, "gridwise: standard input, the list is UTF-16 text"},
      {{"-"}, "12,a\r34,b\r5x,c\r", 1, "gridwise: standard input, line 3: \"5x\" is not a number"},
      {{"--size", "3x3", "--fit", "quick", "-"}, "1234\n5678\n", 1,
       "gridwise: no answer is short enough to lie across a grid 3 wide"},
      {{"--size", "3x3", "-"}, "1234\n5678\n", 1,
       "gridwise: no answer is short enough to lie across or down a grid of 3x3"},
      {{"--size", "2x3", "-"}, "12\n34\n", 2, "gridwise: --size takes WxH"},
      {{"--suggest-clues", "0", "-"}, "12\n34\n", 2, "gridwise: --suggest-clues takes 1, 2 or 3"},
      {{"-", "more"}, "12\n34\n", 2, "gridwise: one NAME and one LIST only"},
  };
  // clang-format on
  for (const auto& c : cases) {
    std::vector<std::string> args{"new", "week", "--title", "T"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    // Cases that name a file pass empty input, so their error can come from that file alone.
    const CommandOutcome run = RunGridwise(args, c.input);
    EXPECT_EQ(run.status, c.status) << c.error << "\n" << run.err;
    EXPECT_EQ(run.out, "") << c.error;
    // The start is enough, since some messages go on with advice that the table does not repeat.
    EXPECT_TRUE(run.err.starts_with(c.error)) << run.err;
    const auto lines = std::count(run.err.begin(), run.err.end(), '\n');
    // A usage error adds the usage line to its own; any other error is one line.
    EXPECT_EQ(lines, c.status == 2 ? 2 : 1) << run.err;
    if (c.status == 2) {
      EXPECT_NE(run.err.find("\nusage: gridwise new NAME --title TITLE"), std::string::npos) << run.err;
    }
    EXPECT_FALSE(fs::exists(dir.Path() / "WEEK.GWF")) << c.error;
  }
  // These need command lines of their own, because the shared start used above already has a name
  // and a title: nothing after new, no title, a dot in the name, and an unknown option.
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"new"},
                                             {"new", "week", "-"},
                                             {"new", "we.ek", "--title", "T", "-"},
                                             {"new", "week", "--title", "T", "-", "--x"}}) {
    const CommandOutcome run = RunGridwise(args, "12\n34\n");
    EXPECT_EQ(run.status, 2) << args.size();
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 2) << run.err;
  }
  // Checked once after all the runs: what the test set up is there and nothing more, not even a
  // temporary file.
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"bad.csv", "fifo.csv", "folder.csv"}));
}

TEST_F(NewCommandTest, AFileThatCannotBeWrittenIsAFailure) {
  fs::create_directory(dir.Path() / "locked");
  fs::current_path(dir.Path() / "locked");
  // An immutable folder refuses new files even to root, whom permission bits would not stop.
  // Setting the flag takes rights and a file system that has it, so the test goes by whether the
  // command succeeded.
  const bool locked = std::system("chattr +i . 2>/dev/null") == 0;
  if (locked) {
    const CommandOutcome run = RunGridwise({"new", "week", "--title", "T", "-"}, "12\n34\n");
    // Unlocked straight after the run and before the checks, because an immutable folder could not
    // be removed when the test ends.
    EXPECT_EQ(std::system("chattr -i ."), 0);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with("gridwise: cannot write WEEK.GWF")) << run.err;
    // A failed write must not leave a partly written file either.
    EXPECT_TRUE(fs::is_empty(dir.Path() / "locked"));
  }
  // Back to the parent on both paths, before the skip below, which returns from the test at once;
  // otherwise the current directory would be one about to be removed.
  fs::current_path(dir.Path());
  if (!locked) GTEST_SKIP() << "chattr cannot lock a folder here";
}

}  // namespace
}  // namespace gw::test
