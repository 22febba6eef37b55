// Text operations shared by the screens and the engines; each returns a new text.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gw {

std::string PadRight(const std::string& s, int width);  // width + 1 characters at least
std::string CentreText(const std::string& s, int width);
std::string TrimLeft(const std::string& s);
std::string TrimRight(const std::string& s);
std::string StripDotsAndSpaces(const std::string& s);
std::string UpperCase(const std::string& s);
// Each character of s that replacements name is written as its replacement; the rest as it is.
std::string ReplaceChars(const std::string& s, std::initializer_list<std::pair<char, std::string_view>> replacements);
// A typed entry cleaned to its digits: empty, the digits, or " " when anything else was typed.
std::string CleanText(const std::string& s);
// The items one after the other as a sentence says them: "a, b and c".
std::string ListedText(const std::vector<std::string>& items);
// A stored file name ends in this marker (a puzzle's FileName: base name and marker).
inline constexpr const char* NameMarker = ".TT";
// The file name of the stored name with its marker replaced by ext, at most
// MaxMadeFileName characters.
constexpr std::size_t MaxMadeFileName = 79;
std::string MakeFileName(const std::string& ext, const std::string& name);

// A whole decimal number as a typed reply may hold it: leading blanks and a sign
// allowed, nothing after the digits. False for anything else or a value outside
// the 16-bit range.
bool ParseInteger(const std::string& s, int& value);

}  // namespace gw
