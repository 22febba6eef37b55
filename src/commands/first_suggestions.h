// The first suggested clue written into entries, as gridwise clues and gridwise new give them.
#pragma once

#include <string>
#include <vector>

#include "base/puzzle/puzzle.h"

namespace gw {

// Which entries get a clue: placed ones without a clue, every placed one (its clue replaced),
// or any without a clue, placed or not.
enum class SuggestionScope { PlacedWithoutClue, EveryPlaced, AnyWithoutClue };

// The entries (their indexes, in entry order) that got their first suggestion, and those of
// the scope that have none and were left as they were.
struct SuggestionFill {
  std::vector<int> written;
  std::vector<int> without;
};
SuggestionFill FillFirstSuggestions(Puzzle& puzzle, int level, SuggestionScope scope);

// "no clue to suggest for ENTRY" (the entry in code page 437, the warning in UTF-8).
std::string NoSuggestionWarning(const std::string& entry);

}  // namespace gw
