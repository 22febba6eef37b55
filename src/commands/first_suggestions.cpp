/*
 * Gives each entry in the chosen scope the first clue SuggestClues offers, and records by index
 * which entries were written and which had none.
 */
#include "commands/first_suggestions.h"

#include <string>

#include "base/toolkit/cp437.h"
#include "engines/suggestions/clue_suggestions.h"

namespace gw {
namespace {

bool InScope(const Entry& entry, SuggestionScope scope) {
  if (scope == SuggestionScope::AnyWithoutClue) return entry.Clue.empty();
  return entry.Placed() && (scope == SuggestionScope::EveryPlaced || entry.Clue.empty());
}

}  // namespace

SuggestionFill FillFirstSuggestions(Puzzle& puzzle, int level, SuggestionScope scope) {
  SuggestionFill fill;
  // Entries count from 1, and the indexes reported do too.
  for (int i = 1; i <= puzzle.EntryCount; ++i) {
    Entry& entry = puzzle.Entries[i];
    if (!InScope(entry, scope)) continue;
    const std::vector<std::string> clues = SuggestClues(entry.Text, level);
    if (clues.empty()) {
      // The entry keeps its clue, even under EveryPlaced, where an old one may be there.
      fill.without.push_back(i);
    } else {
      entry.Clue = clues.front();
      fill.written.push_back(i);
    }
  }
  return fill;
}

std::string NoSuggestionWarning(const std::string& entry) { return "no clue to suggest for " + Cp437ToUtf8(entry); }

}  // namespace gw
