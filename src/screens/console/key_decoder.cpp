#include "screens/console/key_decoder.h"

#include <cstdint>
#include <cwchar>

#include "base/toolkit/cp437.h"
#include "screens/console/keys.h"

namespace gw {
namespace {

constexpr char32_t Esc = 27;
constexpr char32_t Bell = 7;

KeyPress Plain(unsigned char code) { return KeyPress{false, code}; }
KeyPress Extended(unsigned char code) { return KeyPress{true, code}; }

DecodedInput Keys(std::optional<KeyPress> key) {
  DecodedInput decoded;
  if (key) decoded.keys.push_back(*key);
  return decoded;
}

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

// Drops the rest of a control sequence (Esc [ parameters intermediates final), however long.
// A character that cannot belong to one ends it and is read again.
void SwallowControlSequence(InputSource& more) {
  for (;;) {
    const std::optional<char32_t> ch = ImmediateCharacter(more);
    if (!ch || (*ch >= 0x40 && *ch <= 0x7E)) return;
    if (*ch < 0x20 || *ch > 0x3F) {
      more.PutBack(TerminalInput::Character(*ch));
      return;
    }
  }
}

// Drops the rest of a command string (Esc ] ... as terminals answer queries), up to its BEL or
// Esc \ terminator, however long.
void SwallowCommandString(InputSource& more) {
  bool afterEsc = false;
  while (const std::optional<char32_t> ch = ImmediateCharacter(more)) {
    if (*ch == Bell || (afterEsc && *ch == U'\\')) return;
    afterEsc = *ch == Esc;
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
  // Esc P and Esc X start command strings too, but they are Alt+P and Alt+X here.
  if (ch == ']' || ch == '^' || ch == '_') {
    SwallowCommandString(more);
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

// A typed character: a control key, its code page 437 byte, or the keys of its nearest text.
DecodedInput CharacterKeys(char32_t ch) {
  if (ch == 127 || ch == KeyBackspace) return Keys(Plain(KeyBackspace));
  if (ch == 0) return Keys(Extended(3));  // Ctrl+@, as the PC keyboard reports it
  if (ch < 32) return Keys(Plain(static_cast<unsigned char>(ch)));
  DecodedInput decoded;
  for (char byte : TransliterateToCp437(ch)) decoded.keys.push_back(Plain(static_cast<unsigned char>(byte)));
  decoded.refused = decoded.keys.empty();
  unsigned char own = 0;
  if (!decoded.refused && ch > 0x7E && !UnicodeToCp437(ch, own)) decoded.keys.front().standsFor = ch;
  return decoded;
}

}  // namespace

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

DecodedInput DecodeKey(const TerminalInput& input, InputSource& more) {
  if (input.named) return Keys(NamedKeyPress(input.key));
  if (input.ch == Esc) return Keys(DecodeEscape(more));
  return CharacterKeys(input.ch);
}

void ByteDecoder::Push(unsigned char byte, std::vector<char32_t>& out) {
  pending_.push_back(static_cast<char>(byte));
  while (!pending_.empty()) {
    std::mbstate_t state{};
    wchar_t wide = 0;
    const std::size_t used = std::mbrtowc(&wide, pending_.data(), pending_.size(), &state);
    if (used == static_cast<std::size_t>(-2)) return;
    // The C library still reads the old five- and six-byte forms and the four-byte ones past
    // U+10FFFF: none is a character.
    if (used == static_cast<std::size_t>(-1) || static_cast<std::uint32_t>(wide) > 0x10FFFF) {
      pending_.erase(0, 1);
      ++dropped_;
      continue;
    }
    out.push_back(static_cast<char32_t>(wide));
    pending_.erase(0, used == 0 ? 1 : used);
  }
}

void ByteDecoder::Abandon() {
  dropped_ += static_cast<int>(pending_.size());
  pending_.clear();
}

int ByteDecoder::TakeDropped() {
  const int dropped = dropped_;
  dropped_ = 0;
  return dropped;
}

}  // namespace gw
