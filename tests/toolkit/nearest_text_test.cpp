// Clues and titles in Unicode written in code page 437 so that their maths still holds.
#include "base/toolkit/nearest_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/toolkit/cp437.h"

namespace gw {
namespace {

struct ConversionCase {
  const char* typed;   // UTF-8
  const char* stored;  // code page 437
};

TEST(MathsInCp437Test, MathsKeepsItsMeaning) {
  // clang-format off
  const ConversionCase cases[] = {
      {"3³", "3^3"},
      {"2⁴ + 11", "2^4 + 11"},
      {"x² + 1", "x\xFD + 1"},  // the code page has ²
      {"2²³", "2^23"},           // not 2²^3
      {"2¹⁰", "2^10"},           // not 2^1^0
      {"10⁻³", "10^-3"},
      {"2³⁺¹", "2^(3+1)"},       // not 2^3+1
      {"2⁽ⁿ⁺¹⁾", "2^(n+1)"},
      {"x⁽¹⁾⁺⁽²⁾", "x^((1)+(2))"},  // two brackets are no one bracket
      {"xⁿ", "x\xFC"},
      {"x³y", "x^3 y"},
      {"log₂8", "log_2 8"},     // not log_28
      {"101₂", "101_2"},
      {"12 × 3", "12 x 3"},
      {"12 ÷ 3", "12 \xF6 3"},
      {"9 − 4", "9 - 4"},
      {"10 – 3", "10 - 3"},
      {"3 ⋅ 4", "3 \xFA 4"},
      {"2¾", "2 3/4"},          // not 23/4
      {"¾ of 20", "3/4 of 20"},
      {"⅓5", "1/3 5"},
      {"2½ and ¼", "2\xAB and \xAC"},
      {"¹⁄₁₆ of 32", "1/16 of 32"},
      {"3⁄4", "3/4"},
      {"x ≤ 5, y ≥ 2, z ⩽ 1", "x \xF3 5, y \xF2 2, z \xF3 1"},
      {"√49 ± 1", "\xFB" "49 \xF1 1"},
      {"∛27", "cube root of 27"},
      {"∛ 27", "cube root of 27"},
      {"５２ ＋ １", "52 + 1"},
      {"90°", "90\xF8"},
      {"5 μm", "5 \xE6m"},
      {"π ≈ 3", "\xE3 \xF7 3"},
      {"1\u202F000 and 2\u2009000", "1 000 and 2 000"},
      {"1\u00A0000", "1\xFF" "000"},  // the code page's own no-break space
      {"soft\u00ADhyphen\u200B\uFEFF", "softhyphen"},
      {"“½” €5 … ok", "\"\xAB\" EUR5 ... ok"},
      {"café œuvre", "caf\x82 oeuvre"},
  };
  // clang-format on
  for (const ConversionCase& c : cases) EXPECT_EQ(Utf8ToCp437(c.typed), c.stored) << c.typed;
}

// A text that the code page holds is kept byte for byte: typing it in the program goes through
// the same conversion, which must change nothing there.
TEST(MathsInCp437Test, TextTheCodePageHoldsIsKeptAsItIs) {
  std::u32string every;
  std::string bytes;
  for (int b = 0x20; b < 0x100; ++b) {
    if (b == 0x7F) continue;
    every += Cp437ToUnicode(static_cast<unsigned char>(b));
    bytes += static_cast<char>(b);
  }
  const NearestText nearest = ToNearestCp437(every);
  EXPECT_EQ(nearest.text, bytes);
  EXPECT_TRUE(nearest.changes.empty());
  EXPECT_EQ(nearest.dropped, 0);
}

TEST(MathsInCp437Test, EachChangeIsToldWhereItStands) {
  const NearestText nearest = Utf8ToNearestCp437("3³ − 2⁴\u2009日");
  EXPECT_EQ(nearest.text, "3^3 - 2^4 ");
  EXPECT_EQ(nearest.dropped, 1);
  const std::vector<TextChange> expected{
      {1, "superscript 3", "^3"}, {4, "minus sign", "-"}, {7, "superscript 4", "^4"}, {9, "thin space", " "}};
  EXPECT_EQ(nearest.changes, expected);
  EXPECT_EQ(ChangeNote(nearest.changes),
            "superscript 3 written as ^3, minus sign as -, superscript 4 as ^4, thin space as a blank");
  EXPECT_EQ(Utf8ToNearestCp437("ő").changes, (std::vector<TextChange>{{0, "U+0151", "o"}}));
}

TEST(MathsInCp437Test, TheNoteTellsEachChangeOnceWithinWhatIsKeptAndRoom) {
  const NearestText nearest = Utf8ToNearestCp437("3³ + 4³ × 5 − 1 ¾");
  EXPECT_EQ(ChangeNote(nearest.changes),
            "superscript 3 written as ^3, multiplication sign as x, minus sign as -, fraction 3/4 as 3/4");
  EXPECT_EQ(ChangeNote(nearest.changes, 3), "superscript 3 written as ^3");
  EXPECT_EQ(ChangeNote(nearest.changes, 2), "superscript 3 written as ^3") << "cut inside its text";
  EXPECT_EQ(ChangeNote(nearest.changes, 1), "");
  EXPECT_EQ(ChangeNote(nearest.changes, std::string::npos, 64),
            "superscript 3 written as ^3, multiplication sign as x and 2 more");
  EXPECT_EQ(ChangeNote(nearest.changes, std::string::npos, 10), "superscript 3 written as ^3 and 3 more")
      << "the first is told whatever the room";
  EXPECT_EQ(ChangeNote({}), "");
}

}  // namespace
}  // namespace gw
