// The forms an arithmetic clue takes, their texts, and the rules every clue keeps.
#pragma once

#include <string>
#include <vector>

#include "engines/suggestions/whole_numbers.h"

namespace gw {

enum class ClueForm {
  Sum,             // A + B
  Difference,      // A - B
  Product,         // A x B
  Quotient,        // A ÷ B
  Half,            // half of A
  Double,          // double A
  ProductPlus,     // A x B + C
  ProductMinus,    // A x B - C
  Squared,         // A squared
  Cubed,           // A cubed
  Power,           // A to the power B
  Percentage,      // A% of B
  SquareRoot,      // the square root of A
  BracketProduct,  // (A + B) x C
};

struct ClueSum {
  ClueForm form;
  std::vector<Whole> operands;  // A, B, C in the order the text shows them
};

// The lowest level whose class meets the form: 1, 2 or 3.
int FormLevel(ClueForm form);

// The clue as the program stores it, code page 437 (÷ is the byte 0xF6).
std::string ClueText(const ClueSum& clue);

// Whether the clue may be offered for entry: every operand at least 2 and none equal to the
// entry, and a text of at most 96 characters. The value is the chooser's business.
bool KeepsTheRules(const ClueSum& clue, Whole entry);

}  // namespace gw
