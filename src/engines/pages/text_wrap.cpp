/*
 * Breaks text into lines greedily: words join the current line while it still fits, as told by the
 * caller's measure, which makes the unit of width the caller's choice.
 */
#include "engines/pages/text_wrap.h"

#include <sstream>

namespace gw {
namespace {

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; std::getline(in, word, ' ');)
    if (!word.empty()) words.push_back(word);
  return words;
}

// Splits off, from the front of word, the longest part that fits (always one character at least).
std::string FittingPart(std::string& word, double width, const MeasureText& measure) {
  // Starting at one character guarantees progress even when width is too small for any.
  std::size_t n = 1;
  while (n < word.size() && measure(word.substr(0, n + 1)) <= width) ++n;
  std::string part = word.substr(0, n);
  word.erase(0, n);
  return part;
}

}  // namespace

std::vector<std::string> WrapText(const std::string& text, double width, const MeasureText& measure) {
  std::vector<std::string> lines;
  std::string line;
  for (std::string word : Words(text)) {
    if (!line.empty() && measure(line + " " + word) <= width) {
      line += " " + word;
      continue;
    }
    if (!line.empty()) lines.push_back(line);
    // With a width of 5 characters, "ab abcdefg" gives "ab", "abcde" and "fg"; the remainder "fg"
    // stays open for the next word.
    line.clear();
    while (measure(word) > width && word.size() > 1) lines.push_back(FittingPart(word, width, measure));
    line = word;
  }
  if (!line.empty() || lines.empty()) lines.push_back(line);
  return lines;
}

}  // namespace gw
