/*
 * Gives WrapText a text, a line width and a measuring function, and compares all the lines it
 * returns. The table of cases measures one unit a character, so widths can be read as character
 * counts; the last test uses uneven widths to show that the measure decides the breaks.
 */
#include "engines/pages/text_wrap.h"

#include <gtest/gtest.h>

#include "support/case_names.h"

namespace gw::test {
namespace {

// One unit a character, so that a width of 10 holds ten characters.
double Count(const std::string& text) { return static_cast<double>(text.size()); }

struct WrapCase {
  const char* name;
  std::string text;
  double width;
  std::vector<std::string> lines;
};
void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }

class WrapTextTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapTextTest, BreaksAtBlanksWithinTheWidth) {
  EXPECT_EQ(WrapText(GetParam().text, GetParam().width, Count), GetParam().lines);
}

// In "SeveralLines" the width is 9: "three four" would need 10 and breaks, "four five" needs
// exactly 9 and stays. The 17-letter word at width 8 is cut into 8, 8 and 1, and the leftover "q"
// shares its line with "cd".
INSTANTIATE_TEST_SUITE_P(
    Cases, WrapTextTest,
    ::testing::Values(
        WrapCase{"FitsOnOneLine", "Count up", 10, {"Count up"}},
        WrapCase{"ExactlyTheWidth", "abcde fghij", 11, {"abcde fghij"}},
        WrapCase{"OneOver", "abcde fghijk", 11, {"abcde", "fghijk"}},
        WrapCase{"SeveralLines", "one two three four five six", 9, {"one two", "three", "four five", "six"}},
        WrapCase{"RunsOfBlanksCountAsOne", "  one   two  ", 20, {"one two"}},
        WrapCase{"AWordWiderThanTheLineIsBroken", "ab abcdefghijklmnopq cd", 8, {"ab", "abcdefgh", "ijklmnop", "q cd"}},
        WrapCase{"AWordOfExactlyTheWidthIsWhole", "abcdefgh", 8, {"abcdefgh"}},
        WrapCase{"ALineNarrowerThanACharacterStillTakesOne", "abc", 0.5, {"a", "b", "c"}},
        WrapCase{"EmptyIsOneEmptyLine", "", 10, {""}}, WrapCase{"BlanksOnlyIsOneEmptyLine", "   ", 10, {""}}),
    test::ByName);

TEST(WrapText, MeasuresWithTheGivenWidthsNotTheCharacterCount) {
  // 'W' four units wide, everything else one.
  const MeasureText measure = [](const std::string& s) {
    double w = 0;
    for (char ch : s) w += ch == 'W' ? 4 : 1;
    return w;
  };
  // "WW ii" measures 8 + 1 + 2 = 11 and just fits. At 10.9 neither it nor "ii WW" does, so each
  // word stands alone.
  EXPECT_EQ(WrapText("WW ii WW", 11, measure), (std::vector<std::string>{"WW ii", "WW"}));
  EXPECT_EQ(WrapText("WW ii WW", 10.9, measure), (std::vector<std::string>{"WW", "ii", "WW"}));
}

}  // namespace
}  // namespace gw::test
