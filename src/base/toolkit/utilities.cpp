/*
 * Pads, trims, filters, joins and parses short texts byte by byte, which suits code page 437,
 * where each character is one byte. The functions keep no state between calls. PadRight and
 * MakeFileName share Limited to cap their length, and CleanText is built from the trimming and
 * stripping functions.
 */
#include "base/toolkit/utilities.h"

#include <algorithm>
#include <string_view>

namespace gw {
namespace {
constexpr std::size_t MaxText = 255;
std::string Limited(std::string s, std::size_t max = MaxText) {
  if (s.size() > max) s.resize(max);
  return s;
}
}  // namespace

// "abc" with width 5 gets 5 + 1 - 3 = 3 blanks, six characters in all. The limit of 255 applies
// only where blanks are added; a text already longer than width comes back whole.
std::string PadRight(const std::string& s, int width) {
  const int blanks = width + 1 - static_cast<int>(s.size());
  return blanks > 0 ? Limited(s + std::string(static_cast<std::size_t>(blanks), ' ')) : s;
}

std::string CentreText(const std::string& s, int width) {
  if (width < 0) width = 0;
  if (static_cast<int>(s.size()) > width) return s.substr(0, static_cast<std::size_t>(width));
  // An odd blank goes to the right: "ab" in width 5 leaves d = 3, one blank before and two after.
  const int d = width - static_cast<int>(s.size());
  return std::string(static_cast<std::size_t>(d / 2), ' ') + s +
         std::string(static_cast<std::size_t>((d + 1) / 2), ' ');
}

std::string TrimLeft(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : s.substr(first);
}

std::string TrimRight(const std::string& s) {
  const auto last = s.find_last_not_of(' ');
  return last == std::string::npos ? std::string() : s.substr(0, last + 1);
}

std::string StripDotsAndSpaces(const std::string& s) {
  std::string result;
  for (char ch : s)
    if (ch != '.' && ch != ' ') result.push_back(ch);
  return result;
}

std::string UpperCase(const std::string& s) {
  std::string result = s;
  for (char& ch : result)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  return result;
}

std::string ReplaceChars(const std::string& s, std::initializer_list<std::pair<char, std::string_view>> replacements) {
  std::string out;
  out.reserve(s.size());
  for (const char ch : s) {
    const auto* found = std::find_if(replacements.begin(), replacements.end(),
                                     [ch](const std::pair<char, std::string_view>& r) { return r.first == ch; });
    if (found != replacements.end()) {
      out += found->second;
    } else {
      out += ch;
    }
  }
  return out;
}

std::string ListedText(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i)
    text += (i == 0 ? "" : i + 1 == items.size() ? " and " : ", ") + items[i];
  return text;
}

std::string CleanText(const std::string& s) {
  if (s.empty()) return s;
  // Dots and blanks go from the middle too, so " 1.2 " gives "12". Of ". ." nothing is left, which
  // passes the digit test below and gives an empty text; "-5" gives " ".
  const std::string rest = StripDotsAndSpaces(TrimRight(TrimLeft(s)));
  const bool digits = std::all_of(rest.begin(), rest.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
  return digits ? rest : std::string(" ");
}

std::string MakeFileName(const std::string& ext, const std::string& name) {
  std::string result = Limited(name, MaxMadeFileName);
  // Takes out up to two markers wherever they stand: "A.TT.TT" becomes "A" before ext is added.
  for (int i = 0; i < 2; ++i) {
    const auto marker = result.find(NameMarker);
    if (marker != std::string::npos) result.erase(marker, std::string_view(NameMarker).size());
  }
  return Limited(result + ext, MaxMadeFileName);
}

bool ParseInteger(const std::string& s, int& value) {
  std::size_t i = s.find_first_not_of(' ');
  if (i == std::string::npos) return false;
  bool negative = false;
  if (s[i] == '+' || s[i] == '-') negative = s[i++] == '-';
  if (i == s.size()) return false;
  long number = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    number = number * 10 + (s[i] - '0');
    // Tested after each digit, so that number cannot overflow however long the text is. 32768
    // still passes here because -32768 is in range; the test after the sign refuses it when
    // positive. value is set only on success.
    if (number > 32768) return false;
  }
  if (negative) number = -number;
  if (number > 32767) return false;
  value = static_cast<int>(number);
  return true;
}

}  // namespace gw
