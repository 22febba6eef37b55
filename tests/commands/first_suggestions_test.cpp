// The first suggestion for each entry, in each scope that clues and new ask for.
#include <gtest/gtest.h>

#include <algorithm>

#include "commands/first_suggestions.h"
#include "engines/suggestions/clue_suggestions.h"

namespace gw {
namespace {

// 1: placed, no clue; 2: placed, a clue; 3: not placed, no clue; 4: placed, no suggestion
// (a leading zero); 5: not placed, a clue.
Puzzle Mixed() {
  Puzzle puzzle;
  puzzle.GridWidth = 6;
  puzzle.GridHeight = 4;
  const Entry entries[] = {{"123", 1, 1, 'A', 0, ""},
                           {"345", 3, 1, 'D', 0, "Kept"},
                           {"77", 0, 0, 'N', 0, ""},
                           {"012", 1, 3, 'A', 0, ""},
                           {"88", 0, 0, 'N', 0, "Also kept"}};
  for (const Entry& entry : entries) puzzle.Entries[++puzzle.EntryCount] = entry;
  return puzzle;
}

TEST(FirstSuggestionsTest, EachScopeWritesItsEntriesAndNamesThoseWithoutASuggestion) {
  struct Case {
    const char* name;
    SuggestionScope scope;
    std::vector<int> written, without;
  };
  // clang-format off
  const Case cases[] = {
      {"placed without a clue", SuggestionScope::PlacedWithoutClue, {1}, {4}},
      {"every placed", SuggestionScope::EveryPlaced, {1, 2}, {4}},
      {"any without a clue", SuggestionScope::AnyWithoutClue, {1, 3}, {4}},
  };
  // clang-format on
  for (const Case& c : cases) {
    Puzzle puzzle = Mixed();
    const Puzzle before = puzzle;
    const SuggestionFill fill = FillFirstSuggestions(puzzle, 2, c.scope);
    EXPECT_EQ(fill.written, c.written) << c.name;
    EXPECT_EQ(fill.without, c.without) << c.name;
    for (int i = 1; i <= puzzle.EntryCount; ++i) {
      const bool written = std::find(c.written.begin(), c.written.end(), i) != c.written.end();
      const std::string expected =
          written ? SuggestClues(before.Entries[i].Text, 2).front() : before.Entries[i].Clue.str();
      EXPECT_EQ(puzzle.Entries[i].Clue.str(), expected) << c.name << ", entry " << i;
    }
  }
}

TEST(FirstSuggestionsTest, TheWarningNamesTheEntryInUtf8) {
  EXPECT_EQ(NoSuggestionWarning("012"), "no clue to suggest for 012");
}

}  // namespace
}  // namespace gw
