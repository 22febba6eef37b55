// F9 in the real program: the teacher's list that Create leaves three short of, fitted whole
// at the display after Create and saved; F9 at the home screen after Load.
#include <filesystem>
#include <string>
#include <vector>

#include "base/puzzle/puzzle.h"
#include "engines/files/puzzle_store.h"
#include "tmux/road_steps.h"
#include "tmux/tmux_session.h"

namespace gw::test {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> TeachersList = {"1235", "3534", "1884", "87",   "21",  "144",
                                               "365",  "60",   "1066", "4096", "720", "12"};

class FitAllRoadTest : public TmuxTest {};

TEST_F(FitAllRoadTest, F9AfterCreatePlacesEveryNumberAndASaveHoldsThem) {
  TmuxSession s;
  ASSERT_NO_FATAL_FAILURE(ToHomeMenu(s));
  ASSERT_NO_FATAL_FAILURE(StartCreate(s, "Week 1", "", ""));
  ASSERT_NO_FATAL_FAILURE(TypeEntries(s, TeachersList));
  s.Press({"Enter"});
  ASSERT_TRUE(s.WaitForRow(24, " 9 numbers have been placed, out of 12. Press any key to continue."));
  EXPECT_EQ(s.Row(8).substr(59, 7), "720    ");
  s.Press({"F9"});
  // The progress box, then the display of the new layout.
  ASSERT_TRUE(s.WaitForRow(24, "    All the numbers have been placed. Press any key to continue."));
  EXPECT_EQ(s.Row(4).substr(59, 8), "24 by 14");
  EXPECT_EQ(s.Row(6).substr(59, 14), std::string(14, ' ')) << "no unused numbers are listed";
  s.Type("x");
  ASSERT_TRUE(WaitForMenuOn(s, EnterCluesItem));
  s.Press({"F2"});
  ASSERT_TRUE(s.WaitFor("Input the file name"));
  Reply(s, "week1");
  ASSERT_NO_FATAL_FAILURE(PastSavedMessage(s, "WEEK1.GWF"));
  Puzzle saved;
  ASSERT_EQ(ReadPuzzleAt((fs::path(s.WorkDir()) / "WEEK1.GWF").string(), saved).message(), "");
  EXPECT_EQ(PlacedCount(saved), 12);

  // Loaded again and fitted from the home screen: every number stays placed, and the puzzle
  // counts as changed.
  Choose(s, LoadItem);
  ASSERT_TRUE(s.WaitFor("Do you still wish to load a new file?"));
  s.Type("Y");
  ASSERT_TRUE(s.WaitFor("Input the filename"));
  Reply(s, "week1");
  ASSERT_TRUE(s.WaitFor("All the numbers have been placed"));
  s.Type("x");
  ASSERT_TRUE(s.WaitFor("Esc Exit"));
  s.Press({"F9"});
  ASSERT_TRUE(s.WaitForRow(24, "    All the numbers have been placed. Press any key to continue."));
  s.Type("x");
  ASSERT_TRUE(s.WaitFor("Esc Exit"));
  s.Press({"Escape"});
  EXPECT_TRUE(s.WaitFor("Unsaved changes made! Do you still want to QUIT?"));
  s.Type("Y");
  EXPECT_EQ(s.WaitForExit(), 0);
}

}  // namespace
}  // namespace gw::test
