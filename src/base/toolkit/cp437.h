// Code page 437, the character set of every text in the program, and its Unicode forms.
#pragma once

#include <cstdint>
#include <string>

namespace gw {

// The Unicode character that shows the code page 437 byte (the PC glyphs for 0 to 31 and 127).
char32_t Cp437ToUnicode(unsigned char byte);
// The code page 437 byte of a Unicode character; false when the code page has none.
// Control characters have no byte here: they are keys, not text.
bool UnicodeToCp437(char32_t ch, unsigned char& byte);
// Code page 437 text as UTF-8, for the terminal and the printout viewer.
std::string Cp437ToUtf8(const std::string& text);
// The code page 437 text that stands for a Unicode character typed alone: its own byte, else
// its nearest text (x for the multiplication sign, ^3 for a superscript 3, EUR for the euro
// sign); empty where none fits. Text of several characters goes through ToNearestCp437.
std::string TransliterateToCp437(char32_t ch);
// iconv's transliteration of a character into code page 437; empty where it has none.
std::string IconvNearestCp437(char32_t ch);
// UTF-8 text as code page 437, as ToNearestCp437 writes it. Characters that have no text, and
// bytes that are not UTF-8, are counted in dropped (when given) and left out.
std::string Utf8ToCp437(const std::string& utf8, int* dropped = nullptr);
// The characters of UTF-8 text; each byte that belongs to no character is left out and counted.
std::u32string Utf8ToUtf32(const std::string& utf8, int& invalid);
// True when every byte of the text belongs to a UTF-8 character.
bool IsUtf8(const std::string& text);

}  // namespace gw
