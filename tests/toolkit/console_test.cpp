#include "screens/console/console.h"

#include <gtest/gtest.h>

#include "screens/console/boxes.h"
#include "screens/console/keys.h"
#include "support/console_probe.h"
#include "support/screen_test.h"

namespace gw {
namespace {

using test::ScreenTest;

class ConsoleTest : public ScreenTest {};

TEST_F(ConsoleTest, WritingWrapsAtTheWindowEdgeAndScrollsAtItsBottom) {
  SetTextColour(Yellow);
  SetBackColour(Black);
  SetWindow(11, 3, 15, 4);  // 5 columns, 2 rows
  ClearWindow();
  WriteText("abcdefg");
  EXPECT_EQ(Text(11, 3, 5), "abcde");
  EXPECT_EQ(Text(11, 4, 5), "fg   ");
  EXPECT_EQ(WhereX(), 3);
  // Scrolling comes as soon as the last cell is filled, not with the next character, so the bottom
  // row is already blank here. WriteLine then puts its text there, and its line end scrolls that
  // up as well.
  WriteText("hij");  // fills the bottom row: the cursor moves on, scrolling the window
  EXPECT_EQ(Text(11, 3, 5), "fghij");
  EXPECT_EQ(Text(11, 4, 5), "     ");
  EXPECT_EQ(WhereX(), 1);
  EXPECT_EQ(WhereY(), 2);
  WriteLine("k");
  EXPECT_EQ(Text(11, 3, 5), "k    ");
  EXPECT_EQ(Text(10, 3, 1), " ");  // nothing outside the window moves
  EXPECT_EQ(Text(16, 3, 1), " ");
  EXPECT_TRUE(Colours(11, 15, 4, Yellow, Black));  // the scrolled-in row takes the current colours
}

TEST_F(ConsoleTest, WindowsAndCursorMovesOutsideTheScreenAreIgnored) {
  SetWindow(5, 5, 10, 10);
  // A refused window leaves the one before it in force, so the first window, columns 5 to 10,
  // still rules the moves below: column 6 of it is screen column 5 + 6 - 1 = 10.
  SetWindow(20, 8, 80, 26);  // leaves the screen
  SetWindow(10, 10, 9, 10);  // empty
  MoveCursor(7, 1);          // outside the 6-column window
  EXPECT_EQ(WhereX(), 1);
  MoveCursor(6, 6);
  EXPECT_EQ(CursorScreenX(), 10);
  EXPECT_EQ(CursorScreenY(), 10);
}

TEST_F(ConsoleTest, BackgroundTakesTheLowThreeBits) {
  // 11 is binary 1011; without its fourth bit it is 3, Cyan.
  SetBackColour(11);
  SetTextColour(White);
  WriteAt(1, 1, "x");
  EXPECT_EQ(Bg(1, 1), Cyan);
  EXPECT_EQ(Fg(1, 1), White);
}

TEST_F(ConsoleTest, ClearAreaOffTheScreenClearsTheWholeScreen) {
  SetBackColour(Black);
  WriteAt(5, 5, "text");
  // The last two numbers are distances, not a corner: 20 + 60 = 80 still fits, but 8 + 18 = 26 is
  // below the last row, and so the whole screen is cleared.
  ClearArea(20, 8, 60, 18, Blue);
  for (int y = 1; y <= ScreenHeight; ++y) ASSERT_TRUE(Colours(1, 80, y, session.palette.text, Blue)) << y;
  EXPECT_EQ(Row(5), std::string(80, ' '));
}

TEST_F(ConsoleTest, ClearAreaOnTheScreenClearsItsRectangleOnly) {
  SetBackColour(Black);
  ClearWindow();
  ClearArea(10, 5, 4, 2, Red);  // columns 10 to 14, rows 5 to 7
  EXPECT_TRUE(Colours(10, 14, 5, session.palette.text, Red));
  EXPECT_TRUE(Colours(10, 14, 7, session.palette.text, Red));
  EXPECT_EQ(Bg(9, 5), Black);
  EXPECT_EQ(Bg(15, 5), Black);
  EXPECT_EQ(Bg(10, 8), Black);
}

TEST_F(ConsoleTest, WriteLineAtBlanksTheRestOfTheRowAlsoForAnEmptyText) {
  SetWindow(1, 1, 40, 25);
  WriteAt(1, 2, std::string(40, 'x'));
  WriteLineAt(5, 2, "ab");
  EXPECT_EQ(Row(2), "xxxxab" + std::string(34, ' ') + std::string(40, ' '));
  WriteAt(1, 3, std::string(40, 'y'));
  // Blanking stops at the window's edge, column 40, and the cursor stays where the text ended: at
  // column 10, since nothing was written.
  WriteLineAt(10, 3, "");
  EXPECT_EQ(Text(1, 3, 40), std::string(9, 'y') + std::string(31, ' '));
  EXPECT_EQ(WhereX(), 10);
}

TEST_F(ConsoleTest, ReadLineEchoesCorrectsAndMovesToTheNextRow) {
  Keys(Type("abX") + Backspace + Type("c") + Fn(1) + Up + Type("d") + Return);
  SetTextColour(LightMagenta);
  MoveCursor(5, 3);
  EXPECT_EQ(ReadLine(80), "abcd");
  EXPECT_EQ(Text(5, 3, 5), "abcd ");
  EXPECT_EQ(Fg(5, 3), LightMagenta);
  EXPECT_EQ(WhereX(), 1);
  EXPECT_EQ(WhereY(), 4);
}

TEST_F(ConsoleTest, ReadLineKeepsTheCallersMaximumButEchoesEverything) {
  // The maximum cuts only the text returned, not the echo.
  Keys(Line("123"));
  EXPECT_EQ(ReadLine(2), "12");
  EXPECT_EQ(Text(1, 1, 3), "123");
  Keys(Backspace + Line(""));  // backspace on an empty line does nothing
  EXPECT_EQ(ReadLine(2), "");
}

TEST_F(ConsoleTest, BackspaceStepsBackOverAWrappedRowEnd) {
  SetWindow(1, 1, 3, 5);
  // The d stands alone on the second row. The first Backspace removes it, and the second has to go
  // back to column 3 of the row above to remove the c, where the x then lands.
  Keys(Type("abcd") + Backspace + Backspace + Line("x"));
  EXPECT_EQ(ReadLine(10), "abx");
  EXPECT_EQ(Text(1, 1, 3), "abx");
  EXPECT_EQ(Text(1, 2, 3), "   ");
}

TEST_F(ConsoleTest, ReadKeyGivesZeroThenTheExtendedCode) {
  Keys(Fn(2) + Type("a"));
  EXPECT_EQ(ReadKey(), 0);
  EXPECT_EQ(ReadKey(), 60);
  EXPECT_EQ(ReadKey(), 'a');
  EXPECT_THROW(ReadKey(), KeysExhausted);
}

// Work that runs on stops for Esc alone: a key typed meanwhile is passed over, an extended key
// whose code is Esc's is not Esc, and the keys waiting for the screens are left to them.
TEST_F(ConsoleTest, EscPressedWithinTakesOneBusyKeyAndIsTrueForEscAlone) {
  Keys(Escape);
  Terminal().KeysWhileBusy(Type("x") + Ext(KeyEsc) + Escape);
  EXPECT_FALSE(EscPressedWithin(0));
  EXPECT_FALSE(EscPressedWithin(0));
  EXPECT_TRUE(EscPressedWithin(0));
  EXPECT_FALSE(EscPressedWithin(0));
  EXPECT_EQ(KeysLeft(), 1u);
}

TEST_F(ConsoleTest, IntegersAreWrittenNoWiderThanTheirDigits) {
  WriteText(-12);
  WriteText(0);
  WriteText(345);
  EXPECT_EQ(Text(1, 1, 7), "-120345");
}

}  // namespace
}  // namespace gw
