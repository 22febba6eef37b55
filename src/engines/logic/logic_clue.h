// Logic clues: clues that say what an answer is ("A square") or how it stands to another
// answer ("3 Across reversed"), in the words pupils read and the program reads back.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <vector>

#include "engines/suggestions/whole_numbers.h"

namespace gw {

enum class LogicForm {
  Square,           // A square
  Cube,             // A cube
  Prime,            // A prime
  Triangular,       // A triangular number
  Palindrome,       // A palindrome
  Even,             // Even
  Odd,              // Odd
  MultipleOf,       // A multiple of N
  FactorOf,         // A factor of N
  PowerOf,          // A power of N
  DigitSum,         // Its digits add up to N
  DigitProduct,     // Its digits multiply to N
  Reversed,         // R reversed
  Plus,             // R + N
  Minus,            // R - N
  Times,            // R x N
  DividedBy,        // R ÷ N
  SumOf,            // R + R
  DifferenceOf,     // R - R
  ProductOf,        // R x R
  MultipleOfEntry,  // A multiple of R
  FactorOfEntry,    // A factor of R
  Rearranged,       // R with its digits in another order
  LessThan,         // Less than R
  MoreThan,         // More than R
};

// An answer by its printed clue number and direction: "3 Across", "12 Down".
struct ClueReference {
  int number = 0;
  char dir = 'A';  // 'A' or 'D'
  auto operator<=>(const ClueReference&) const = default;
};
std::string ReferenceText(const ClueReference& reference);

// One form with its number and references, as many as the form has.
struct LogicPart {
  LogicForm form = LogicForm::Square;
  Whole n = 0;
  std::vector<ClueReference> refs;
  bool operator==(const LogicPart&) const = default;
};

// The parts of a clue, all of which hold; in the text they are joined by "; ".
using LogicClue = std::vector<LogicPart>;

// The clue the text (code page 437) says, or empty for any other text: free text and the
// arithmetic of the suggestions, which give their answer.
std::optional<LogicClue> ParseLogicClue(const std::string& text);
// The text of the clue: the first part with its capital, the others after "; " without.
std::string LogicClueText(const LogicClue& clue);
std::string LogicPartText(const LogicPart& part);

// Whether answer meets the part, given the answers of its references in order; answers are
// texts of digits.
bool PartHolds(const LogicPart& part, const std::string& answer, const std::vector<std::string>& refAnswers);

// Whether the form is a function of its references: the answer follows from theirs.
bool GivesAnswer(LogicForm form);

}  // namespace gw
