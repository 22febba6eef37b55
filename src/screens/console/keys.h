// Key codes of the PC keyboard, as the program reads them.
#pragma once

namespace gw {

constexpr unsigned char KeyBackspace = 8;
constexpr unsigned char KeyTab = 9;
constexpr unsigned char KeyReturn = 13;
constexpr unsigned char KeyEsc = 27;

// Extended codes, which follow a 0.
constexpr unsigned char KeyF1 = 59;
constexpr unsigned char KeyF2 = 60;
constexpr unsigned char KeyF3 = 61;
constexpr unsigned char KeyF4 = 62;
constexpr unsigned char KeyF6 = 64;
constexpr unsigned char KeyF8 = 66;
constexpr unsigned char KeyF9 = 67;
constexpr unsigned char KeyF10 = 68;
constexpr unsigned char KeyF11 = 133;
constexpr unsigned char KeyF12 = 134;
constexpr unsigned char KeyHome = 71;
constexpr unsigned char KeyUp = 72;
constexpr unsigned char KeyPgUp = 73;
constexpr unsigned char KeyLeft = 75;
constexpr unsigned char KeyRight = 77;
constexpr unsigned char KeyEnd = 79;
constexpr unsigned char KeyDown = 80;
constexpr unsigned char KeyPgDn = 81;
constexpr unsigned char KeyInsert = 82;
constexpr unsigned char KeyDelete = 83;

// Extended code of F1..F10 (n from 1 to 10), F11 and F12.
constexpr unsigned char FunctionKeyCode(int n) {
  return n <= 10 ? static_cast<unsigned char>(KeyF1 + n - 1) : static_cast<unsigned char>(KeyF11 + n - 11);
}

// Extended code of Alt+letter: the PC scan code of the letter ('A' to 'Z'), 0 for other characters.
unsigned char AltLetterCode(char letter);

}  // namespace gw
