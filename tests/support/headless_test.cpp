/*
 * Resets the console before a test and afterwards compares each cell with a default-constructed
 * one and the cursor with column 1, row 1, so the reset has to leave exactly that state.
 */
#include "support/headless_test.h"

#include "screens/console/console.h"
#include "screens/console/terminal.h"

namespace gw::test {
namespace {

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
}

void HeadlessTest::TearDown() { EXPECT_TRUE(ConsoleUntouched()); }

}  // namespace gw::test
