// Why an entry was left out of the grid.
#include "engines/construction/left_out.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/puzzle_grid.h"

namespace gw {
namespace {

struct LeftOutCase {
  const char* name;
  int width, height;
  std::vector<std::string> placed;  // laid across from column 1 of rows 1, 3, ...
  std::string entry;
  LeftOutReason reason;
};

TEST(LeftOutTest, EachReasonWhereItIsPlain) {
  // clang-format off
  const LeftOutCase cases[] = {
      {"longer than both sides", 6, 4, {"123"}, "1234567", LeftOutReason::LongerThanGrid},
      {"longer than the width only fits down", 4, 6, {"1234"}, "12345", LeftOutReason::NoCrossingPlace},
      {"as long as the longest side", 6, 4, {"123"}, "123456", LeftOutReason::NoCrossingPlace},
      // the fit of all may lay it down even where Create's construction lays nothing across
      {"nothing placed, longer than the width only", 4, 6, {}, "12345", LeftOutReason::NoCrossingPlace},
      {"nothing placed, longer than both sides", 4, 6, {}, "1234567", LeftOutReason::LongerThanGrid},
      {"nothing placed, no digit counts", 6, 4, {}, "89", LeftOutReason::NoCrossingPlace},
      {"no digit in common", 6, 4, {"123", "456"}, "7890", LeftOutReason::NoSharedDigit},
      {"a digit of the second placed", 6, 4, {"123", "456"}, "7860", LeftOutReason::NoCrossingPlace},
  };
  // clang-format on
  for (const LeftOutCase& c : cases) {
    Puzzle puzzle;
    test::SetGrid(puzzle, c.width, c.height);
    std::vector<std::string> texts = c.placed;
    texts.push_back(c.entry);
    test::SetEntries(puzzle, texts);
    for (std::size_t i = 0; i < c.placed.size(); ++i) {
      Entry& e = puzzle.Entries[static_cast<int>(i) + 1];
      e.Dir = 'A';
      e.Col = 1;
      e.Row = 1 + 2 * static_cast<int>(i);
    }
    EXPECT_EQ(WhyLeftOut(puzzle, puzzle.EntryCount), c.reason) << c.name;
  }
}
}  // namespace
}  // namespace gw
