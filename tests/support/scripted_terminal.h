// The back end for tests: keys come from a script, the screen is read back cell by cell.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "screens/console/terminal.h"

namespace gw {

// A sequence of key presses, built with Type, Ext, Alt and the named keys, joined with +.
struct KeyScript {
  std::vector<KeyPress> keys;
  KeyScript() = default;
  KeyScript(KeyPress key) : keys{key} {}  // NOLINT: a single key is a script
  KeyScript& operator+=(const KeyScript& more);
};
KeyScript operator+(KeyScript a, const KeyScript& b);

KeyScript Type(const std::string& characters);  // each byte as a plain key
KeyScript Line(const std::string& characters);  // the characters, then Return
// UTF-8 text as a terminal types it: each character through the key decoder, so that one
// that code page 437 lacks gives the keys of its nearest text.
KeyScript TypeUnicode(const std::string& utf8);
KeyPress Ext(unsigned char code);
KeyPress Alt(char letter);
KeyPress Fn(int n);
extern const KeyPress Return, Escape, Backspace, Up, Down;

class KeysExhausted : public std::runtime_error {
 public:
  KeysExhausted() : std::runtime_error("the key script ran out") {}
};

class ScriptedTerminal : public Terminal {
 public:
  explicit ScriptedTerminal(KeyScript script = {}, bool colour = true);
  void Present(const ScreenCells& cells, int cursorX, int cursorY, bool cursorVisible) override;
  KeyPress WaitKey() override;  // throws KeysExhausted when the script is used up
  bool HasColour() const override { return colour_; }
  bool HasBold() const override { return bold_; }
  void SetBold(bool bold) { bold_ = bold; }
  // The keys of KeysWhileBusy, one each call; else waits ms and gives none.
  std::optional<KeyPress> KeyWithin(int ms) override;
  void Suspend() override { ++suspends_; }
  void Resume() override { ++resumes_; }
  void WriteNormalScreen(const std::vector<std::string>& rows) override { normalScreen_ = rows; }
  // Takes one key of the script, as the real one waits for one.
  void WaitOnNormalScreen(const std::string& text) override;
  void Bell() override { ++bells_; }

  void Add(const KeyScript& more);
  // Keys pressed while the program works on (KeyWithin), apart from the script.
  void KeysWhileBusy(const KeyScript& keys) { busy_ += keys; }
  const std::vector<std::string>& NormalScreen() const { return normalScreen_; }
  const std::vector<std::string>& NormalScreenWaits() const { return normalWaits_; }
  std::size_t KeysLeft() const { return script_.keys.size() - next_; }
  int Presents() const { return presents_; }
  int Suspends() const { return suspends_; }
  int Resumes() const { return resumes_; }
  int Bells() const { return bells_; }
  // The screen as it was last shown, before each key and each progress step.
  const std::vector<ScreenCells>& Shown() const { return shown_; }
  void KeepShownScreens(bool keep) { keepShown_ = keep; }

 private:
  KeyScript script_;
  std::size_t next_ = 0;
  bool colour_;
  bool bold_ = true;
  int presents_ = 0, suspends_ = 0, resumes_ = 0, bells_ = 0;
  bool keepShown_ = false;
  std::vector<ScreenCells> shown_;
  KeyScript busy_;
  std::size_t nextBusy_ = 0;
  std::vector<std::string> normalScreen_, normalWaits_;
};

}  // namespace gw
