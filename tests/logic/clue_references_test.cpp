// References by printed clue number: the numbers come from the layout, not the table's order,
// and a new layout rewrites the references so each names the answer it named before.
#include <gtest/gtest.h>

#include <algorithm>

#include "engines/logic/clue_references.h"
#include "logic/logic_fixture.h"

namespace gw {
namespace {

TEST(ClueReferences, NumbersFollowTheStartSquaresWhateverTheTableOrder) {
  Puzzle puzzle = test::LogicPuzzle({"123", "4.5", "678"}, {});
  std::reverse(puzzle.Entries.begin() + 1, puzzle.Entries.begin() + 1 + puzzle.EntryCount);
  const ClueNumbering numbering = NumberForReferences(puzzle);
  const auto answer = [&](int number, char dir) {
    const std::optional<int> entry = numbering.EntryOf({number, dir});
    return entry ? puzzle.Entries[*entry].Text.str() : "none";
  };
  // 1 Across and 1 Down share their square; 2 Down starts at the top right, 3 Across below.
  EXPECT_EQ(answer(1, 'A'), "123");
  EXPECT_EQ(answer(1, 'D'), "146");
  EXPECT_EQ(answer(2, 'D'), "358");
  EXPECT_EQ(answer(3, 'A'), "678");
  EXPECT_EQ(answer(2, 'A'), "none");
}

// For each entry with a logic clue, the answers its references name.
std::map<std::string, std::vector<std::string>> NamedAnswers(const Puzzle& puzzle) {
  const ClueNumbering numbering = NumberForReferences(puzzle);
  std::map<std::string, std::vector<std::string>> named;
  for (int i = 1; i <= puzzle.EntryCount; ++i) {
    const std::optional<LogicClue> clue = ParseLogicClue(puzzle.Entries[i].Clue);
    if (!clue) continue;
    for (const LogicPart& part : *clue)
      for (const ClueReference& ref : part.refs) {
        const std::optional<int> entry = numbering.EntryOf(ref);
        named[puzzle.Entries[i].Text].push_back(entry ? puzzle.Entries[*entry].Text.str() : "none");
      }
  }
  return named;
}

TEST(ClueReferences, ALogicPuzzleLaidOutAgainKeepsEveryReferenceOnItsAnswer) {
  const std::map<std::string, std::string> clues = {{"1 Across", "Less than 3 Across"},
                                                    {"1 Down", "1 Across reversed; odd"},
                                                    {"2 Down", "1 Down + 212"},
                                                    {"3 Across", "1 Across + 2 Down"}};
  const Puzzle before = test::LogicPuzzle({"123", "4.5", "678"}, clues);
  // The same answers turned over the diagonal, each with the clue it had: the across entries
  // are now down ones and the numbers fall otherwise.
  Puzzle after = test::LogicPuzzle({"146", "2.7", "358"}, {});
  for (int i = 1; i <= after.EntryCount; ++i)
    for (int j = 1; j <= before.EntryCount; ++j)
      if (before.Entries[j].Text == after.Entries[i].Text) after.Entries[i].Clue = before.Entries[j].Clue;
  KeepReferences(before, after);
  EXPECT_EQ(NamedAnswers(after), NamedAnswers(before));
  EXPECT_EQ(after.Entries[test::EntryNamed(after, "3 Across")].Clue, "1 Across + 212");
  EXPECT_EQ(after.Entries[test::EntryNamed(after, "2 Down")].Clue, "1 Down + 3 Across");
  EXPECT_EQ(after.Entries[test::EntryNamed(after, "1 Across")].Clue, "1 Down reversed; odd");
}

}  // namespace
}  // namespace gw
