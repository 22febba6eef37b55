/*
 * Pins down the exact results of the small text helpers at their edges: empty text, text longer
 * than its width, positions out of range and numbers just past the limit. Nearly every test is a
 * table of inputs and expected results run through one function, with the input printed on
 * failure. The tests share no state, so a new case is one more row in its table.
 */
#include "base/toolkit/utilities.h"

#include <gtest/gtest.h>

#include <string>

#include "support/delete_chars.h"

namespace gw {
namespace {

const std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

TEST(CentreText, PutsTheExtraBlankAfterTheText) {
  // Of the 5 spare columns for "abc" in 8, two go before and three after. Text wider than the
  // field loses its right end.
  struct Case {
    std::string s;
    int width;
    std::string expected;
  } cases[] = {
      {"abc", 8, "  abc   "}, {"", 5, Blanks(5)}, {"abcdef", 4, "abcd"}, {"ab", 5, " ab  "},
      {"xyz", 0, ""},         {"abc", 3, "abc"},  {"a", 2, "a "},
  };
  for (const Case& c : cases) EXPECT_EQ(CentreText(c.s, c.width), c.expected) << c.s << " to " << c.width;
}

TEST(PadRight, GivesWidthPlusOneCharacters) {
  // One more than the width asked for: 3 characters and 13 blanks make 16. Text already that long
  // comes back unchanged, never cut.
  EXPECT_EQ(PadRight("123", 15), "123" + Blanks(13));
  EXPECT_EQ(PadRight("", 3), Blanks(4));
  EXPECT_EQ(PadRight(std::string(20, 'x'), 15), std::string(20, 'x'));
  EXPECT_EQ(PadRight(std::string(16, 'x'), 15), std::string(16, 'x'));
}

TEST(DeleteChars, LeavesTheTextAloneOutsideItsRange) {
  // Positions count from 1, so index 2 with count 2 turns "abcdef" into "adef". A count past the
  // end stops there: 5 and 10 remove just "ef".
  struct Case {
    int index, count;
    std::string expected;
  } cases[] = {
      {0, 3, "abcdef"}, {7, 1, "abcdef"},  {5, 10, "abcd"},    {2, 2, "adef"},
      {1, 0, "abcdef"}, {1, -1, "abcdef"}, {256, 1, "abcdef"}, {6, 1, "abcde"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(test::DeleteChars("abcdef", c.index, c.count), c.expected) << c.index << "," << c.count;
}

TEST(Trimming, RemovesOnlyBlanksAtTheEnds) {
  EXPECT_EQ(TrimLeft("  a b  "), "a b  ");
  EXPECT_EQ(TrimRight("  a b  "), "  a b");
  EXPECT_EQ(TrimLeft("   "), "");
  EXPECT_EQ(TrimRight(""), "");
  // Unlike the trims, this also takes out dots and blanks inside the text.
  EXPECT_EQ(StripDotsAndSpaces(" 1.2 3. "), "123");
}

TEST(UpperCase, ChangesOnlyTheLettersAToZ) {
  EXPECT_EQ(UpperCase("abc1-z"), "ABC1-Z");
  EXPECT_EQ(UpperCase("qUiT"), "QUIT");
  EXPECT_EQ(UpperCase("\x82\x81"), "\x82\x81");  // code page 437 letters with accents stay
}

TEST(CleanText, KeepsDigitsAndMarksAnythingElse) {
  // A single blank stands for the whole result once there is a wrong character, so "12a" keeps
  // none of its digits. It differs from the empty text, which means that there were no digits at
  // all.
  struct Case {
    std::string s, expected;
  } cases[] = {
      {" 1.234 ", "1234"}, {"12a", " "}, {" . . ", ""}, {"7", "7"},   {"", ""},
      {"1 2.3", "123"},    {"abc", " "}, {"....", ""},  {"-12", " "}, {"  99  ", "99"},
  };
  for (const Case& c : cases) EXPECT_EQ(CleanText(c.s), c.expected) << '"' << c.s << '"';
}

TEST(MakeFileName, TakesOutAtMostTwoMarkers) {
  // The marker is ".TT" in capitals; "a.tt" keeps its own. The result is cut to 79 characters
  // after the extension is added, so a name of 100 loses the extension altogether.
  struct Case {
    std::string ext, name, expected;
  } cases[] = {
      {".GWF", "MUSIC.TT", "MUSIC.GWF"},
      {"", "MUSIC.TT", "MUSIC"},
      {".GWF", "MUSIC", "MUSIC.GWF"},
      {".GWF", "A.TT.TT", "A.GWF"},
      {".GWF", "A.TT.TT.TT", "A.TT.GWF"},
      {".GWF", "a.tt", "a.tt.GWF"},
      {".GWF", std::string(100, 'x'), std::string(79, 'x')},
  };
  for (const Case& c : cases) EXPECT_EQ(MakeFileName(c.ext, c.name), c.expected) << c.name;
}

TEST(ParseInteger, TakesWholeDecimalNumbersOnly) {
  // The range is that of 16 bits: 32767 passes and 32768 is refused. Blanks may stand before the
  // sign or digits, but not after them or between them.
  struct Case {
    std::string s;
    bool ok;
    int value;
  } cases[] = {
      {"12", true, 12},          {"  12", true, 12},     {"+7", true, 7},     {"-5", true, -5},
      {"12 ", false, 0},         {"", false, 0},         {"abc", false, 0},   {"1x", false, 0},
      {"-", false, 0},           {"32767", true, 32767}, {"32768", false, 0}, {"-32768", true, -32768},
      {"99999999999", false, 0}, {" - 3", false, 0},
  };
  for (const Case& c : cases) {
    int value = 0;
    EXPECT_EQ(ParseInteger(c.s, value), c.ok) << '"' << c.s << '"';
    // After a refusal the content of value is left open, so it is compared on success only.
    if (c.ok) {
      EXPECT_EQ(value, c.value) << '"' << c.s << '"';
    }
  }
}

}  // namespace
}  // namespace gw
