// How code page 437 characters and PC colours are shown on a terminal.
#include "screens/console/terminal_mapping.h"

#include <gtest/gtest.h>
#include <locale.h>

#include <cuchar>
#include <string>

#include "base/toolkit/cp437.h"

namespace gw {
namespace {

// UTF-8 decoded by the C library in its UTF-8 locale; a fault shows as U+FFFD.
std::u32string Utf32Of(const std::string& utf8) {
  // mbrtoc32 takes its encoding from the current locale, so the decoding needs a UTF-8 one
  // whatever locale the tests run in.
  const locale_t utf8Locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  // Changes the locale of this thread alone and hands back the one to restore.
  const locale_t previous = uselocale(utf8Locale);
  std::u32string text;
  std::mbstate_t state{};
  // The step is the byte length of the character just decoded, hence no increment here.
  for (std::size_t at = 0; at < utf8.size();) {
    char32_t ch = 0;
    const std::size_t length = std::mbrtoc32(&ch, utf8.data() + at, utf8.size() - at, &state);
    // The error results of mbrtoc32 are negative numbers cast to size_t, far larger than any text,
    // so one comparison catches both a wrong and a cut-off sequence. Zero means a null character,
    // which would never advance the loop.
    if (length == 0 || length > utf8.size() - at) {
      text += U'\uFFFD';
      // After a decoding error the conversion state is unspecified, so the rest is not read.
      break;
    }
    text += ch;
    at += length;
  }
  // The order matters: a locale still in use by the thread must not be freed.
  uselocale(previous);
  freelocale(utf8Locale);
  return text;
}

struct UnicodeCase {
  unsigned char byte;
  char32_t unicode;
};

TEST(Cp437Test, FrameShadeAndTextCharactersHaveTheirUnicodeForms) {
  // clang-format off
  const UnicodeCase cases[] = {
      {201, U'╔'}, {205, U'═'}, {209, U'╤'}, {187, U'╗'}, {186, U'║'}, {179, U'│'}, {199, U'╟'},
      {196, U'─'}, {197, U'┼'}, {182, U'╢'}, {200, U'╚'}, {207, U'╧'}, {188, U'╝'}, {218, U'┌'},
      {176, U'░'}, {177, U'▒'}, {178, U'▓'}, {219, U'█'}, {220, U'▄'}, {223, U'▀'}, {254, U'■'},
      {'A', U'A'}, {'~', U'~'}, {130, U'é'}, {156, U'£'}, {225, U'ß'}, {227, U'π'}, {248, U'°'},
      {1, U'☺'}, {0, U' '}, {255, U'\u00A0'},
  };
  // clang-format on
  for (const UnicodeCase& c : cases) EXPECT_EQ(Cp437ToUnicode(c.byte), c.unicode) << int(c.byte);
}

// Also proves that no two of these 224 bytes share a Unicode form, since one of them would then
// come back as the other. It starts at 32 because lower bytes convert one way only: byte 0 becomes
// a blank, which comes back as 32.
TEST(Cp437Test, EveryPrintableByteComesBackFromItsUnicodeForm) {
  for (int b = 32; b < 256; ++b) {
    unsigned char back = 0;
    // An assertion, because back says nothing about the byte if the conversion was refused.
    ASSERT_TRUE(UnicodeToCp437(Cp437ToUnicode(static_cast<unsigned char>(b)), back)) << b;
    EXPECT_EQ(back, b);
  }
  unsigned char byte = 0;
  EXPECT_FALSE(UnicodeToCp437(U'☺', byte));  // control characters are keys
  EXPECT_FALSE(UnicodeToCp437(U'€', byte));
  EXPECT_EQ(Cp437ToUtf8("\xC9\xCD A"), "╔═ A");
}

// Each byte's UTF-8 read back with the standard library's own decoder: alone, and within
// all 256 bytes as one text, since the conversion goes through one table of them.
TEST(Cp437Test, EveryByteIsUtf8OfItsUnicodeFormAloneAndInAText) {
  std::string all;
  std::u32string expected;
  // An int counter, since an unsigned char would wrap from 255 to 0 and never end the loop.
  for (int b = 0; b < 256; ++b) {
    const unsigned char byte = static_cast<unsigned char>(b);
    all += static_cast<char>(byte);
    expected += Cp437ToUnicode(byte);
    // Built from a count and a character so that byte 0 makes a text of length 1; as a C string it
    // would be empty.
    const std::string utf8 = Cp437ToUtf8(std::string(1, static_cast<char>(byte)));
    EXPECT_EQ(Utf32Of(utf8), std::u32string(1, Cp437ToUnicode(byte))) << b;
  }
  // The forms differ in UTF-8 length, so a wrong start or length for one byte would upset the
  // whole text here.
  EXPECT_EQ(Utf32Of(Cp437ToUtf8(all)), expected);
  EXPECT_EQ(Cp437ToUtf8(""), "");
}

TEST(Cp437Test, Utf8TextBecomesItsNearestCodePageText) {
  int dropped = 0;
  EXPECT_EQ(Utf8ToCp437("12 × 12 – café “½” €5 … ok", &dropped), "12 x 12 - caf\x82 \"\xAB\" EUR5 ... ok");
  EXPECT_EQ(dropped, 0);
  EXPECT_EQ(Utf8ToCp437("a日b😀c", &dropped), "abc");
  // The count is in characters, not bytes: the two dropped ones take three and four bytes in
  // UTF-8.
  EXPECT_EQ(dropped, 2);
}

TEST(Cp437Test, BytesThatAreNotUtf8LoseOnlyThemselves) {
  int dropped = 0;
  EXPECT_EQ(Utf8ToCp437("A\xFFxyzB", &dropped), "AxyzB");
  EXPECT_EQ(dropped, 1);
  EXPECT_EQ(Utf8ToCp437("\xC3x\xE9t\xC3", &dropped), "xt");  // a Latin-1 byte and a cut-off end
  // The count adds up over calls and is not reset: 1 from the first call and 3 from this one, for
  // C3, E9 and the final C3. The letters after the broken lead bytes survive.
  EXPECT_EQ(dropped, 4);
  // A caller that does not want the count passes null.
  EXPECT_EQ(Utf8ToCp437("", nullptr), "");
}

// A character of the code page gives its own byte, others may give several characters, as "!="
// does, and an empty text means that there is nothing near.
TEST(Cp437Test, TheNearestTextDoesNotDependOnTheLocale) {
  EXPECT_EQ(TransliterateToCp437(U'é'), "\x82");
  EXPECT_EQ(TransliterateToCp437(U'Ł'), "L");
  EXPECT_EQ(TransliterateToCp437(U'≠'), "!=");
  EXPECT_EQ(TransliterateToCp437(U'日'), "");
  EXPECT_EQ(TransliterateToCp437(U'\t'), "");  // a key, not text
  EXPECT_EQ(Cp437ToUtf8("\x01\x82\x7F"), "☺é⌂");
}

struct GlyphCase {
  unsigned char byte;
  LineGlyph glyph;
};

// Many to one: single, double and mixed lines share a glyph, so 196 and 205 are both HLine and the
// difference is lost. None marks a byte that has no line-drawing form; 175 and 224, just outside
// the range of lines and shades, check its two ends.
TEST(TerminalMappingTest, LinesAndShadesUseTheLineDrawingSet) {
  // clang-format off
  const GlyphCase cases[] = {
      {196, LineGlyph::HLine},    {205, LineGlyph::HLine},    {179, LineGlyph::VLine},    {186, LineGlyph::VLine},
      {218, LineGlyph::ULCorner}, {201, LineGlyph::ULCorner}, {213, LineGlyph::ULCorner}, {214, LineGlyph::ULCorner},
      {191, LineGlyph::URCorner}, {187, LineGlyph::URCorner}, {183, LineGlyph::URCorner}, {184, LineGlyph::URCorner},
      {192, LineGlyph::LLCorner}, {200, LineGlyph::LLCorner}, {211, LineGlyph::LLCorner}, {212, LineGlyph::LLCorner},
      {217, LineGlyph::LRCorner}, {188, LineGlyph::LRCorner}, {189, LineGlyph::LRCorner}, {190, LineGlyph::LRCorner},
      {195, LineGlyph::LTee},     {199, LineGlyph::LTee},     {204, LineGlyph::LTee},     {198, LineGlyph::LTee},
      {180, LineGlyph::RTee},     {182, LineGlyph::RTee},     {185, LineGlyph::RTee},     {181, LineGlyph::RTee},
      {194, LineGlyph::TTee},     {209, LineGlyph::TTee},     {203, LineGlyph::TTee},     {210, LineGlyph::TTee},
      {193, LineGlyph::BTee},     {207, LineGlyph::BTee},     {202, LineGlyph::BTee},     {208, LineGlyph::BTee},
      {197, LineGlyph::Plus},     {206, LineGlyph::Plus},     {215, LineGlyph::Plus},     {216, LineGlyph::Plus},
      {176, LineGlyph::Shade},    {177, LineGlyph::Shade},    {178, LineGlyph::Shade},    {219, LineGlyph::Block},
      {220, LineGlyph::Block},    {223, LineGlyph::Block},    {175, LineGlyph::None},     {224, LineGlyph::None},
      {'-', LineGlyph::None},     {254, LineGlyph::None},
  };
  // clang-format on
  for (const GlyphCase& c : cases) EXPECT_EQ(LineGlyphOf(c.byte), c.glyph) << int(c.byte);
  // Closes the gaps in the table: from 176 to 223 no byte may be without a glyph.
  for (int b = 176; b <= 223; ++b) EXPECT_NE(LineGlyphOf(static_cast<unsigned char>(b)), LineGlyph::None) << b;
}

TEST(TerminalMappingTest, TheRestIsShownAsTheNearestAscii) {
  // clang-format off
  const std::pair<unsigned char, char> cases[] = {
      {'A', 'A'}, {' ', ' '}, {'~', '~'}, {0, ' '},   {1, 'o'},   {16, '>'},  {24, '^'}, {127, '^'},
      {128, 'C'}, {130, 'e'}, {154, 'U'}, {156, 'L'}, {164, 'n'}, {174, '<'}, {225, 'B'}, {227, 'p'},
      {241, '+'}, {246, '/'}, {248, 'o'}, {253, '2'}, {255, ' '},
  };
  // clang-format on
  for (const auto& [byte, ascii] : cases) EXPECT_EQ(NearestAscii(byte), ascii) << int(byte);
  // Covers the control bytes and the upper half too. The result must lie from 32 to 126, since a
  // terminal would act on a control character instead of showing it.
  for (int b = 0; b < 256; ++b) {
    const char ascii = NearestAscii(static_cast<unsigned char>(b));
    EXPECT_TRUE(ascii >= 32 && ascii < 127) << b;
  }
}

TEST(TerminalMappingTest, PcColoursBecomeTerminalColours) {
  // PC: black blue green cyan red magenta brown grey; the terminal: black red green yellow
  // blue magenta cyan white. The bright ones follow above 8.
  const int ansi[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  // Blue and red swap their bits, 1 and 4, while green (2) and bright (8) stay: PC 3 is 1 + 2 and
  // becomes 4 + 2 = 6, and PC 9 is 8 + 1 and becomes 8 + 4 = 12.
  for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(AnsiColour(pc), ansi[pc]) << pc;
}

}  // namespace
}  // namespace gw
