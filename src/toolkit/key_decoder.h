// Turns what the terminal delivers (Unicode characters and named keys) into the PC key
// presses the program reads. Kept apart from curses so that it can be tested without a terminal.
#pragma once

#include <optional>

#include "toolkit/terminal.h"

namespace gw {

// The keys without a character that the terminal library reports by name.
enum class NamedKey {
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Up, Down, Left, Right, Home, End, PageUp, PageDown, Insert, Delete,
  Backspace, Enter,
  Resize,  // the terminal changed size: a redraw, never a key
  Other,   // a key the program has no code for
};

// One unit of terminal input: a character or a named key.
struct TerminalInput {
  bool named = false;
  char32_t ch = 0;
  NamedKey key = NamedKey::Other;
  static TerminalInput Character(char32_t c) { return TerminalInput{false, c, NamedKey::Other}; }
  static TerminalInput Named(NamedKey k) { return TerminalInput{true, 0, k}; }
  bool operator==(const TerminalInput&) const = default;
};

// Where the decoder reads the rest of a sequence that starts with Esc.
class InputSource {
 public:
  virtual ~InputSource() = default;
  // The next input if it is already there, without waiting.
  virtual std::optional<TerminalInput> Immediate() = 0;
  // Gives an input back, to be read again first.
  virtual void PutBack(const TerminalInput& input) = 0;
};

// The key press of one input, reading from more what follows an Esc (Alt+letter arrives as
// Esc and the letter together). Empty for input that is no key: a character code page 437
// lacks, an unknown key, an unknown escape sequence. Resize must be handled by the caller.
std::optional<KeyPress> DecodeKey(const TerminalInput& input, InputSource& more);

// The key press of a character or a named key on its own (Esc is plain Esc here).
std::optional<KeyPress> CharacterKey(char32_t ch);
std::optional<KeyPress> NamedKeyPress(NamedKey key);

}  // namespace gw
