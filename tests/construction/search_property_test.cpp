// The optimised search against the plain scan, on many seeded random puzzles.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "base/puzzle/puzzle.h"
#include "screens/construction/construction.h"
#include "support/fit_orders.h"
#include "support/plain_fit.h"
#include "support/puzzle_grid.h"
#include "support/screen_test.h"

namespace gw {
namespace {

// What a search leaves behind: the whole grid and every placement, and whether nothing fitted
// across.
struct Outcome {
  // Taking the type from Puzzle makes the comparison cover every square, including those beyond
  // GridWidth and GridHeight.
  decltype(Puzzle::Grid) grid;
  std::vector<std::string> placements;
  bool failed;
  bool operator==(const Outcome&) const = default;
};

Outcome Take(const Puzzle& puzzle, bool failed = false) {
  Outcome o{puzzle.Grid, {}, failed};
  // The slots past EntryCount are taken as well, so a search that leaves a placement in an unused
  // slot differs from the plain scan.
  for (int e = 1; e <= MaxEntries; ++e) o.placements.push_back(test::Placement(puzzle, e));
  return o;
}

// The text for a failed assertion. The seed rebuilds the puzzle through RandomPuzzle, given the
// same narrow flag.
std::string Describe(const Puzzle& puzzle, std::uint32_t seed) {
  std::string s = "seed " + std::to_string(seed) + ", " + std::to_string(puzzle.GridWidth) + " by " +
                  std::to_string(puzzle.GridHeight) + ":";
  for (int e = 1; e <= puzzle.EntryCount; ++e) s += " " + puzzle.Entries[e].Text.str();
  return s;
}

// A random puzzle: size, count, lengths and alphabet all drawn from the seed. Small
// alphabets make squares match often; a few texts hold blanks, as a loaded file may.
// Narrow puzzles have grids 3 to 6 squares across, so that long entries go down only.
void RandomPuzzle(Puzzle& puzzle, std::uint32_t seed, bool narrow = false) {
  // The draws below share one generator, so their order is part of what a seed means: adding or
  // moving a draw changes the puzzle of every seed, and with it the counts the tests expect.
  std::mt19937 random(seed);
  auto draw = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  const std::string alphabets[] = {"12", "123", "0123456789", "1 2"};
  // One draw in twenty takes the alphabet with the blank; otherwise a second draw picks one of the
  // first three.
  const std::string& alphabet = alphabets[draw(0, 19) == 0 ? 3 : draw(0, 2)];
  std::vector<std::string> texts(static_cast<std::size_t>(draw(2, 40)));
  // One upper limit for the whole puzzle. It is at least 2, so the range drawn for each text is
  // never empty; a limit of 2 makes all texts two characters long.
  const int longest = draw(2, 24);
  for (std::string& t : texts) {
    t.resize(static_cast<std::size_t>(draw(2, longest)));
    for (char& ch : t) ch = alphabet[static_cast<std::size_t>(draw(0, static_cast<int>(alphabet.size()) - 1))];
  }
  puzzle.GridWidth = narrow ? draw(3, 6) : draw(3, MaxGridWidth);
  puzzle.GridHeight = draw(3, MaxGridHeight);
  test::SetEntries(puzzle, texts);
  if (draw(0, 3) != 0) SortEntries(puzzle);  // Create's order mostly; Auto Fit and Refit take any order
}

// Every placed entry inside the grid, and the grid holding exactly their characters.
::testing::AssertionResult GridMatchesPlacements(const Puzzle& puzzle) {
  decltype(Puzzle::Grid) expected{};
  for (auto& column : expected) column.fill(' ');
  for (int e = 1; e <= puzzle.EntryCount; ++e) {
    const Entry& entry = puzzle.Entries[e];
    if (entry.Dir == 'N') continue;
    const int length = static_cast<int>(entry.Text.size());
    // An entry's last square is its first plus its length less one: 3 characters across from
    // column 5 end in column 7.
    const int lastX = entry.Dir == 'A' ? entry.Col + length - 1 : entry.Col;
    const int lastY = entry.Dir == 'D' ? entry.Row + length - 1 : entry.Row;
    // This must come before the squares are written, as expected is indexed with these positions.
    // Columns and rows count from 1.
    if (entry.Col < 1 || entry.Row < 1 || lastX > puzzle.GridWidth || lastY > puzzle.GridHeight)
      return ::testing::AssertionFailure() << "entry " << e << " leaves the grid";
    for (int k = 0; k < length; ++k) {
      char& square = entry.Dir == 'A' ? expected[entry.Col + k][entry.Row] : expected[entry.Col][entry.Row + k];
      // A blank in a text agrees with any character. Where the middle of "1 2" crosses a 7 there
      // is no conflict, and the 7 stays in the square.
      if (square != ' ' && entry.Text[k] != ' ' && square != entry.Text[k])
        return ::testing::AssertionFailure() << "entries disagree on a square of entry " << e;
      if (entry.Text[k] != ' ') square = entry.Text[k];
    }
  }
  // The whole arrays are compared, so a character left over from a withdrawn placement fails here,
  // as does one that was never written.
  if (expected != puzzle.Grid) return ::testing::AssertionFailure() << "the grid holds more than its entries";
  return ::testing::AssertionSuccess();
}

class SearchPropertyTest : public test::ScreenTest {};

TEST_F(SearchPropertyTest, GivesThePlainScansGridForEveryPuzzle) {
  constexpr std::uint32_t puzzles = 150;
  int complete = 0, partial = 0, failed = 0;
  for (std::uint32_t seed = 1; seed <= puzzles; ++seed) {
    RandomPuzzle(puzzle, seed);
    const bool plainFailed = !plain::Construct(puzzle);
    // The outcome is copied out before ConstructPuzzle runs on the same puzzle. Nothing is cleared
    // in between, so ConstructPuzzle has to reach this result from a grid the plain scan has
    // filled.
    const Outcome expected = Take(puzzle, plainFailed);
    Keys(Return);  // for the message of a failed search
    const bool nothingFits = ConstructPuzzle(session) == FitResult::NothingFits;
    ASSERT_TRUE(Take(puzzle, nothingFits) == expected) << Describe(puzzle, seed);
    if (!nothingFits) {
      ASSERT_TRUE(GridMatchesPlacements(puzzle)) << Describe(puzzle, seed);
    }
    if (nothingFits)
      ++failed;
    else if (PlacedCount(puzzle) == puzzle.EntryCount)
      ++complete;
    else
      ++partial;
  }
  // The seeds must reach all three endings, or the comparison proves little.
  EXPECT_GT(complete, 10);
  EXPECT_GT(partial, 50);
  EXPECT_GT(failed, 0);
}

TEST_F(SearchPropertyTest, GivesThePlainScansGridOnNarrowGrids) {
  int partial = 0;
  for (std::uint32_t seed = 501; seed <= 600; ++seed) {
    RandomPuzzle(puzzle, seed, true);
    const bool plainFailed = !plain::Construct(puzzle);
    const Outcome expected = Take(puzzle, plainFailed);
    Keys(Return);
    const bool nothingFits = ConstructPuzzle(session) == FitResult::NothingFits;
    ASSERT_TRUE(Take(puzzle, nothingFits) == expected) << Describe(puzzle, seed);
    if (!nothingFits) {
      ASSERT_TRUE(GridMatchesPlacements(puzzle)) << Describe(puzzle, seed);
      // Adds 1 for a puzzle with an entry left out, and 0 for a complete one.
      partial += PlacedCount(puzzle) < puzzle.EntryCount;
    }
  }
  EXPECT_GT(partial, 20);
}

// A trial is one starting entry with one row from 1 to 3. Each is compared on its own, not only
// through the grid ConstructPuzzle ends with.
TEST_F(SearchPropertyTest, GivesThePlainScansFitForEveryTrial) {
  for (std::uint32_t seed = 1001; seed <= 1050; ++seed) {
    RandomPuzzle(puzzle, seed);
    for (int row = 1; row <= 3; ++row) {
      for (int start = 1; start <= puzzle.EntryCount; ++start) {
        ClearFit(puzzle);
        const bool plainFailed = !plain::FitWords(puzzle, start, row);
        const Outcome expected = Take(puzzle, plainFailed);
        // Cleared again, so that the second search does not start from the placements of the
        // first.
        ClearFit(puzzle);
        Keys(Return);
        const bool nothingFits = FITwords(session, start, row) == FitResult::NothingFits;
        ASSERT_TRUE(Take(puzzle, nothingFits) == expected)
            << Describe(puzzle, seed) << ", trial " << start << ", row " << row;
      }
    }
  }
}

TEST_F(SearchPropertyTest, EachOrderGivesThePlainScansPlacementOnAPartlyFilledGrid) {
  for (std::uint32_t seed = 2001; seed <= 2200; ++seed) {
    RandomPuzzle(puzzle, seed);
    ClearFit(puzzle);
    // When nothing fits there is no partly filled grid to work on, and the seed is passed over.
    if (!plain::FitWords(puzzle, 1, 2)) continue;
    const auto grid = puzzle.Grid;
    const std::vector<Entry> entries(puzzle.Entries.begin(), puzzle.Entries.end());
    for (int e = 1; e <= puzzle.EntryCount; ++e) {
      for (const bool acrossFirst : {true, false}) {
        puzzle.Grid = grid;
        std::copy(entries.begin(), entries.end(), puzzle.Entries.begin());
        // Entry e counts as unplaced even if FitWords placed it, while its characters stay in the
        // grid. It may therefore be tried over its own squares as well as beside other entries.
        puzzle.Entries[e].Dir = 'N';
        const bool plainAdded = acrossFirst ? plain::FitAcrossFirst(puzzle, e) : plain::FitDownFirst(puzzle, e);
        const Outcome expected = Take(puzzle);
        // Grid and entries go back together, since each describes the other; both searches then
        // start from the same state.
        puzzle.Grid = grid;
        std::copy(entries.begin(), entries.end(), puzzle.Entries.begin());
        puzzle.Entries[e].Dir = 'N';
        const bool added = acrossFirst ? FitAcrossFirst(puzzle, e) : FitDownFirst(puzzle, e);
        // Compared by itself, because Take is called here without a failed flag and would not show
        // a difference in the result.
        ASSERT_EQ(added, plainAdded) << Describe(puzzle, seed) << ", entry " << e;
        ASSERT_TRUE(Take(puzzle) == expected) << Describe(puzzle, seed) << ", entry " << e;
      }
    }
  }
}

}  // namespace
}  // namespace gw
