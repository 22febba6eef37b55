// What the terminal delivers, turned into the PC keys the program reads.
#include "screens/console/key_decoder.h"

#include <gtest/gtest.h>

#include <locale.h>

#include <deque>
#include <string>
#include <vector>

#include "support/case_names.h"

namespace gw {
namespace {

// The input that has already arrived, in order.
class QueuedInput : public InputSource {
 public:
  explicit QueuedInput(std::vector<TerminalInput> inputs) : inputs_(inputs.begin(), inputs.end()) {}
  // Never waits: nullopt means that nothing more has arrived, which is how an Esc pressed alone
  // differs from one that begins a sequence.
  std::optional<TerminalInput> Immediate() override {
    if (inputs_.empty()) return std::nullopt;
    const TerminalInput next = inputs_.front();
    inputs_.pop_front();
    return next;
  }
  // Goes to the front, so that input looked at too early is the next one read, ahead of all that
  // is still queued.
  void PutBack(const TerminalInput& input) override { inputs_.push_front(input); }
  bool Empty() const { return inputs_.empty(); }

 private:
  std::deque<TerminalInput> inputs_;
};

TerminalInput C(char32_t ch) { return TerminalInput::Character(ch); }
TerminalInput N(NamedKey key) { return TerminalInput::Named(key); }
// The flag keeps equal codes apart: Plain(59) is a semicolon, while Ext(59) is F1, which ReadKey
// would deliver as 0 and then 59.
KeyPress Plain(unsigned char code) { return KeyPress{false, code}; }
KeyPress Ext(unsigned char code) { return KeyPress{true, code}; }

// Every key press that a run of input gives; resizes are dropped as the back end does.
std::vector<KeyPress> Decode(std::vector<TerminalInput> inputs, int* refused = nullptr) {
  QueuedInput source(std::move(inputs));
  std::vector<KeyPress> keys;
  while (std::optional<TerminalInput> input = source.Immediate()) {
    if (input->named && input->key == NamedKey::Resize) continue;
    // The decoder gets the source as well, because it fetches the rest of a sequence itself. One
    // pass can therefore use up several inputs: Esc and q together give the single key Ext(16).
    const DecodedInput decoded = DecodeKey(*input, source);
    // One input may give no key, one key or several, as the euro sign does with E, U and R.
    keys.insert(keys.end(), decoded.keys.begin(), decoded.keys.end());
    if (refused != nullptr && decoded.refused) ++*refused;
  }
  return keys;
}

std::vector<KeyPress> Typed(const std::string& cp437) {
  std::vector<KeyPress> keys;
  // The cast keeps bytes above 127 in the range 128 to 255 where char is signed.
  for (char ch : cp437) keys.push_back(KeyPress{false, static_cast<unsigned char>(ch)});
  return keys;
}

struct DecodeCase {
  const char* what;
  std::vector<TerminalInput> input;
  std::vector<KeyPress> keys;
};

// GoogleTest finds this by the type of its argument, so it must stay in the namespace of
// DecodeCase; failures then show the sentence and not the bytes of the struct.
void PrintTo(const DecodeCase& c, std::ostream* out) { *out << c.what; }
// GoogleTest takes only letters, digits and underscores in the name of a case, so the sentence has
// to be converted first.
const auto ByWhat = [](const auto& info) { return test::SentenceName(info.param.what); };

class KeyDecoderTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(KeyDecoderTest, GivesThePcKeys) { EXPECT_EQ(Decode(GetParam().input), GetParam().keys); }

// A character becomes its code page 437 byte, so é gives 130. Control codes such as 3 stay as they
// are, but 127 becomes 8 and 0 becomes the extended code 3. Backspace has to be recognised by the
// character that arrived and not by the translated byte, since the house sign also has byte 127.
INSTANTIATE_TEST_SUITE_P(
    Characters, KeyDecoderTest,
    ::testing::Values(
        DecodeCase{"letter", {C('a')}, {Plain('a')}},
        DecodeCase{"digit and blank", {C('7'), C(' ')}, {Plain('7'), Plain(' ')}},
        DecodeCase{"accented letter as its code page byte", {C(U'é'), C(U'Ü')}, {Plain(130), Plain(154)}},
        DecodeCase{
            "typed line and block characters", {C(U'│'), C(U'█'), C(U'π')}, {Plain(179), Plain(219), Plain(227)}},
        DecodeCase{"characters without any text are dropped", {C(U'日'), C(U'x'), C(0x85), C(U'😀')}, {Plain('x')}},
        DecodeCase{"Return", {C('\r')}, {Plain(13)}}, DecodeCase{"Tab", {C('\t')}, {Plain(9)}},
        DecodeCase{"Backspace as DEL", {C(127)}, {Plain(8)}},
        DecodeCase{"the house sign as the code page's 127, not Backspace", {C(U'⌂')}, {Plain(127)}},
        DecodeCase{"Backspace as Ctrl+H", {C(8)}, {Plain(8)}},
        DecodeCase{"Ctrl+A, Ctrl+C and Ctrl+Z", {C(1), C(3), C(26)}, {Plain(1), Plain(3), Plain(26)}},
        DecodeCase{"Ctrl+@ as the PC reports it", {C(0)}, {Ext(3)}}),
    ByWhat);

// The codes of the function keys are not one run: F10 is 68, but F11 goes on at 133. Backspace and
// Enter give the same plain codes as when they arrive as characters. In the last case the loop in
// Decode drops the resize before DecodeKey sees it.
INSTANTIATE_TEST_SUITE_P(
    NamedKeys, KeyDecoderTest,
    ::testing::Values(
        DecodeCase{"F1 to F10",
                   {N(NamedKey::F1), N(NamedKey::F2), N(NamedKey::F3), N(NamedKey::F4), N(NamedKey::F5),
                    N(NamedKey::F6), N(NamedKey::F7), N(NamedKey::F8), N(NamedKey::F9), N(NamedKey::F10)},
                   {Ext(59), Ext(60), Ext(61), Ext(62), Ext(63), Ext(64), Ext(65), Ext(66), Ext(67), Ext(68)}},
        DecodeCase{"F11 and F12", {N(NamedKey::F11), N(NamedKey::F12)}, {Ext(133), Ext(134)}},
        DecodeCase{"arrows",
                   {N(NamedKey::Up), N(NamedKey::Down), N(NamedKey::Left), N(NamedKey::Right)},
                   {Ext(72), Ext(80), Ext(75), Ext(77)}},
        DecodeCase{"editing keys",
                   {N(NamedKey::Home), N(NamedKey::End), N(NamedKey::PageUp), N(NamedKey::PageDown),
                    N(NamedKey::Insert), N(NamedKey::Delete)},
                   {Ext(71), Ext(79), Ext(73), Ext(81), Ext(82), Ext(83)}},
        DecodeCase{"Backspace and keypad Enter", {N(NamedKey::Backspace), N(NamedKey::Enter)}, {Plain(8), Plain(13)}},
        DecodeCase{"unknown keys are ignored", {N(NamedKey::Other), C('q')}, {Plain('q')}},
        DecodeCase{"a resize is never a key", {N(NamedKey::Resize)}, {}}),
    ByWhat);

// What has already arrived behind an Esc decides its meaning. Nothing, or a resize, leaves it a
// plain 27; a letter makes it Alt, with a code that belongs to the key and not to its case. A
// bracket starts a control sequence, and O is Alt+O only when nothing follows. Swallowing must
// stop at the right place, which the x typed behind most sequences shows. In Esc [ 1 Esc q the
// second Esc breaks the sequence off and still counts, so that it forms Alt+Q with the q.
INSTANTIATE_TEST_SUITE_P(
    Escapes, KeyDecoderTest,
    ::testing::Values(
        DecodeCase{"Esc alone", {C(27)}, {Plain(27)}},
        DecodeCase{"Esc then Esc", {C(27), C(27)}, {Plain(27), Plain(27)}},
        DecodeCase{"Alt+Q, Alt+P, Alt+A, Alt+L, Alt+Z, Alt+M",
                   {C(27), C('q'), C(27), C('p'), C(27), C('a'), C(27), C('l'), C(27), C('z'), C(27), C('m')},
                   {Ext(16), Ext(25), Ext(30), Ext(38), Ext(44), Ext(50)}},
        DecodeCase{"Alt with a capital letter", {C(27), C('N')}, {Ext(49)}},
        DecodeCase{
            "Alt with a key that has no Alt code", {C(27), C('1'), C(27), N(NamedKey::F1), C('k')}, {Plain('k')}},
        DecodeCase{"Esc before a resize stays Esc", {C(27), N(NamedKey::Resize), C('k')}, {Plain(27), Plain('k')}},
        DecodeCase{"an unknown control sequence is swallowed whole",
                   {C(27), C('['), C('1'), C(';'), C('5'), C('A'), C('x')},
                   {Plain('x')}},
        DecodeCase{"a control sequence longer than 32 bytes is swallowed whole",
                   [] {
                     std::vector<TerminalInput> in{C(27), C('[')};
                     // Thirty pairs make 60 bytes before the closing m, well past 32. A decoder
                     // that gave up at its limit would let the remaining digits through as typed
                     // keys.
                     for (int i = 0; i < 30; ++i) in.insert(in.end(), {C('1'), C(';')});
                     in.insert(in.end(), {C('m'), C('x')});
                     return in;
                   }(),
                   {Plain('x')}},
        DecodeCase{"a broken control sequence gives back what ends it",
                   {C(27), C('['), C('1'), C(27), C('q'), C(U'é')},
                   {Ext(16), Plain(130)}},
        DecodeCase{"a terminal's answer string is swallowed up to BEL",
                   {C(27), C(']'), C('1'), C('1'), C(';'), C('r'), C('g'), C('b'), C(':'), C('f'), C(7), C('x')},
                   {Plain('x')}},
        DecodeCase{"and up to Esc backslash", {C(27), C('_'), C('a'), C(U'é'), C(27), C('\\'), C('x')}, {Plain('x')}},
        DecodeCase{"an unknown SS3 key is swallowed", {C(27), C('O'), C('Z'), C('x')}, {Plain('x')}},
        DecodeCase{"keypad Enter as SS3 M, where terminfo does not know it",
                   {C(27), C('O'), C('M'), C('x')},
                   {Plain(13), Plain('x')}},
        DecodeCase{"Alt+O alone", {C(27), C('O')}, {Ext(24)}}),
    ByWhat);

// Characters that code page 437 lacks become their nearest text; only where none fits is the
// key refused, so that the bell can say so.
struct NearestCase {
  const char* name;
  char32_t ch;
  // Must not be empty, because the test marks the first of the expected keys.
  const char* cp437;
};

void PrintTo(const NearestCase& c, std::ostream* out) { *out << c.name; }

class NearestTextTest : public ::testing::TestWithParam<NearestCase> {};

// The first key names the character, for the line input to write the whole line again.
TEST_P(NearestTextTest, TypesTheNearestText) {
  int refused = 0;
  std::vector<KeyPress> expected = Typed(GetParam().cp437);
  // For the euro sign only the E carries the character; U and R stay as Typed made them.
  expected.front().standsFor = GetParam().ch;
  EXPECT_EQ(Decode({C(GetParam().ch)}, &refused), expected);
  EXPECT_EQ(refused, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Characters, NearestTextTest,
    ::testing::Values(NearestCase{"Times", U'×', "x"}, NearestCase{"EnDash", U'–', "-"},
                      NearestCase{"EmDash", U'—', "-"}, NearestCase{"LeftQuote", U'‘', "'"},
                      NearestCase{"RightQuote", U'’', "'"}, NearestCase{"LeftDoubleQuote", U'“', "\""},
                      NearestCase{"RightDoubleQuote", U'”', "\""}, NearestCase{"Ellipsis", U'…', "..."},
                      NearestCase{"Euro", U'€', "EUR"}, NearestCase{"OeLigature", U'œ', "oe"},
                      NearestCase{"ODoubleAcute", U'ő', "o"}, NearestCase{"TradeMark", U'™', "(TM)"},
                      NearestCase{"SuperscriptThree", U'³', "^3"}, NearestCase{"ThreeQuarters", U'¾', "3/4"}),
    test::ByName);

TEST(NearestTextTest, RefusesWhatNothingStandsFor) {
  int refused = 0;
  std::vector<KeyPress> expected = Typed("?EUR");
  // The two refused characters leave no key behind, so the question mark is key 0 and the E of the
  // euro sign is key 1. The question mark is in the code page and stands for nothing else.
  expected[1].standsFor = U'€';
  EXPECT_EQ(Decode({C(U'日'), C('?'), C(U'😀'), C(U'€')}, &refused), expected);
  EXPECT_EQ(refused, 2);
}

// The terminal's bytes in a locale of the test's choosing.
class ByteDecoderTest : public ::testing::Test {
 protected:
  void UseLocale(const char* name) {
    // Only the character type category is replaced, and uselocale switches the calling thread
    // alone. A test must call this before its first Decode, since the same bytes give different
    // characters in another locale.
    locale_ = newlocale(LC_CTYPE_MASK, name, static_cast<locale_t>(nullptr));
    if (locale_ == static_cast<locale_t>(nullptr)) GTEST_SKIP() << "no locale " << name;
    previous_ = uselocale(locale_);
  }
  void TearDown() override {
    // Null means that no locale was installed, so there is nothing to put back.
    if (locale_ == static_cast<locale_t>(nullptr)) return;
    // The thread has to leave the locale before it is freed; freeing one still in use is
    // undefined.
    uselocale(previous_);
    freelocale(locale_);
  }
  // Abandon tells the decoder that no more bytes will come, which drops a character only half
  // received. With endsThere false such bytes stay waiting, and as the decoder belongs to the
  // fixture, the next call can complete them.
  std::u32string Decode(const std::string& input, bool endsThere = true) {
    std::vector<char32_t> out;
    for (char byte : input) decoder.Push(static_cast<unsigned char>(byte), out);
    if (endsThere) decoder.Abandon();
    return std::u32string(out.begin(), out.end());
  }
  ByteDecoder decoder;

 private:
  locale_t locale_ = static_cast<locale_t>(nullptr), previous_ = static_cast<locale_t>(nullptr);
};

TEST_F(ByteDecoderTest, Utf8CharactersComeWholeAndBadBytesLoseOnlyThemselves) {
  UseLocale("C.UTF-8");
  EXPECT_EQ(Decode("caf\xC3\xA9 \xC2\xBD"), U"café ½");
  EXPECT_EQ(decoder.TakeDropped(), 0);
  EXPECT_EQ(Decode("A\xFFxyzB"), U"AxyzB");
  EXPECT_EQ(decoder.TakeDropped(), 1);
  // C3 is given up at the x, and E2 82 at the y: three bytes are lost, but the letters that broke
  // them off are kept.
  EXPECT_EQ(Decode("\xC3x\xE2\x82y"), U"xy");  // lead bytes whose character never came
  EXPECT_EQ(decoder.TakeDropped(), 3);
  // Taking the count also sets it back to zero, so each check covers only what was decoded since
  // the last one.
  EXPECT_EQ(decoder.TakeDropped(), 0);
}

// Found by the fuzz target: beyond U+10FFFF the bytes form no character, each is lost alone.
TEST_F(ByteDecoderTest, BytesBeyondUnicodeAreNoCharacter) {
  UseLocale("C.UTF-8");
  // F4 8F BF BF is U+10FFFF itself, the last valid character, and must still come through. The
  // literal is split because a b directly behind \xA1 would be read as one more hex digit.
  EXPECT_EQ(Decode("a\xF7\xA1\xA1\xA1"
                   "b\xF4\x8F\xBF\xBF"),
            U"ab\U0010FFFF");
  EXPECT_EQ(decoder.TakeDropped(), 4);
}

TEST_F(ByteDecoderTest, ACharacterCutByTheEndOfInputIsDropped) {
  UseLocale("C.UTF-8");
  EXPECT_EQ(Decode("ok\xE2\x82", false), U"ok");
  EXPECT_TRUE(decoder.Waiting());
  EXPECT_EQ(Decode("\xAC"), U"€");  // the rest arrived in time
  EXPECT_EQ(Decode("\xE2\x82"), U"");
  EXPECT_FALSE(decoder.Waiting());
  // Only the second E2 82 counts, since the first pair became part of the euro sign.
  EXPECT_EQ(decoder.TakeDropped(), 2);
}

TEST_F(ByteDecoderTest, InAnAsciiLocaleOnlyTheOtherBytesAreLost) {
  UseLocale("C");
  // Each of the three characters is two bytes, which makes six lost. The blanks on both sides of
  // the lost ½ and é remain, hence the two in a row.
  EXPECT_EQ(Decode("caf\xC3\xA9 \xC2\xBD 5\xC2\xB2 ok"), U"caf  5 ok");
  EXPECT_EQ(decoder.TakeDropped(), 6);
}

}  // namespace
}  // namespace gw
