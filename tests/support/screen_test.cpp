/*
 * Puts the console on a scripted terminal for each test and reads its cells back as text and
 * colours. SetUp chooses terminal and palette before it clears the window. A failed colour check
 * carries the whole screen.
 */
#include "support/screen_test.h"

#include <sstream>

namespace gw::test {

Session StartSession(bool monochrome) {
  Session session;
  ResetSession(session);
  session.palette = monochrome ? Palette{15, 0} : Palette{7, 1};
  session.puzzle.ScreenMode = monochrome ? MonochromeScreen : ColourScreen;
  return session;
}

void ScreenTest::SetUp() {
  ResetConsole();
  UseTerminal(&terminal_);
  SetTextColour(session.palette.text);
  SetBackColour(session.palette.back);
  ClearWindow();
}

// terminal_ dies with the fixture, so the console must not keep its address.
void ScreenTest::TearDown() { UseTerminal(nullptr); }

// Assigns in place, so the address given to UseTerminal stays good, but queued keys are lost: call
// it before Keys.
void ScreenTest::UseMonochromeTerminal() { terminal_ = ScriptedTerminal(KeyScript{}, false); }

bool ScreenTest::RunOutOfKeys(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const KeysExhausted&) {
    return true;
  }
  return false;
}

std::string ScreenTest::Row(int y) { return Text(1, y, ScreenWidth); }

std::string ScreenTest::Text(int x, int y, int length) {
  std::string s;
  // Stops at the right edge: x 78 with length 10 gives 3 characters.
  for (int i = 0; i < length && x + i <= ScreenWidth; ++i) s.push_back(Ch(x + i, y));
  return s;
}

::testing::AssertionResult ScreenTest::Colours(int x1, int x2, int y, int fg, int bg) {
  for (int x = x1; x <= x2; ++x) {
    if (Fg(x, y) != fg || Bg(x, y) != bg)
      return ::testing::AssertionFailure() << "cell (" << x << ", " << y << ") is " << Fg(x, y) << " on " << Bg(x, y)
                                           << ", not " << fg << " on " << bg << "\n"
                                           << Dump();
  }
  return ::testing::AssertionSuccess();
}

std::string ScreenTest::Dump() {
  std::ostringstream out;
  for (int y = 1; y <= ScreenHeight; ++y) out << (y < 10 ? " " : "") << y << "|" << Row(y) << "|\n";
  return out.str();
}

}  // namespace gw::test
