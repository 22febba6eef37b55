// The real terminal back end, on ncursesw: shows the 80 by 25 screen in the middle of the
// terminal and turns the terminal's keys into PC key codes. The only user of curses.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "toolkit/terminal.h"

namespace gw {

class CursesTerminal : public Terminal {
 public:
  // Why a key wait stopped for good.
  enum class EndCause { Signalled, TerminalGone };
  using EndHandler = std::function<void(EndCause)>;

  // Takes over the terminal on standard input and output; null, with the reason in error,
  // when its type is unknown. The locale must be set before.
  static std::unique_ptr<CursesTerminal> Open(std::string& error);
  ~CursesTerminal() override;
  CursesTerminal(const CursesTerminal&) = delete;
  CursesTerminal& operator=(const CursesTerminal&) = delete;

  void Present(const ScreenCells& cells, int cursorX, int cursorY, bool cursorVisible) override;
  KeyPress WaitKey() override;
  bool HasColour() const override;
  bool HasBold() const override;
  void Suspend() override;
  void Resume() override;

  // While waiting for a key, also watches fd (a signal handler writes to it): when it
  // becomes readable, or the terminal goes away, onEnd is called and must not return.
  void WatchForEnd(int fd, EndHandler onEnd);
  // Gives the terminal back as it was found (normal mode, cursor shown, the user's screen).
  // Later calls do nothing.
  void Restore();
  // The same for a crash signal handler: only async-signal-safe calls, no curses.
  void EmergencyRestore() const noexcept;

 private:
  struct State;
  CursesTerminal();
  std::unique_ptr<State> state_;
};

}  // namespace gw
