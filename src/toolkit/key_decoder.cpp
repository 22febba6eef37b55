#include "toolkit/key_decoder.h"

#include "toolkit/cp437.h"
#include "toolkit/keys.h"

namespace gw {
namespace {

constexpr char32_t Esc = 27;
// The longest unknown escape sequence that is swallowed whole.
constexpr int MaxSequence = 32;

KeyPress Plain(unsigned char code) { return KeyPress{false, code}; }
KeyPress Extended(unsigned char code) { return KeyPress{true, code}; }

bool IsLetter(char32_t ch) { return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'); }

std::optional<char32_t> ImmediateCharacter(InputSource& more) {
  const std::optional<TerminalInput> next = more.Immediate();
  if (!next) return std::nullopt;
  if (next->named) {
    more.PutBack(*next);
    return std::nullopt;
  }
  return next->ch;
}

// Drops the rest of a control sequence (Esc [ parameters final) that no key stands for.
void SwallowControlSequence(InputSource& more) {
  for (int i = 0; i < MaxSequence; ++i) {
    const std::optional<char32_t> ch = ImmediateCharacter(more);
    if (!ch || (*ch >= 0x40 && *ch <= 0x7E)) return;
  }
}

// What an Esc means, judged by what arrived together with it.
std::optional<KeyPress> DecodeEscape(InputSource& more) {
  const std::optional<TerminalInput> next = more.Immediate();
  if (!next) return Plain(KeyEsc);
  if (next->named) {
    if (next->key == NamedKey::Resize) {
      more.PutBack(*next);
      return Plain(KeyEsc);
    }
    return std::nullopt;  // Alt with a key that has no Alt code
  }
  const char32_t ch = next->ch;
  if (ch == Esc) {
    more.PutBack(*next);
    return Plain(KeyEsc);
  }
  if (ch == '[') {
    SwallowControlSequence(more);
    return std::nullopt;
  }
  if (ch == 'O') {
    const std::optional<char32_t> final = ImmediateCharacter(more);
    // Keypad Enter in application keypad mode, on terminals whose terminfo lacks kent (tmux, vte).
    if (final == U'M') return Plain(KeyReturn);
    if (final) return std::nullopt;  // an unknown SS3 key
  }
  if (IsLetter(ch)) return Extended(AltLetterCode(static_cast<char>(ch)));
  return std::nullopt;
}

}  // namespace

std::optional<KeyPress> CharacterKey(char32_t ch) {
  if (ch == 127 || ch == KeyBackspace) return Plain(KeyBackspace);
  if (ch == 0) return Extended(3);  // Ctrl+@, as the PC keyboard reports it
  if (ch < 32) return Plain(static_cast<unsigned char>(ch));
  unsigned char byte = 0;
  if (!UnicodeToCp437(ch, byte)) return std::nullopt;
  return Plain(byte);
}

std::optional<KeyPress> NamedKeyPress(NamedKey key) {
  if (key >= NamedKey::F1 && key <= NamedKey::F10)
    return Extended(FunctionKeyCode(static_cast<int>(key) - static_cast<int>(NamedKey::F1) + 1));
  switch (key) {
    case NamedKey::F11: return Extended(KeyF11);
    case NamedKey::F12: return Extended(KeyF12);
    case NamedKey::Up: return Extended(KeyUp);
    case NamedKey::Down: return Extended(KeyDown);
    case NamedKey::Left: return Extended(KeyLeft);
    case NamedKey::Right: return Extended(KeyRight);
    case NamedKey::Home: return Extended(KeyHome);
    case NamedKey::End: return Extended(KeyEnd);
    case NamedKey::PageUp: return Extended(KeyPgUp);
    case NamedKey::PageDown: return Extended(KeyPgDn);
    case NamedKey::Insert: return Extended(KeyInsert);
    case NamedKey::Delete: return Extended(KeyDelete);
    case NamedKey::Backspace: return Plain(KeyBackspace);
    case NamedKey::Enter: return Plain(KeyReturn);
    default: return std::nullopt;  // Resize and keys without a code
  }
}

std::optional<KeyPress> DecodeKey(const TerminalInput& input, InputSource& more) {
  if (input.named) return NamedKeyPress(input.key);
  if (input.ch == Esc) return DecodeEscape(more);
  return CharacterKey(input.ch);
}

}  // namespace gw
