// Line input that goes on from a text already typed and stops at a key of the caller's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/console/keys.h"
#include "support/console_probe.h"
#include "support/screen_test.h"

namespace gw::test {
namespace {

using LineUntilTest = ScreenTest;

// The four typed characters exceed the limit of 2, yet the reply holds them all. The echo begins
// at column 5, so they fill columns 5 to 8 and leave the cursor at 9 on the same row.
TEST_F(LineUntilTest, TheStopKeyEndsWithTheWholeTextAndNoLineEnd) {
  MoveCursor(5, 3);
  Keys(Type("abc") + Ext(KeyF1) + Type("d") + Fn(3));
  const LineReply reply = ReadLineUntil(2, "", KeyF3);
  EXPECT_TRUE(reply.stopped);
  EXPECT_EQ(reply.text, "abcd") << "other extended keys are ignored; the text is not cut";
  EXPECT_EQ(Text(5, 3, 5), "abcd ");
  EXPECT_EQ(WhereX(), 9);
  EXPECT_EQ(WhereY(), 3);
}

TEST_F(LineUntilTest, ItGoesOnFromTheTypedTextWhichBackspaceTakesBack) {
  // The test writes "xy" itself, because ReadLineUntil takes its second argument as already on the
  // screen and does not echo it. Two Backspaces empty the text, the third finds nothing to take,
  // and "z" lands in column 1.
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
  // Twelve characters in a window ten wide leave "ab" on row 2. Taking back three clears those two
  // and then the "9" in column 10 of row 1.
  SetWindow(1, 1, 10, 5);
  WriteText("0123456789ab");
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

// Characters that code page 437 lacks: the echo shows the line's nearest text as it is typed,
// and the reply tells each change.
TEST_F(LineUntilTest, TheLineIsWrittenAsItsNearestTextAsItIsTyped) {
  // clang-format off
  const struct {
    const char* what;
    // Without the closing Return, which the loop adds.
    KeyScript keys;
    std::string text;
    // Offsets count in the converted text: in "2^10 - 1" the minus sign is at 5.
    std::vector<TextChange> changes;
  } cases[] = {
      {"a run of superscripts", TypeUnicode("2¹⁰ − 1"), "2^10 - 1",
       {{1, "superscript 10", "^10"}, {5, "minus sign", "-"}}},
      {"the code page's own square", TypeUnicode("2²³"), "2^23", {{1, "superscript 23", "^23"}}},
      {"Backspace takes the whole text of a character", TypeUnicode("5€") + Backspace + Type("p"), "5p", {}},
      {"and the blank kept after a superscript", TypeUnicode("x³y") + Backspace, "x^3", {{1, "superscript 3", "^3"}}},
      {"a mixed number", TypeUnicode("2¾"), "2 3/4", {{2, "fraction 3/4", "3/4"}}},
      {"keys of the code page as they are", Type("\xFD\xAB^3") + Backspace, "\xFD\xAB^", {}},
  };
  // clang-format on
  for (const auto& c : cases) {
    ResetConsole();
    Keys(c.keys + Return);
    const LineReply reply = ReadLineReply(80);
    EXPECT_EQ(reply.text, c.text) << c.what;
    EXPECT_EQ(reply.changes, c.changes) << c.what;
    // Two columns past the text are compared as well, to catch an echo not fully taken back:
    // "5EUR" reaches column 4, and after Backspace and "p" columns 3 and 4 must be blank again.
    EXPECT_EQ(Text(1, 1, static_cast<int>(c.text.size()) + 2), c.text + "  ") << c.what << "\n" << Dump();
  }
}

TEST_F(LineUntilTest, AReplyGoesOnAfterTheStopKeyFromWhatWasTyped) {
  Keys(TypeUnicode("2¹") + Fn(3));
  const LineReply stopped = ReadLineUntil(80, "", KeyF3);
  ASSERT_TRUE(stopped.stopped);
  EXPECT_EQ(stopped.text, "2^1");
  Keys(TypeUnicode("⁰") + Return);
  // The whole reply is handed back, not just its text, so that the next superscript can join the
  // run the stop key interrupted.
  const LineReply reply = ReadLineUntil(80, stopped, KeyF3);
  EXPECT_EQ(reply.text, "2^10") << "not 2^1^0";
  EXPECT_EQ(Text(1, 1, 5), "2^10 ");
}

TEST_F(LineUntilTest, WhatTheReplyDoesNotKeepIsNotToldAndNothingGoesPastTheLongestLine) {
  Keys(TypeUnicode("abc³") + Return);
  // "abc^3" is cut after three characters. The change stands at offset 3, beyond what is kept, so
  // it is left out.
  const LineReply cut = ReadLineReply(3);
  EXPECT_EQ(cut.text, "abc");
  EXPECT_TRUE(cut.changes.empty());
  // A character whose text would go past the longest line is refused whole.
  ResetConsole();
  // After 253 characters "EUR" would make 256 and is refused, but input goes on: "^3" brings the
  // line to exactly 255.
  Keys(Type(std::string(253, 'a')) + TypeUnicode("€³") + Return);
  const LineReply full = ReadLineReply(255);
  EXPECT_EQ(full.text, std::string(253, 'a') + "^3");
}

}  // namespace
}  // namespace gw::test
