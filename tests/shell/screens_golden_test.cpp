// The shell's screens whole: the start box, the home screen, the help page, the quit
// questions and the closing screen, in colour and in monochrome.
#include <gtest/gtest.h>

#include "screens/console/boxes.h"
#include "screens/console/console.h"
#include "shell/main_menu.h"
#include "shell/program.h"
#include "shell/shell_goldens.h"
#include "shell/start_help.h"
#include "support/golden_test.h"

namespace gw {
namespace {

// Brings the shell to a known screen by way of the real StartUp, so the goldens also depend on the
// colours that the start key chooses.
class ShellGoldenTest : public test::GoldenTest<> {
 protected:
  // Start-up with the colour key, up to the home screen on the given item.
  void ToHomeScreen(const KeyScript& colourKey, MenuItem item = CreateItem) {
    // The key must be queued before StartUp, which waits for it in the start box.
    Keys(colourKey);
    StartUp(session);
    // Both fields are set because the loop opens the menu on the last item, not just on the
    // current choice.
    session.menu.choice = session.menu.last = item;
  }
};

// The empty script makes StartUp stop at its first wait for a key, with the start box still on the
// screen.
TEST_F(ShellGoldenTest, StartBox) {
  EXPECT_TRUE(WaitsOn([this] { StartUp(session); }, {}, test::StartBoxScreen));
}

TEST_F(ShellGoldenTest, HomeScreenInBothColourChoices) {
  ToHomeScreen(Type("x"), EditCluesItem);
  EXPECT_TRUE(LoopWaitsOn({}, test::HomeColour));
  ToHomeScreen(Type("b"), PrintItem);
  EXPECT_TRUE(LoopWaitsOn({}, test::HomeMono));
}

// Shows that the comparison looks at every cell: one changed character, wherever it stands, must
// count as exactly one difference.
TEST_F(ShellGoldenTest, AStrayCharacterAnywhereFailsTheGolden) {
  ToHomeScreen(Type("x"), EditCluesItem);
  EXPECT_TRUE(RunOutOfKeys([this] { CommandLoopStep(session); }));
  test::SeenScreen screen = test::Seen(test::ConsoleCells());
  // The unchanged screen must match first, or the counts of 1 below would prove nothing.
  ASSERT_EQ(test::DifferingCells(screen, test::HomeColour), 0);
  for (auto& row : screen)
    for (test::SeenCell& cell : row) {
      const std::string was = cell.ch;
      // A cell that already holds a full stop gets a comma, so the change is a real one in every
      // cell.
      cell.ch = was == "." ? "," : ".";
      ASSERT_EQ(test::DifferingCells(screen, test::HomeColour), 1) << test::Matches(screen, test::HomeColour).message();
      // Put back before the next cell is tried, or the differences would add up and the count
      // would pass 1.
      cell.ch = was;
    }
}

TEST_F(ShellGoldenTest, HelpPageInBothColourChoices) {
  ToHomeScreen(Type("x"));
  EXPECT_TRUE(LoopWaitsOn(Fn(1), test::HelpColour));
  ToHomeScreen(Type("B"));
  EXPECT_TRUE(LoopWaitsOn(Fn(1), test::HelpMono));
}

TEST_F(ShellGoldenTest, QuitQuestions) {
  ToHomeScreen(Type("x"), EnterCluesItem);
  EXPECT_TRUE(LoopWaitsOn(Escape, test::QuitPlain));
  ToHomeScreen(Type("b"), LoadItem);
  session.unsaved = true;
  EXPECT_TRUE(LoopWaitsOn(Escape, test::QuitUnsaved));
}

TEST_F(ShellGoldenTest, ClosingScreen) {
  ToHomeScreen(Type("x"));
  Keys(Escape + Type("y"));
  // Answering yes ends the loop but does not draw the closing screen; the call to ShutDown after
  // it does.
  EXPECT_FALSE(CommandLoopStep(session));
  ShutDown(session);
  EXPECT_TRUE(test::ScreenIs(test::Closing));
}

}  // namespace
}  // namespace gw
