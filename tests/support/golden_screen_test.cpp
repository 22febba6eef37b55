#include "support/golden_screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "screens/console/boxes.h"
#include "screens/console/console.h"
#include "support/scoped_env.h"
#include "support/screen_test.h"
#include "support/temp_directory.h"

namespace gw::test {
namespace {

const Legend Small = {{'.', LightGrey, Blue}, {'r', White, Red}};

// 25 colour rows: blue everywhere, the message of row 2 white on red.
std::string SmallColours() {
  std::string map;
  // The eight letters 'r' cover the message cell for cell, its leading and inner blanks included,
  // as these are red too.
  for (int y = 1; y <= 25; ++y) map += (y == 2 ? "rrrrrrrr" + std::string(72, '.') : std::string(80, '.')) + "\n";
  return map;
}

// The first newline is skipped, the second is the empty row 1, then come the message and 23 empty
// rows, 25 in all.
const Golden SmallScreen{"\n\n ⌂ 12 ╔═\n" + std::string(23, '\n'), SmallColours(), Small};

class GoldenScreenTest : public ScreenTest {
 protected:
  void SetUp() override {
    // The base fixture prepares the console, so it runs before the colours are set and the message
    // drawn. White on red stays current, and later WriteAt calls in the tests use it.
    ScreenTest::SetUp();
    SetBackColour(Red);
    SetTextColour(White);
    // These bytes are the code page 437 forms of the characters that SmallScreen holds as UTF-8.
    WriteAt(1, 2, " \x7F 12 \xC9\xCD");
  }
  // Alters a copy of the cells; the console itself keeps the screen from SetUp, so the cases do
  // not add up.
  static ScreenCells Changed(int x, int y, void (*change)(Cell&)) {
    ScreenCells cells = ConsoleCells();
    change(cells[(y - 1) * ScreenWidth + x - 1]);
    return cells;
  }
};

TEST_F(GoldenScreenTest, ScreenAsWrittenMatches) { EXPECT_TRUE(ScreenIs(SmallScreen)); }

TEST_F(GoldenScreenTest, AChangedCellFailsAndIsPointedAt) {
  struct Case {
    const char* name;
    int x, y;
    void (*change)(Cell&);
  } cases[] = {
      {"a stray character", 40, 13, [](Cell& c) { c.ch = 'x'; }},
      {"the last cell", 80, 25, [](Cell& c) { c.ch = '.'; }},
      {"a character gone", 4, 2, [](Cell& c) { c.ch = ' '; }},
      {"a character's colour", 2, 2, [](Cell& c) { c.attr = 0x4E; }},
      {"a blank's background", 1, 1, [](Cell& c) { c.attr = 0x07; }},
  };
  for (const Case& c : cases) {
    // Each case changes one cell in one respect, so the report must count exactly 1 difference.
    const ::testing::AssertionResult result = Matches(Seen(Changed(c.x, c.y, c.change)), SmallScreen);
    ASSERT_FALSE(result) << c.name;
    const std::string report = result.message();
    EXPECT_NE(report.find("differs from the golden in 1 cells"), std::string::npos) << c.name << report;
    EXPECT_NE(report.find("row " + std::to_string(c.y) + ", column " + std::to_string(c.x) + ":"), std::string::npos)
        << c.name << report;
    // The row is marked in both side-by-side views, with a caret under the column.
    const std::string marked = (c.y < 10 ? " " : "") + std::to_string(c.y) + ">|";
    // Different first and last positions mean the mark occurs at least twice, once per view. If it
    // were missing, both would be npos and the check would fail.
    EXPECT_NE(report.find(marked), report.rfind(marked)) << c.name << report;
    // Four characters precede column 1 in a view, so column x has 3 + x blanks before its caret: 5
    // for column 2.
    EXPECT_NE(report.find("\n" + std::string(3 + c.x, ' ') + "^"), std::string::npos) << c.name << report;
  }
}

TEST_F(GoldenScreenTest, TheForegroundOfABlankIsNotSeen) {
  // 0x1E keeps the blue background and changes only the foreground, to yellow.
  EXPECT_TRUE(Matches(Seen(Changed(70, 20, [](Cell& c) { c.attr = 0x1E; })), SmallScreen));
}

// 25 newlines make 24 rows because the first is skipped. In the last case the text starts with
// 'a', so nothing is skipped: there are 25 rows, and the first is one character too long.
TEST_F(GoldenScreenTest, AFaultyGoldenSaysWhatIsWrong) {
  struct Case {
    Golden golden;
    std::string fault;
  } cases[] = {
      {{std::string(25, '\n'), SmallColours(), Small}, "24 rows of characters"},
      {{SmallScreen.text, SmallColours().substr(1), Small}, "colour row 1 of the golden has 79 letters"},
      {{SmallScreen.text, "x" + SmallColours().substr(1), Small}, "the letter 'x'"},
      {{std::string(81, 'a') + std::string(25, '\n'), SmallColours(), Small}, "more than 80 characters"},
  };
  for (const Case& c : cases) {
    const ::testing::AssertionResult result = ScreenIs(c.golden);
    ASSERT_FALSE(result) << c.fault;
    EXPECT_NE(std::string(result.message()).find(c.fault), std::string::npos) << result.message();
  }
}

// The legend lines of the small screen's file.
const std::string SmallLegend = ". = light grey on blue\nr = white on red\n";

// The small screen as its golden file holds it.
std::string SmallFile() { return SmallScreen.text.substr(1) + SmallColours() + SmallLegend; }

TEST_F(GoldenScreenTest, AnEmptyGoldenShowsTheScreenToStartOneFrom) {
  const ::testing::AssertionResult result = ScreenIs(Golden{"", "", Small});
  ASSERT_FALSE(result);
  // The message must contain the text in exactly the form a golden file has, ready to be saved.
  EXPECT_NE(std::string(result.message()).find("golden file:\n" + SmallFile()), std::string::npos) << result.message();
}

// Golden files in a folder of their own; an absolute folder stands for itself.
class GoldenFileTest : public GoldenScreenTest {
 protected:
  GoldenFile File(const Legend& legend = Small) const { return {dir.Path().string(), "small", legend}; }
  std::filesystem::path PathOf() const { return dir.Path() / "goldens" / "small.screen"; }
  void Put(const std::string& text) const {
    std::filesystem::create_directories(PathOf().parent_path());
    std::ofstream(PathOf(), std::ios::binary) << text;
  }
  std::string Held() const {
    std::ostringstream text;
    text << std::ifstream(PathOf(), std::ios::binary).rdbuf();
    return text.str();
  }
  TempDirectory dir;
  const ScopedEnv compare{"GRIDWISE_UPDATE_GOLDENS", std::nullopt};  // whatever the run was started with
};

TEST_F(GoldenFileTest, TheFileHoldsTheRowsThenTheColourMap) {
  Put(SmallFile());
  EXPECT_TRUE(ScreenIs(File()));
  // The x is drawn in the white on red left by SetUp, so the cell differs in both character and
  // colour.
  WriteAt(5, 9, "x");
  const ::testing::AssertionResult result = ScreenIs(File());
  ASSERT_FALSE(result);
  EXPECT_NE(std::string(result.message()).find(PathOf().string()), std::string::npos) << result.message();
  EXPECT_NE(std::string(result.message()).find("row 9, column 5:"), std::string::npos) << result.message();
  EXPECT_NE(std::string(result.message()).find("GRIDWISE_UPDATE_GOLDENS=1"), std::string::npos) << result.message();
}

TEST_F(GoldenFileTest, AMissingFileFailsWithTheScreenToStartItFrom) {
  const ::testing::AssertionResult result = ScreenIs(File());
  ASSERT_FALSE(result);
  EXPECT_NE(std::string(result.message()).find("there is no golden file " + PathOf().string()), std::string::npos)
      << result.message();
  EXPECT_NE(std::string(result.message()).find("golden file:\n" + SmallFile()), std::string::npos) << result.message();
  EXPECT_EQ(DifferingCells(Seen(ConsoleCells()), File()), -1);
  // Without the switch a comparison must not create the file.
  EXPECT_FALSE(std::filesystem::exists(PathOf()));
}

// The small screen's file with a white on red x at column 5 of row 9, and the given letter in
// the colour map at column x of row y, its legend line after those of the small screen.
std::string SmallFileWithX(int x, int y, char letter, const std::string& legendLine = "") {
  std::string text = "\n ⌂ 12 ╔═\n" + std::string(6, '\n') + "    x\n" + std::string(16, '\n'), colours;
  for (int row = 1; row <= 25; ++row) {
    std::string map = row == 2 ? "rrrrrrrr" + std::string(72, '.') : std::string(80, '.');
    if (row == 9) map[4] = 'r';
    if (row == y) map[x - 1] = letter;
    colours += map + "\n";
  }
  return text + colours + SmallLegend + legendLine;
}

TEST_F(GoldenFileTest, TheUpdateSwitchWritesTheFileOfAScreenThatDiffersAndSaysSo) {
  const ScopedEnv update("GRIDWISE_UPDATE_GOLDENS", "1");
  ::testing::internal::CaptureStdout();
  EXPECT_TRUE(ScreenIs(File()));
  EXPECT_NE(::testing::internal::GetCapturedStdout().find("wrote the golden file " + PathOf().string()),
            std::string::npos);
  EXPECT_EQ(Held(), SmallFile());
  // The first ScreenIs created a missing file; this change makes the second one overwrite an
  // existing file.
  WriteAt(5, 9, "x");
  EXPECT_TRUE(ScreenIs(File()));
  EXPECT_EQ(Held(), SmallFileWithX(5, 9, 'r'));
}

// A blank matches any letter of its background: a file that matches is left as it is, and one
// rewritten keeps its letters wherever they still fit.
TEST_F(GoldenFileTest, TheUpdateSwitchKeepsTheLettersThatStillFit) {
  const Legend withYellow = {{'.', LightGrey, Blue}, {'r', White, Red}, {'y', Yellow, Blue}};
  const ScopedEnv update("GRIDWISE_UPDATE_GOLDENS", "1");
  WriteAt(5, 9, "x");
  const std::string held = SmallFileWithX(70, 20, 'y', "y = yellow on blue\n");
  Put(held);
  ::testing::internal::CaptureStdout();
  EXPECT_TRUE(ScreenIs(File(withYellow)));
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(Held(), held);
  WriteAt(5, 9, " ");
  EXPECT_TRUE(ScreenIs(File(withYellow)));
  std::string blanked = held;
  blanked.replace(blanked.find("    x\n"), 6, "\n");
  EXPECT_EQ(Held(), blanked);  // the cell's red stays 'r', the yellow blank stays 'y'
}

// The file's legend says what its letters mean, whatever the test's legend has.
TEST_F(GoldenFileTest, TheFileLegendSaysWhatItsLettersMean) {
  std::string file = SmallFile();
  file.replace(file.find("r = white on red"), 16, "r = yellow on red");
  Put(file);
  EXPECT_EQ(DifferingCells(Seen(ConsoleCells()), File()), 5);  // the characters of row 2; its blanks show only red
  Put(SmallFile());
  EXPECT_EQ(DifferingCells(Seen(ConsoleCells()), File({{'.', LightGrey, Blue}, {'r', Yellow, Red}})), 0);
}

TEST_F(GoldenFileTest, AFaultyLegendSaysWhatIsWrong) {
  const std::string colours = SmallScreen.text.substr(1) + SmallColours();
  struct Case {
    std::string legend, fault;
  } cases[] = {
      {". = light grey on blue\n", "the letter 'r' of the colour map is not in the legend"},
      {SmallLegend + "y = yellow on pink\n", "line 53 of the golden file, \"y = yellow on pink\", is not a legend"},
      {SmallLegend + "y = blue on yellow\n", "is not a legend line such as \"g = light green on blue\""},
      {SmallLegend + "yellow on blue\n", "is not a legend line"},
      {SmallLegend + "r = white on red\n", "names the letter 'r' twice"},
  };
  for (const Case& c : cases) {
    Put(colours + c.legend);
    const ::testing::AssertionResult result = ScreenIs(File());
    ASSERT_FALSE(result) << c.fault;
    EXPECT_NE(std::string(result.message()).find(c.fault), std::string::npos) << result.message();
    EXPECT_EQ(DifferingCells(Seen(ConsoleCells()), File()), -1) << c.fault;
  }
}

// The rows and colour map of a golden file with its letters r as x (no character row has an r).
std::string WithX(std::string rows) {
  for (char& letter : rows)
    if (letter == 'r') letter = 'x';
  return rows;
}

// A rewritten file keeps the letters its legend named; the test's legend gives only the others,
// and only the letters used get a line.
TEST_F(GoldenFileTest, TheUpdateSwitchKeepsTheFileLegendAndWritesOnlyTheLettersUsed) {
  const Legend withYellow = {{'.', LightGrey, Blue}, {'r', White, Red}, {'y', Yellow, Blue}};
  const std::string ownLegend = ". = light grey on blue\nx = white on red\n";
  Put(WithX(SmallScreen.text.substr(1) + SmallColours()) + ownLegend);
  const ScopedEnv update("GRIDWISE_UPDATE_GOLDENS", "1");
  WriteAt(5, 9, "x");
  ::testing::internal::CaptureStdout();
  EXPECT_TRUE(ScreenIs(File(withYellow)));
  ::testing::internal::GetCapturedStdout();
  const std::string rewritten = SmallFileWithX(5, 9, 'r');
  EXPECT_EQ(Held(), WithX(rewritten.substr(0, rewritten.size() - SmallLegend.size())) + ownLegend);
}

}  // namespace
}  // namespace gw::test
