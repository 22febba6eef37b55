/*
 * Plays back queued keys and records what the console asks of its terminal. The script and the
 * busy keys are separate queues, each with an index that moves forward while the keys stay stored,
 * so keys added later line up behind those already there.
 */
#include "support/scripted_terminal.h"

#include <chrono>
#include <thread>

#include "screens/console/keys.h"

namespace gw {

KeyScript& KeyScript::operator+=(const KeyScript& more) {
  keys.insert(keys.end(), more.keys.begin(), more.keys.end());
  return *this;
}

KeyScript operator+(KeyScript a, const KeyScript& b) { return a += b; }

KeyScript Type(const std::string& characters) {
  KeyScript script;
  // The cast keeps a byte such as 0x82 at 130 where char is signed.
  for (char ch : characters) script.keys.push_back(KeyPress{false, static_cast<unsigned char>(ch)});
  return script;
}

KeyScript Line(const std::string& characters) { return Type(characters) + Return; }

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
  // Throwing ends a test whose code asks for more keys than were queued, where waiting would hang
  // it.
  if (next_ >= script_.keys.size()) throw KeysExhausted();
  return script_.keys[next_++];
}

std::optional<KeyPress> ScriptedTerminal::KeyWithin(int ms) {
  if (nextBusy_ < busy_.keys.size()) return busy_.keys[nextBusy_++];
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  return std::nullopt;
}

void ScriptedTerminal::WaitOnNormalScreen(const std::string& text) {
  // The text is noted first, so it is on record even when WaitKey throws.
  normalWaits_.push_back(text);
  WaitKey();
}

void ScriptedTerminal::Add(const KeyScript& more) { script_ += more; }

}  // namespace gw
