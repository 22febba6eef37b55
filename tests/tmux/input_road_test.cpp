// Typed and pasted text in a real terminal: what the locale cannot read, what code page 437
// lacks, and escape sequences that no key stands for, at the title prompt of Create; and
// superscripts typed in a clue of Enter clues.
#include <string>

#include "screens/console/boxes.h"
#include "tmux/road_steps.h"
#include "tmux/tmux_session.h"

namespace gw::test {
namespace {

constexpr char TitlePrompt[] = "Input the crossnumber title (max. 38 characters), type QUIT to abandon:";

class InputRoadTest : public TmuxTest {
 protected:
  // Item 1 up to its title prompt.
  static void ToTitlePrompt(TmuxSession& s) {
    ASSERT_NO_FATAL_FAILURE(ToHomeMenu(s));
    ASSERT_NO_FATAL_FAILURE(Choose(s, CreateItem));
    ASSERT_TRUE(s.WaitForRow(4, TitlePrompt));
  }
  // The reply as the prompt echoes it, on the row below the prompt.
  static testing::AssertionResult Echoes(TmuxSession& s, const std::string& text) {
    return s.WaitForRow(5, text + std::string(80 - text.size(), ' '));
  }
};

TEST_F(InputRoadTest, InAnAsciiLocaleOnlyTheUnreadableCharactersAreLost) {
  TmuxSession s(TmuxOptions().WithEnv("LANG", "C"));
  ASSERT_NO_FATAL_FAILURE(ToTitlePrompt(s));
  s.Type("café ½ 5² ok");
  EXPECT_TRUE(Echoes(s, "caf  5 ok"));
}

TEST_F(InputRoadTest, InAUtf8LocaleAnInvalidByteLosesOnlyItself) {
  TmuxSession s;
  ASSERT_NO_FATAL_FAILURE(ToTitlePrompt(s));
  s.TypeBytes("A\xFFxyzB");
  s.TypeBytes(" \xC3x");  // a lead byte whose character never comes
  EXPECT_TRUE(Echoes(s, "AxyzB x"));
  s.RecordOutput();
  s.TypeBytes("\xFF");  // alone, it is still answered by the bell, at once
  EXPECT_TRUE(s.WaitUntil([&] { return s.RecordedOutput().find('\a') != std::string::npos; }));
}

TEST_F(InputRoadTest, CharactersOutsideTheCodePageBecomeTheirNearestText) {
  TmuxSession s;
  ASSERT_NO_FATAL_FAILURE(ToTitlePrompt(s));
  s.RecordOutput();
  s.Type("12 × 12 – €5 “q” … é");
  ASSERT_TRUE(Echoes(s, "12 x 12 - EUR5 \"q\" ... é"));
  EXPECT_EQ(s.RecordedOutput().find('\a'), std::string::npos);
  s.Type("日!");  // nothing stands for it: the bell, and the keys after it still count
  ASSERT_TRUE(Echoes(s, "12 x 12 - EUR5 \"q\" ... é!"));
  EXPECT_TRUE(s.WaitUntil([&] { return s.RecordedOutput().find('\a') != std::string::npos; }));
  Reply(s, "");
  // The title is kept so, and the teacher is told.
  ASSERT_TRUE(s.WaitFor("Title changed: multiplication sign written as x, dash as - and 3 more"));
  s.Type("x");
  ASSERT_TRUE(s.WaitFor("Number of squares across"));
  EXPECT_TRUE(Echoes(s, "12 x 12 - EUR5 \"q\" ... é!"));
}

// The echo shows a typed superscript as a power at once, and a run of them as one power; after
// Return the message box tells how the clue was written, and the clue stays so.
TEST_F(InputRoadTest, SuperscriptsTypedInAClueKeepTheirMeaningAndAreTold) {
  TmuxSession s;
  ASSERT_NO_FATAL_FAILURE(ToHomeMenu(s));
  ASSERT_NO_FATAL_FAILURE(CreatePuzzle(s, "Powers", "", "", {"1024", "27"}));
  Choose(s, EnterCluesItem);
  ASSERT_TRUE(s.WaitForRow(5, "1. 1024"));
  s.Type("2¹");
  ASSERT_TRUE(s.WaitUntil([&] { return s.Row(5) == Line({{2, "1. 1024"}, {22, "2^1"}}); }));
  s.Type("⁰");
  ASSERT_TRUE(s.WaitUntil([&] { return s.Row(5) == Line({{2, "1. 1024"}, {22, "2^10"}}); })) << "one power, not 2^1^0";
  s.Press({"Enter"});
  const std::string told = " Clue 1 changed: superscript 10 written as ^10 ";
  ASSERT_TRUE(s.WaitForRow(11, told));
  const int column = ScreenColumn(s.Row(11), s.Row(11).find(told));
  EXPECT_EQ(s.ColourAt(11, column), (CellColours{White, Red}));
  EXPECT_EQ(s.ColourAt(11, column + static_cast<int>(told.size()) - 1), (CellColours{White, Red}));
  ASSERT_TRUE(s.WaitForRow(13, "Hit any key..."));
  s.Type("x");
  ASSERT_TRUE(s.WaitForGone("Hit any key..."));
  ASSERT_TRUE(s.WaitForRow(6, "2. 27"));
  EXPECT_EQ(s.Row(5), Line({{2, "1. 1024"}, {22, "2^10"}}));
  Reply(s, "3³");
  ASSERT_TRUE(s.WaitFor("Clue 2 changed: superscript 3 written as ^3"));
  s.Type("x");
  ASSERT_TRUE(WaitForMenuOn(s, PrintItem));
}

TEST_F(InputRoadTest, ALongUnknownEscapeSequenceIsDroppedWhole) {
  TmuxSession s;
  ASSERT_NO_FATAL_FAILURE(ToTitlePrompt(s));
  std::string sequence = "\x1b[";
  for (int i = 0; i < 30; ++i) sequence += "1;";
  s.TypeBytes(sequence + "m");
  s.TypeBytes("\x1b]11;rgb:0000/0000/0000\x1b\\");  // a terminal's answer to a colour query
  s.Type("ok");
  EXPECT_TRUE(Echoes(s, "ok"));
}

}  // namespace
}  // namespace gw::test
