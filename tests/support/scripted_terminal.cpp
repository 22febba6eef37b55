/*
 * Builds key scripts and plays them to the program in place of a keyboard. WaitKey and
 * WaitOnNormalScreen draw on one queue and KeyWithin on another, so busy keys do not shift the
 * main script. Played keys stay in their vectors and only an index moves on, so Add can extend a
 * script that has run out.
 */
#include "support/scripted_terminal.h"

#include <chrono>
#include <thread>

#include "base/toolkit/cp437.h"
#include "screens/console/key_decoder.h"
#include "screens/console/keys.h"

namespace gw {

KeyScript& KeyScript::operator+=(const KeyScript& more) {
  keys.insert(keys.end(), more.keys.begin(), more.keys.end());
  return *this;
}

KeyScript operator+(KeyScript a, const KeyScript& b) { return a += b; }

KeyScript Type(const std::string& characters) {
  KeyScript script;
  // The cast keeps bytes above 127 positive: where char is signed, -126 becomes 130.
  for (char ch : characters) script.keys.push_back(KeyPress{false, static_cast<unsigned char>(ch)});
  return script;
}

KeyScript Line(const std::string& characters) { return Type(characters) + Return; }

namespace {

// Typed text has nothing after it that an Esc could take in.
class NothingMore : public InputSource {
 public:
  std::optional<TerminalInput> Immediate() override { return std::nullopt; }
  void PutBack(const TerminalInput&) override {}
};

}  // namespace

KeyScript TypeUnicode(const std::string& utf8) {
  KeyScript script;
  NothingMore more;
  int invalid = 0;
  for (const char32_t ch : Utf8ToUtf32(utf8, invalid)) {
    const DecodedInput decoded = DecodeKey(TerminalInput::Character(ch), more);
    // One character may give several keys, so the script can be longer than the text.
    script.keys.insert(script.keys.end(), decoded.keys.begin(), decoded.keys.end());
  }
  return script;
}

KeyPress Ext(unsigned char code) { return KeyPress{true, code}; }
KeyPress Alt(char letter) { return Ext(AltLetterCode(letter)); }
KeyPress Fn(int n) { return Ext(FunctionKeyCode(n)); }

const KeyPress Return{false, KeyReturn};
const KeyPress Escape{false, KeyEsc};
const KeyPress Backspace{false, KeyBackspace};
const KeyPress Up{true, KeyUp};
const KeyPress Down{true, KeyDown};

ScriptedTerminal::ScriptedTerminal(KeyScript script, bool colour) : script_(std::move(script)), colour_(colour) {}

void ScriptedTerminal::Present(const ScreenCells& cells, int, int, bool) {
  ++presents_;
  if (keepShown_) shown_.push_back(cells);
}

KeyPress ScriptedTerminal::WaitKey() {
  // Throwing ends a loop that would otherwise ask for keys forever.
  if (next_ >= script_.keys.size()) throw KeysExhausted();
  return script_.keys[next_++];
}

std::optional<KeyPress> ScriptedTerminal::KeyWithin(int ms) {
  // A busy key comes back at once; only a used-up queue costs the real sleep.
  if (nextBusy_ < busy_.keys.size()) return busy_.keys[nextBusy_++];
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  return std::nullopt;
}

void ScriptedTerminal::WaitOnNormalScreen(const std::string& text) {
  // Recorded before the wait, so the text is there even if WaitKey throws.
  normalWaits_.push_back(text);
  WaitKey();
}

void ScriptedTerminal::Add(const KeyScript& more) { script_ += more; }

}  // namespace gw
