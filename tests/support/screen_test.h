// The fixture for screen tests: a fresh session on a colour screen, the scripted terminal
// in use, and read-back of the 80 by 25 cells.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/puzzle/puzzle.h"
#include "screens/console/console.h"
#include "screens/session/session.h"
#include "support/scripted_terminal.h"

namespace gw::test {

// The session as the start-up leaves it after the colour choice.
Session StartSession(bool monochrome = false);

class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  Session session = StartSession();
  Puzzle& puzzle = session.puzzle;

  // Queues keys for the code under test.
  void Keys(const KeyScript& keys) { terminal_.Add(keys); }
  // Runs fn; true when it stopped because the keys ran out.
  static bool RunOutOfKeys(const std::function<void()>& fn);
  std::size_t KeysLeft() const { return terminal_.KeysLeft(); }
  ScriptedTerminal& Terminal() { return terminal_; }
  void UseMonochromeTerminal();

  // Screen read-back, screen coordinates from 1.
  static std::string Row(int y);
  static std::string Text(int x, int y, int length);
  static int Fg(int x, int y) { return ScreenCell(x, y).attr & 0x0F; }
  static int Bg(int x, int y) { return (ScreenCell(x, y).attr >> 4) & 0x07; }
  static char Ch(int x, int y) { return static_cast<char>(ScreenCell(x, y).ch); }
  // Every cell of columns x1..x2 of row y has these colours.
  static ::testing::AssertionResult Colours(int x1, int x2, int y, int fg, int bg);
  // The whole screen as text, for failure messages.
  static std::string Dump();

 private:
  ScriptedTerminal terminal_;
};

}  // namespace gw::test
