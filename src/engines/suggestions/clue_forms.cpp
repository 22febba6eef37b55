/*
 * Grades clue forms by class level, turns a form and its operands into the clue's text, and
 * decides whether a clue may be offered for an entry. The check builds the text itself to measure
 * it, so a change of wording can change which clues pass.
 */
#include "engines/suggestions/clue_forms.h"

#include "base/puzzle/puzzle.h"

namespace gw {
namespace {

// Throws std::out_of_range when the clue has fewer operands than its form's text uses.
std::string Op(const ClueSum& clue, std::size_t i) { return ToDecimal(clue.operands.at(i)); }

}  // namespace

int FormLevel(ClueForm form) {
  switch (form) {
    case ClueForm::Sum:
    case ClueForm::Difference: return 1;
    case ClueForm::Product:
    case ClueForm::Quotient:
    case ClueForm::Half:
    case ClueForm::Double:
    case ClueForm::ProductPlus:
    case ClueForm::ProductMinus: return 2;
    // A form added without a case of its own lands here, so levels 1 and 2 leave it out.
    default: return 3;
  }
}

std::string ClueText(const ClueSum& clue) {
  switch (clue.form) {
    case ClueForm::Sum: return Op(clue, 0) + " + " + Op(clue, 1);
    case ClueForm::Difference: return Op(clue, 0) + " - " + Op(clue, 1);
    case ClueForm::Product: return Op(clue, 0) + " x " + Op(clue, 1);
    case ClueForm::Quotient: return Op(clue, 0) + " \xF6 " + Op(clue, 1);
    case ClueForm::Half: return "half of " + Op(clue, 0);
    case ClueForm::Double: return "double " + Op(clue, 0);
    case ClueForm::ProductPlus: return Op(clue, 0) + " x " + Op(clue, 1) + " + " + Op(clue, 2);
    case ClueForm::ProductMinus: return Op(clue, 0) + " x " + Op(clue, 1) + " - " + Op(clue, 2);
    case ClueForm::Squared: return Op(clue, 0) + " squared";
    case ClueForm::Cubed: return Op(clue, 0) + " cubed";
    case ClueForm::Power: return Op(clue, 0) + " to the power " + Op(clue, 1);
    case ClueForm::Percentage: return Op(clue, 0) + "% of " + Op(clue, 1);
    case ClueForm::SquareRoot: return "the square root of " + Op(clue, 0);
    case ClueForm::BracketProduct: return "(" + Op(clue, 0) + " + " + Op(clue, 1) + ") x " + Op(clue, 2);
  }
  return "";
}

bool KeepsTheRules(const ClueSum& clue, Whole entry) {
  if (clue.operands.empty()) return false;
  // For entry 6, 5 + 1 fails on the 1; for entry 2, 4 - 2 fails because an operand repeats the
  // entry.
  for (Whole operand : clue.operands)
    if (operand < 2 || operand == entry) return false;
  return ClueText(clue).size() <= MaxClue;
}

}  // namespace gw
