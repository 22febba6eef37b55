#include "support/golden_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "support/screen_test.h"
#include "toolkit/boxes.h"
#include "toolkit/console.h"

namespace gw::test {
namespace {

const Legend Small = {{'.', LightGrey, Blue}, {'r', White, Red}};

// 25 colour rows: blue everywhere, the message of row 2 white on red.
std::string SmallColours() {
  std::string map;
  for (int y = 1; y <= 25; ++y) map += (y == 2 ? "rrrrrrrr" + std::string(72, '.') : std::string(80, '.')) + "\n";
  return map;
}

const Golden SmallScreen{"\n\n ⌂ 12 ╔═\n" + std::string(23, '\n'), SmallColours(), Small};

class GoldenScreenTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    SetBackColour(Red);
    SetTextColour(White);
    WriteAt(1, 2, " \x7F 12 \xC9\xCD");
  }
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
    const ::testing::AssertionResult result = Matches(Seen(Changed(c.x, c.y, c.change)), SmallScreen);
    ASSERT_FALSE(result) << c.name;
    const std::string report = result.message();
    EXPECT_NE(report.find("differs from the golden in 1 cells"), std::string::npos) << c.name << report;
    EXPECT_NE(report.find("row " + std::to_string(c.y) + ", column " + std::to_string(c.x) + ":"), std::string::npos)
        << c.name << report;
    // The row is marked in both side-by-side views, with a caret under the column.
    const std::string marked = (c.y < 10 ? " " : "") + std::to_string(c.y) + ">|";
    EXPECT_NE(report.find(marked), report.rfind(marked)) << c.name << report;
    EXPECT_NE(report.find("\n" + std::string(3 + c.x, ' ') + "^"), std::string::npos) << c.name << report;
  }
}

TEST_F(GoldenScreenTest, TheForegroundOfABlankIsNotSeen) {
  EXPECT_TRUE(Matches(Seen(Changed(70, 20, [](Cell& c) { c.attr = 0x1E; })), SmallScreen));
}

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

TEST_F(GoldenScreenTest, AnEmptyGoldenShowsTheScreenToStartOneFrom) {
  const ::testing::AssertionResult result = ScreenIs(Golden{"", "", Small});
  ASSERT_FALSE(result);
  EXPECT_NE(std::string(result.message()).find("R\"(\n\n ⌂ 12 ╔═\n"), std::string::npos) << result.message();
  EXPECT_NE(std::string(result.message()).find("\nrrrrrrrr" + std::string(72, '.') + "\n"), std::string::npos);
}

}  // namespace
}  // namespace gw::test
