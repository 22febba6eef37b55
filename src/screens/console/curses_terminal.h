// The real terminal back end, on ncursesw: shows the 80 by 25 screen in the middle of the
// terminal and turns the terminal's keys into PC key codes. The only user of curses.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/toolkit/outcome.h"
#include "screens/console/terminal.h"

namespace gw {

class CursesTerminal : public Terminal {
 public:
  // Why a key wait stopped for good: the terminal went away, or Ctrl+Q in the notice of a
  // terminal too small to use.
  enum class EndCause { TerminalGone, QuitKey };
  using EndHandler = std::function<void(EndCause)>;

  // Takes over the terminal on standard input and output; or why not, when its type is unknown
  // or cannot place the cursor. The locale must be set before.
  static Outcome<std::unique_ptr<CursesTerminal>> Open();
  ~CursesTerminal() override;
  CursesTerminal(const CursesTerminal&) = delete;
  CursesTerminal& operator=(const CursesTerminal&) = delete;

  void Present(const ScreenCells& cells, int cursorX, int cursorY, bool cursorVisible) override;
  KeyPress WaitKey() override;
  bool HasColour() const override;
  bool HasBold() const override;
  std::optional<KeyPress> KeyWithin(int ms) override;
  void Suspend() override;
  void Resume() override;
  void WriteNormalScreen(const std::vector<std::string>& rows) override;
  void WaitOnNormalScreen(const std::string& text) override;
  void Bell() override;

  // Called when a key wait ends for good; must not return.
  void OnEnd(EndHandler onEnd);
  // Called each time the program shows its screen, before it is shown.
  void OnPresent(std::function<void()> onPresent);
  // Gives the terminal back as it was found (normal mode, cursor shown, the user's screen).
  // Later calls do nothing.
  void Restore();
  // The same for a signal handler: only async-signal-safe calls, no curses. The shell's
  // modes are set again even while a child has the terminal, which may have changed them.
  void EmergencyRestore() const noexcept;

 private:
  struct State;
  CursesTerminal();
  std::unique_ptr<State> state_;
};

}  // namespace gw
