// The curses back end in a real terminal (through tmux and the terminal probe): every key
// code, the cursor, suspending for a child program and resuming.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "tmux/tmux_session.h"

namespace gw::test {
namespace {

class CursesTerminalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
    const char* program = std::getenv("GRIDWISE_BINARY");
    ASSERT_NE(program, nullptr) << "GRIDWISE_BINARY is not set";
    const std::string probe = (std::filesystem::path(program).parent_path() / "terminal_probe").string();
    session = std::make_unique<TmuxSession>(TmuxOptions().Running(probe));
    ASSERT_TRUE(session->WaitFor("n=0 last=none"));
  }
  // Sends one key and waits for the probe to show what it read.
  testing::AssertionResult Gives(const std::string& key, const std::string& code) {
    const bool character = key.size() == 1 || static_cast<unsigned char>(key[0]) >= 0x80;
    if (character) {
      session->Type(key);
    } else {
      session->Press({key});  // a tmux key name
    }
    return session->WaitForRow(1, "n=" + std::to_string(++count) + " last=" + code + " ");
  }
  std::unique_ptr<TmuxSession> session;
  int count = 0;
};

TEST_F(CursesTerminalTest, EveryKeyArrivesAsItsPcCode) {
  // clang-format off
  const std::pair<std::string, std::string> keys[] = {
      {"F1", "0:59"},    {"F2", "0:60"},    {"F3", "0:61"},   {"F4", "0:62"},   {"F5", "0:63"},  {"F6", "0:64"},
      {"F7", "0:65"},    {"F8", "0:66"},    {"F9", "0:67"},   {"F10", "0:68"},  {"F11", "0:133"}, {"F12", "0:134"},
      {"Up", "0:72"},    {"Down", "0:80"},  {"Left", "0:75"}, {"Right", "0:77"}, {"Home", "0:71"}, {"End", "0:79"},
      {"PPage", "0:73"}, {"NPage", "0:81"}, {"IC", "0:82"},   {"DC", "0:83"},   {"M-q", "0:16"}, {"M-p", "0:25"},
      {"M-a", "0:30"},   {"M-l", "0:38"},   {"M-z", "0:44"},  {"M-m", "0:50"},  {"M-N", "0:49"}, {"C-a", "1"},
      {"C-c", "3"},      {"C-z", "26"},     {"Tab", "9"},     {"Enter", "13"},  {"BSpace", "8"}, {"C-h", "8"},
      {"Escape", "27"},  {"a", "97"},       {"é", "130"},
  };
  // clang-format on
  for (const auto& [key, code] : keys) ASSERT_TRUE(Gives(key, code)) << key;
  // A character without a code page 437 text is no key at all; one with it is its keys.
  session->Type("日");
  EXPECT_TRUE(Gives("z", "122"));
  session->Type("€");
  EXPECT_TRUE(session->WaitForRow(1, "n=" + std::to_string(count += 3) + " last=82 "));  // E U R
}

TEST_F(CursesTerminalTest, CursorIsShownAndHiddenOnTheTerminal) {
  EXPECT_FALSE(session->CursorShown());
  ASSERT_TRUE(Gives("c", "99"));
  EXPECT_TRUE(session->CursorShown());
  ASSERT_TRUE(Gives("c", "99"));
  EXPECT_FALSE(session->CursorShown());
}

TEST_F(CursesTerminalTest, SuspendGivesTheNormalTerminalAndResumeRedrawsEverything) {
  session->Type("s");
  ASSERT_TRUE(session->WaitFor("outside: type a line"));
  EXPECT_FALSE(session->AlternateScreen());
  session->Type("hello");
  ASSERT_TRUE(session->WaitFor("hello"));  // echoed: the terminal is in its normal mode
  session->Press({"Enter"});
  ASSERT_TRUE(session->WaitForRow(2, "typed=hello "));
  EXPECT_TRUE(session->WaitForRow(1, "n=1 last=115 "));
  EXPECT_TRUE(session->AlternateScreen());
  EXPECT_EQ(session->Screen().find("outside"), std::string::npos);
  EXPECT_EQ(session->ColourAt(25, 80), (CellColours{14, 1}));
  ++count;
  EXPECT_TRUE(Gives("F1", "0:59"));  // keys work again
}

TEST_F(CursesTerminalTest, QuitRestoresTheTerminal) {
  session->Type("Q");
  EXPECT_EQ(session->WaitForExit(), 0);
  EXPECT_FALSE(session->AlternateScreen());
  EXPECT_TRUE(session->CursorShown());
  EXPECT_NE(session->TerminalModes().find(" icanon"), std::string::npos);
}

}  // namespace
}  // namespace gw::test
