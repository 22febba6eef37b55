// Text typed or imported in Unicode, written in code page 437 so that it keeps its meaning:
// 3³ as 3^3 (never 33), 2¾ as 2 3/4, a minus sign as -. Each character that the code page
// lacks is told as a change, for the teacher to see what became of a clue or title.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

// One place where the text holds other characters than those typed.
struct TextChange {
  std::size_t at = 0;  // where its text starts in the code page 437 text
  std::string name;    // what was typed, in words: "superscript 3", "minus sign"
  std::string text;    // what stands for it: "^3", "-"
  bool operator==(const TextChange&) const = default;
};

struct NearestText {
  std::string text;                 // code page 437
  std::vector<TextChange> changes;  // in the order of the text
  int dropped = 0;                  // characters that nothing stands for, left out
};

// The nearest code page 437 text of Unicode text. A character the code page holds stays as it
// is, but for ² and ⁿ within a run of superscripts that the code page lacks (2²³ is 2^23).
// Invisible format characters (soft hyphen, zero-width space, byte order mark) are left out
// without a word, since taking them out changes nothing that shows; controls are dropped.
NearestText ToNearestCp437(std::u32string_view typed);
// The same for UTF-8 text; bytes that are not UTF-8 count as dropped.
NearestText Utf8ToNearestCp437(const std::string& utf8);

// The changes that lie within the first kept characters of the text, each told once, as one
// line of code page 437 of at most room characters: "superscript 3 written as ^3, minus sign
// as -", ending "and 2 more" where the rest does not fit. Empty when there are none.
std::string ChangeNote(const std::vector<TextChange>& changes, std::size_t kept = std::string::npos,
                       std::size_t room = std::string::npos);

}  // namespace gw
