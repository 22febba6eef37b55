// The tests' own reading of a suggested clue, written apart from the engine so that a fault in
// one is not hidden by the same fault in the other.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace gw::test {

__extension__ typedef unsigned __int128 Big;

struct ReadClue {
  std::string form;          // "A + B", "half of A", ... with the operands as letters
  std::vector<Big> numbers;  // the operands, in the order of the text
  Big value = 0;
};

// The clue read and worked out; empty, with why, for a text that is no clue of the forms or
// whose value is not a whole number.
std::optional<ReadClue> EvaluateClue(const std::string& text, std::string& why);

std::string Decimal(Big n);
Big FromDecimal(const std::string& digits);

}  // namespace gw::test
