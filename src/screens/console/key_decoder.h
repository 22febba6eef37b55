// Turns what the terminal delivers (Unicode characters and named keys) into the PC key
// presses the program reads. Kept apart from curses so that it can be tested without a terminal.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "screens/console/terminal.h"

namespace gw {

// The keys without a character that the terminal library reports by name.
enum class NamedKey {
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Up,
  Down,
  Left,
  Right,
  Home,
  End,
  PageUp,
  PageDown,
  Insert,
  Delete,
  Backspace,
  Enter,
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

// What one input gives: its key presses (several where code page 437 writes a character as
// more than one, € as E U R; the first names the character that the code page lacks), or none
// for input that is no key (an unknown key or escape sequence). Refused is set for a character
// that nothing stands for: the bell answers it.
struct DecodedInput {
  std::vector<KeyPress> keys;
  bool refused = false;
};

// Decodes one input, reading from more what follows an Esc (Alt+letter arrives as Esc and the
// letter together). Resize must be handled by the caller.
DecodedInput DecodeKey(const TerminalInput& input, InputSource& more);

// The key press of a named key on its own.
std::optional<KeyPress> NamedKeyPress(NamedKey key);

// Turns the terminal's bytes into characters of the locale's encoding, one byte at a time.
// A byte that cannot be read is dropped alone; the characters after it come through.
class ByteDecoder {
 public:
  // Takes one byte and appends the characters it completes.
  void Push(unsigned char byte, std::vector<char32_t>& out);
  // True while the bytes so far begin a character but do not make one yet.
  bool Waiting() const { return !pending_.empty(); }
  // The input stopped in the middle of a character: those bytes cannot be read.
  void Abandon();
  // How many bytes were dropped since the last call.
  int TakeDropped();

 private:
  std::string pending_;
  int dropped_ = 0;
};

}  // namespace gw
