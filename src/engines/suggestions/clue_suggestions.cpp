#include "engines/suggestions/clue_suggestions.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/puzzle/puzzle.h"
#include "engines/suggestions/clue_forms.h"
#include "engines/suggestions/operand_choice.h"

namespace gw {
namespace {

// clang-format off
constexpr ClueForm AllForms[] = {
    ClueForm::Sum,        ClueForm::Difference, ClueForm::Product,     ClueForm::Quotient,
    ClueForm::Half,       ClueForm::Double,     ClueForm::ProductPlus, ClueForm::ProductMinus,
    ClueForm::Squared,    ClueForm::Cubed,      ClueForm::Power,       ClueForm::Percentage,
    ClueForm::SquareRoot, ClueForm::BracketProduct,
};
// clang-format on

// FNV-1a: the same entry always gives the same seed, on every machine.
std::uint32_t SeedOf(const std::string& entry) {
  std::uint32_t hash = 2166136261u;
  for (unsigned char c : entry) hash = (hash ^ c) * 16777619u;
  return hash;
}

void AddClue(std::vector<std::string>& clues, const std::optional<ClueSum>& clue, Whole n) {
  if (!clue || !KeepsTheRules(*clue, n)) return;
  std::string text = ClueText(*clue);
  if (std::find(clues.begin(), clues.end(), text) == clues.end()) clues.push_back(std::move(text));
}

}  // namespace

std::vector<std::string> SuggestClues(const std::string& entry, int level) {
  if (entry.size() > MaxEntryText) return {};  // longer than any entry the puzzle holds
  const std::optional<Whole> n = ParseWhole(entry);
  if (!n) return {};
  level = std::clamp(level, 1, 3);
  const std::uint32_t seed = SeedOf(entry);
  std::vector<std::string> clues;
  for (ClueForm form : AllForms) {
    if (FormLevel(form) > level) continue;
    AddClue(clues, ChooseOperands(form, *n, seed), *n);
    if (level == 1) AddClue(clues, ChooseRoundOperands(form, *n), *n);
  }
  // Each entry starts its list at a form of its own, so a puzzle's first suggestions are varied.
  if (!clues.empty()) std::rotate(clues.begin(), clues.begin() + seed % clues.size(), clues.end());
  return clues;
}

int ClueLevelFromEnvironment() {
  const char* value = std::getenv("GRIDWISE_CLUE_LEVEL");
  if (value == nullptr) return DefaultClueLevel;
  const std::string_view level(value);
  if (level == "1") return 1;
  if (level == "3") return 3;
  return DefaultClueLevel;
}

}  // namespace gw
