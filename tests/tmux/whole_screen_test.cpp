// The real program's screen whole in a terminal of exactly its size, and the notice in a
// terminal one row short: the same goldens as the scripted screen tests.
#include <string>
#include <vector>

#include "shell/shell_goldens.h"
#include "tmux/road_steps.h"
#include "tmux/tmux_session.h"

namespace gw::test {
namespace {

class WholeScreenTest : public TmuxTest {};

// The rows of a terminal of 80 by 24 that shows only the notice, in its middle.
std::vector<std::string> NoticeRows() {
  std::vector<std::string> rows(24, std::string(80, ' '));
  rows[11] = Line({{22, "Gridwise needs a terminal of 80 x 25."}});
  rows[12] = Line({{22, "Please enlarge this one (now 80 x 24)."}});
  rows[13] = Line({{23, "Ctrl+Q quits; unsaved work is kept."}});
  return rows;
}

TEST_F(WholeScreenTest, AtEightyByTwentyFiveEveryCellIsTheProgramsScreen) {
  TmuxSession s;
  ASSERT_TRUE(ShowsGolden(s, StartBoxScreen));
  s.Type("x");
  ASSERT_TRUE(WaitForMenuOn(s, CreateItem));
  s.Type("3");
  EXPECT_TRUE(ShowsGolden(s, HomeColour));
  s.Press({"F1"});
  EXPECT_TRUE(ShowsGolden(s, HelpColour));
  s.Type("x");
  ASSERT_TRUE(WaitForMenuOn(s, EditCluesItem));
  s.Type("2");
  s.Press({"Escape"});
  EXPECT_TRUE(ShowsGolden(s, QuitPlain));
}

TEST_F(WholeScreenTest, MonochromeChoiceInTheTerminal) {
  TmuxSession s;
  ASSERT_TRUE(s.WaitFor("Hit a key..."));
  s.Type("b");
  ASSERT_TRUE(s.WaitForRow(8, ItemText(CreateItem)));
  s.Type("7");
  EXPECT_TRUE(ShowsGolden(s, HomeMono));
}

TEST_F(WholeScreenTest, AtEightyByTwentyFourOnlyTheNoticeShowsUntilTheLastRowComes) {
  TmuxSession s(TmuxOptions().WithSize(80, 24));
  ASSERT_TRUE(s.WaitFor("(now 80 x 24)"));
  EXPECT_EQ(s.Rows(), NoticeRows());
  s.Type("b");  // no question on the screen: not the colour choice
  s.Resize(80, 25);
  ASSERT_TRUE(ShowsGolden(s, StartBoxScreen));
  s.Type("x");
  ASSERT_TRUE(WaitForMenuOn(s, CreateItem));
  s.Type("3");
  EXPECT_TRUE(ShowsGolden(s, HomeColour));
}

}  // namespace
}  // namespace gw::test
