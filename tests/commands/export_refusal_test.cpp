// The Print command's tests, as the reasons an export is refused.
#include <gtest/gtest.h>

#include "engines/pages/page_model.h"

namespace gw {
namespace {

Puzzle With(std::initializer_list<Entry> entries) {
  Puzzle puzzle;
  puzzle.GridWidth = 5;
  puzzle.GridHeight = 3;
  for (const Entry& entry : entries) puzzle.Entries[++puzzle.EntryCount] = entry;
  return puzzle;
}

TEST(ExportRefusalTest, EachTestOfPrintGivesItsMessage) {
  const Entry across{"123", 1, 1, 'A', 0, "Count up"};
  const Entry down{"345", 3, 1, 'D', 0, "Three more"};
  const Entry unplaced{"99", 0, 0, 'N', 0, ""};
  // clang-format off
  const std::pair<Puzzle, std::string> cases[] = {
      {With({}), "No numbers have been entered yet!"},
      {With({across}), "Only one number has been entered so far!"},
      {With({across, down}), ""},
      // an entry that is not placed needs no clue and is simply left out
      {With({unplaced, across, down}), ""},
      {With({across, {"345", 3, 1, 'D', 0, ""}}), "345 does not have a clue."},
      // the first in table order, not in print order
      {With({{"345", 3, 1, 'D', 0, ""}, {"123", 1, 1, 'A', 0, ""}}), "345 does not have a clue."},
      // no cut to the room of a message box
      {With({across, {"123456789012345678901234", 1, 2, 'A', 0, ""}}),
       "123456789012345678901234 does not have a clue."},
      {With({unplaced, {"77", 0, 0, 'N', 0, "Sevens"}}), "No numbers have been placed in the grid!"},
  };
  // clang-format on
  for (const auto& [puzzle, message] : cases)
    EXPECT_EQ(RefusalText(puzzle, CheckPrintable(puzzle)), message) << message;
}

TEST(ExportRefusalTest, TheFullMessageNamesEveryPlacedEntryWithoutAClue) {
  const Entry across{"123", 1, 1, 'A', 0, ""};
  const Entry down{"345", 3, 1, 'D', 0, ""};
  const Entry unplaced{"99", 0, 0, 'N', 0, ""};
  const Entry third{"56", 3, 2, 'A', 0, ""};
  // clang-format off
  const std::pair<Puzzle, std::string> cases[] = {
      {With({across, {"345", 3, 1, 'D', 0, "Three more"}}), "123 does not have a clue."},
      {With({across, down}), "123 and 345 do not have a clue."},
      {With({down, unplaced, across, third}), "345, 123 and 56 do not have a clue."},
      {With({}), "No numbers have been entered yet!"},
  };
  // clang-format on
  for (const auto& [puzzle, message] : cases)
    EXPECT_EQ(FullRefusalText(puzzle, CheckPrintable(puzzle)), message) << message;
}

}  // namespace
}  // namespace gw
