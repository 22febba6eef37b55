// Typed and pasted text in a real terminal: what the locale cannot read, what code page 437
// lacks, and escape sequences that no key stands for, at the title prompt of Create.
#include <string>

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
    ASSERT_NO_FATAL_FAILURE(Choose(s, 1));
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
