#include "support/headless_test.h"

#include "screens/console/console.h"
#include "screens/console/terminal.h"

namespace gw::test {
namespace {

// A global puzzle that no engine test uses: an engine that reads it goes wrong visibly.
PuzzleState DecoyPuzzle() {
  PuzzleState decoy;
  decoy.GridWidth = 3;
  decoy.GridHeight = 3;
  decoy.EntryCount = 2;
  decoy.Entries[1].Text = "999";
  decoy.Entries[2].Text = "111";
  ClearFit(decoy);
  return decoy;
}

::testing::AssertionResult ConsoleUntouched() {
  for (int y = 1; y <= ScreenHeight; ++y)
    for (int x = 1; x <= ScreenWidth; ++x)
      if (!(ScreenCell(x, y) == Cell{}))
        return ::testing::AssertionFailure() << "the console was written at (" << x << ", " << y << ")";
  if (CursorScreenX() != 1 || CursorScreenY() != 1) return ::testing::AssertionFailure() << "the cursor moved";
  return ::testing::AssertionSuccess();
}

}  // namespace

void HeadlessTest::SetUp() {
  UseTerminal(nullptr);
  ResetConsole();
  Puzzle = DecoyPuzzle();
}

void HeadlessTest::TearDown() {
  EXPECT_TRUE(ConsoleUntouched());
  const PuzzleState decoy = DecoyPuzzle();
  EXPECT_EQ(Puzzle.Grid, decoy.Grid) << "an engine wrote the global puzzle";
  EXPECT_EQ(Puzzle.Entries, decoy.Entries) << "an engine wrote the global puzzle";
  EXPECT_EQ(Puzzle.GridWidth, decoy.GridWidth);
  EXPECT_EQ(Puzzle.EntryCount, decoy.EntryCount);
  EXPECT_EQ(Puzzle.MenuChoice, 0);
  EXPECT_FALSE(Puzzle.FitFailed);
  Puzzle = PuzzleState{};
}

}  // namespace gw::test
