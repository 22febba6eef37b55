// The boundary between the in-memory text screen and whatever shows it to the user.
// Two back ends: the real terminal (curses_terminal) and the scripted one for tests.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gw {

constexpr int ScreenWidth = 80;
constexpr int ScreenHeight = 25;

// One character cell: a code page 437 byte and a PC colour attribute
// (foreground in the low four bits, background in the next three).
struct Cell {
  unsigned char ch = ' ';
  unsigned char attr = 0x07;
  bool operator==(const Cell&) const = default;
};

using ScreenCells = std::array<Cell, ScreenWidth * ScreenHeight>;

// A key as the PC keyboard reports it: a character, or an extended key
// (0 followed by its code).
struct KeyPress {
  bool extended = false;
  unsigned char code = 0;
  // On the first of the keys that write a typed character code page 437 lacks as its nearest
  // text (E U R for €): that character, so that a typed line can be written out whole (2¹⁰ as
  // 2^10, not 2^1^0). The other keys of that text follow it at once.
  char32_t standsFor = 0;
  bool operator==(const KeyPress&) const = default;
};

class Terminal {
 public:
  virtual ~Terminal() = default;
  // Shows the screen and the cursor (x, y from 1, screen coordinates).
  virtual void Present(const ScreenCells& cells, int cursorX, int cursorY, bool cursorVisible) = 0;
  // Waits for one key; Present has been called just before.
  virtual KeyPress WaitKey() = 0;
  // False for a terminal without colours, which stands for the monochrome adapter.
  virtual bool HasColour() const = 0;
  // Whether bright text can be shown bold, on a terminal without colours.
  virtual bool HasBold() const { return true; }
  // Waits up to ms for a key, for work that runs on while the user may stop it; empty when
  // none came. Present has been called just before.
  virtual std::optional<KeyPress> KeyWithin(int) { return std::nullopt; }
  // Hands the terminal to a child program in its normal mode, and takes it back.
  virtual void Suspend() {}
  virtual void Resume() {}
  // While suspended: clears the normal screen and writes rows (code page 437) at its top,
  // so that a child's output goes on below them.
  virtual void WriteNormalScreen(const std::vector<std::string>&) {}
  // While suspended: writes text on a line of its own below what the normal screen shows
  // and waits for one key.
  virtual void WaitOnNormalScreen(const std::string&) {}
  // Rings the bell: a key that cannot do what it is for.
  virtual void Bell() {}
};

// The back end in use; the console talks only to this one.
void UseTerminal(Terminal* terminal);
Terminal& CurrentTerminal();

}  // namespace gw
