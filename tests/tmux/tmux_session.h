// Runs the real program in a tmux session of its own, as a user would in a terminal:
// keys in, the screen (text and colours) out, the exit status at the end.
//
//   TmuxSession s;                       // 80 x 25, a fresh empty working directory
//   ASSERT_TRUE(s.WaitFor("Hit a key"));
//   s.Type("x");
//   s.Press({"F1"});
//   EXPECT_EQ(s.ColourAt(3, 20), (CellColours{LightGreen, Blue}));
//   s.Press({"Escape"});  s.Type("Y");
//   EXPECT_EQ(s.WaitForExit(), 0);
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/golden_screen.h"

namespace gw::test {

using namespace std::chrono_literals;

struct TmuxOptions {
  // The program to run; empty: gridwise itself (GRIDWISE_BINARY).
  std::string program;
  // Where the program runs; empty: a new empty directory, removed with the session.
  std::string workDir;
  // Extra environment of the program (LANG is C.UTF-8 and HOME an empty folder of the
  // session's unless given here).
  std::map<std::string, std::string> env;
  std::vector<std::string> args;
  // The terminal type tmux gives the program: "tmux-256color" has 16 colours and more,
  // "screen" only 8.
  std::string term = "tmux-256color";
  int width = 80, height = 25;

  // For one-line set-up: TmuxSession s(TmuxOptions().WithTerm("screen"));
  TmuxOptions& Running(std::string path) {
    program = std::move(path);
    return *this;
  }
  TmuxOptions& InDirectory(std::string dir) {
    workDir = std::move(dir);
    return *this;
  }
  TmuxOptions& WithEnv(const std::string& name, std::string value) {
    env[name] = std::move(value);
    return *this;
  }
  TmuxOptions& WithArgs(std::vector<std::string> arguments) {
    args = std::move(arguments);
    return *this;
  }
  TmuxOptions& WithTerm(std::string type) {
    term = std::move(type);
    return *this;
  }
  TmuxOptions& WithSize(int w, int h) {
    width = w;
    height = h;
    return *this;
  }
};

// The colours of one cell as PC colour numbers (0 black, 1 blue, ... 15 white);
// -1 is the terminal's default colour.
struct CellColours {
  int fg = -1, bg = -1;
  bool operator==(const CellColours&) const = default;
};
std::ostream& operator<<(std::ostream& out, const CellColours& colours);

class TmuxSession {
 public:
  // True when tmux can be run here; tests GTEST_SKIP without it.
  static bool Available();

  explicit TmuxSession(TmuxOptions options = {});
  ~TmuxSession();  // kills the session and removes what it made
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // Text typed literally, byte by byte as the terminal sends it (UTF-8).
  void Type(const std::string& text);
  // Bytes sent exactly as they are, valid characters or not.
  void TypeBytes(const std::string& bytes);
  // tmux key names: "Enter", "Escape", "Tab", "BSpace", "F1".."F12", "Up", "Down", "Left",
  // "Right", "Home", "End", "PPage", "NPage", "IC", "DC", "C-a", "M-n", or a single character.
  // An Escape is followed by a pause longer than the program's escape delay, so that it is
  // never read together with the next key as an Alt key.
  void Press(std::initializer_list<std::string> keys);

  // Polls the screen until it contains text (anywhere, or on one row from 1); the failure
  // message shows the screen.
  testing::AssertionResult WaitFor(const std::string& text, std::chrono::milliseconds timeout = DefaultTimeout);
  testing::AssertionResult WaitForRow(int row, const std::string& text,
                                      std::chrono::milliseconds timeout = DefaultTimeout);
  testing::AssertionResult WaitUntil(const std::function<bool()>& check,
                                     std::chrono::milliseconds timeout = DefaultTimeout);
  testing::AssertionResult WaitForGone(const std::string& text, std::chrono::milliseconds timeout = DefaultTimeout);

  // The screen now, as rows of text (UTF-8, trailing blanks kept), rows and columns from 1.
  std::vector<std::string> Rows();
  std::string Row(int row);
  std::string Screen();  // all rows, one per line
  // Every cell, character and colours, for a whole-screen golden.
  SeenScreen Cells();
  // The character and colours of one cell, from a fresh capture; the terminal's own
  // line-drawing characters come as their Unicode forms.
  std::string CharAt(int row, int col);
  CellColours ColourAt(int row, int col);
  // Shown in reverse video, as a terminal without colours shows a coloured background.
  bool ReverseAt(int row, int col);
  // Shown bold, as an 8-colour terminal shows the bright colours.
  bool BoldAt(int row, int col);

  void Resize(int width, int height);

  // The program's process id while it runs; 0 once it has ended.
  int ProgramPid();
  void Signal(int signal);
  // Waits for the program to end and returns its exit status as the shell reports it
  // (128 + n after signal n); empty on timeout.
  std::optional<int> WaitForExit(std::chrono::milliseconds timeout = DefaultTimeout);
  // After the end: the terminal's modes (`stty -a`) as the program left them, and
  // whether the terminal still showed the program's own (alternate) screen.
  std::string TerminalModes();
  // The terminal's modes just before the program started, to compare with.
  std::string TerminalModesAtStart();
  bool AlternateScreen();
  // Whether the terminal shows its cursor now.
  bool CursorShown();
  // From now on every byte the program sends to the terminal is kept, so that output that
  // flashes by (progress dots) can be read afterwards.
  void RecordOutput();
  std::string RecordedOutput();

  const std::string& WorkDir() const { return workDir_; }

  static constexpr std::chrono::milliseconds DefaultTimeout = 10s;

 private:
  struct Cell {
    std::string ch = " ";
    CellColours colours;
    bool reverse = false, bold = false;
  };
  Cell CellAt(int row, int col);
  std::vector<std::vector<Cell>> Capture();
  std::string Tmux(std::vector<std::string> args, bool check = true);
  void PauseAfterEscape();

  std::string socket_, tempDir_, workDir_, statusFile_;
  std::chrono::steady_clock::time_point escapeSent_{};
};

}  // namespace gw::test
