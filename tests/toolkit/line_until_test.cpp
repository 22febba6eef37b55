// Line input that goes on from a text already typed and stops at a key of the caller's.
#include <gtest/gtest.h>

#include "screens/console/keys.h"
#include "support/console_probe.h"
#include "support/screen_test.h"

namespace gw::test {
namespace {

using LineUntilTest = ScreenTest;

TEST_F(LineUntilTest, TheStopKeyEndsWithTheWholeTextAndNoLineEnd) {
  MoveCursor(5, 3);
  // F1 is passed over and F3 stops the input. The maximum of 2 does not cut the text, and the
  // cursor stays right behind it, at 5 + 4 = 9.
  Keys(Type("abc") + Ext(KeyF1) + Type("d") + Fn(3));
  const LineReply reply = ReadLineUntil(2, "", KeyF3);
  EXPECT_TRUE(reply.stopped);
  EXPECT_EQ(reply.text, "abcd") << "other extended keys are ignored; the text is not cut";
  EXPECT_EQ(Text(5, 3, 5), "abcd ");
  EXPECT_EQ(WhereX(), 9);
  EXPECT_EQ(WhereY(), 3);
}

TEST_F(LineUntilTest, ItGoesOnFromTheTypedTextWhichBackspaceTakesBack) {
  // The caller has to have the text on the screen already, as ReadLineUntil does not write it
  // again. The third Backspace finds nothing left and does nothing.
  WriteText("xy");
  Keys(Backspace + Backspace + Backspace + Type("z") + Return);
  const LineReply reply = ReadLineUntil(80, "xy", KeyF3);
  EXPECT_FALSE(reply.stopped);
  EXPECT_EQ(reply.text, "z");
  EXPECT_EQ(Text(1, 1, 3), "z  ");
  EXPECT_EQ(WhereX(), 1);
  EXPECT_EQ(WhereY(), 2);
}

TEST_F(LineUntilTest, UnechoStepsBackOverAWrappedRow) {
  SetWindow(1, 1, 10, 5);
  WriteText("0123456789ab");
  // Takes back b, a and then the 9 in the row above, where the cursor stays.
  UnechoText(3);
  EXPECT_EQ(Text(1, 1, 10), "012345678 ");
  EXPECT_EQ(Text(1, 2, 2), "  ");
  EXPECT_EQ(WhereX(), 10);
  EXPECT_EQ(WhereY(), 1);
}

TEST_F(LineUntilTest, ReadLineStillCutsAndIgnoresEveryExtendedKey) {
  Keys(Type("abc") + Fn(3) + Return);
  EXPECT_EQ(ReadLine(2), "ab");
}

}  // namespace
}  // namespace gw::test
