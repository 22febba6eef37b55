// A small program on the real terminal back end, for the terminal tests: it shows how many
// keys it has read and the last one, so that a test can check every key code and the
// suspend and resume of the terminal from the outside.
//   s  suspend, read one line in the terminal's normal mode, resume
//   c  show or hide the cursor
//   Q  quit
#include <clocale>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <utility>

#include "screens/console/console.h"
#include "screens/console/curses_terminal.h"

namespace {

std::string Describe(const gw::KeyPress& key) {
  return key.extended ? "0:" + std::to_string(key.code) : std::to_string(key.code);
}

}  // namespace

int main() {
  std::setlocale(LC_ALL, "");
  gw::Outcome<std::unique_ptr<gw::CursesTerminal>> opened = gw::CursesTerminal::Open();
  if (!opened.ok()) {
    std::cerr << "terminal_probe: " << opened.message() << "\n";
    return 1;
  }
  std::unique_ptr<gw::CursesTerminal> terminal = std::move(opened.value());
  gw::UseTerminal(terminal.get());
  gw::ResetConsole();
  gw::SetCursorVisible(false);
  int count = 0;
  std::string last = "none", typed;
  for (;;) {
    gw::SetWindow(1, 1, 80, 25);
    gw::SetBackColour(1);
    gw::SetTextColour(14);
    gw::ClearWindow();
    gw::WriteLine("n=" + std::to_string(count) + " last=" + last + " ");
    gw::WriteLine("typed=" + typed + " ");
    gw::PresentScreen();
    const gw::KeyPress key = terminal->WaitKey();
    ++count;
    last = Describe(key);
    if (!key.extended && key.code == 'Q') break;
    if (!key.extended && key.code == 'c') gw::SetCursorVisible(!gw::CursorVisible());
    if (!key.extended && key.code == 's') {
      terminal->Suspend();
      std::cout << "outside: type a line" << std::endl;
      std::getline(std::cin, typed);
      terminal->Resume();
    }
  }
  gw::UseTerminal(nullptr);
  terminal->Restore();
  return 0;
}
