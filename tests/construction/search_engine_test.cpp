// The construction search on a puzzle value of the test's own, with no terminal at all:
// what it reports, the trials it announces, and the grid it leaves.
#include "engines/construction/search.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/case_names.h"
#include "support/headless_test.h"
#include "support/puzzle_grid.h"

namespace gw {
namespace {

using Rows = std::vector<std::string>;
using Trials = std::vector<std::pair<int, int>>;  // start entry, start row

// Entries are numbered from 1, so texts[0] becomes entry 1 and EntryCount is the highest number in
// use.
Puzzle MakePuzzle(int width, int height, const Rows& texts) {
  Puzzle puzzle;
  puzzle.GridWidth = width;
  puzzle.GridHeight = height;
  puzzle.EntryCount = static_cast<int>(texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) puzzle.Entries[i + 1].Text = texts[i];
  ClearFit(puzzle);
  // The parts of the document the search does not lay out; an engine leaves them alone.
  puzzle.Title = "Kept";
  puzzle.ScreenMode = MonochromeScreen;
  return puzzle;
}

// Draws the active area with dots for blanks, so that expected grids can be written as strings.
// Grid counts columns and rows from 1 but the result counts from 0: row 3 of the puzzle is element
// 2.
Rows GridRows(const Puzzle& puzzle) {
  Rows rows;
  for (int y = 1; y <= puzzle.GridHeight; ++y) {
    std::string row;
    for (int x = 1; x <= puzzle.GridWidth; ++x) row += puzzle.Grid[x][y] == ' ' ? '.' : puzzle.Grid[x][y];
    rows.push_back(row);
  }
  return rows;
}

// The trials of a search that ends while still on start row 3: a count of 2 gives (1, 3), (2, 3).
Trials RowThree(int count) {
  Trials trials;
  for (int s = 1; s <= count; ++s) trials.emplace_back(s, 3);
  return trials;
}

// The first fields build the puzzle; result, trials and grid are what the search must return,
// announce in this order, and leave behind.
struct SearchCase {
  const char* name;
  int width, height;
  Rows texts;
  FitResult result;
  Trials trials;
  Rows grid;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SearchCase. A failure then shows the case's name instead of a dump of its bytes.
void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.name; }

class SearchEngineTest : public test::HeadlessTest, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(SearchEngineTest, ReportsItsEndingAnnouncesEachTrialAndLeavesItsGrid) {
  const SearchCase& c = GetParam();
  Puzzle puzzle = MakePuzzle(c.width, c.height, c.texts);
  Trials trials;
  // The callback gathers each announced trial, so a missing, extra or reordered one fails the
  // comparison below.
  const FitResult result = ConstructPuzzle(puzzle, [&](int start, int row) { trials.emplace_back(start, row); });
  EXPECT_EQ(result, c.result);
  EXPECT_EQ(trials, c.trials);
  EXPECT_EQ(GridRows(puzzle), c.grid);
  EXPECT_EQ(puzzle.Title, "Kept");
  EXPECT_EQ(puzzle.ScreenMode, MonochromeScreen);
}

// Every start entry of a puzzle of four is tried on row 3 before the row moves up: (1, 3) to (4,
// 3), then (1, 2) and so on, ending with (4, 1).
Trials TwelveTrials() {
  Trials trials;
  for (int row = 3; row >= 1; --row)
    for (int s = 1; s <= 4; ++s) trials.emplace_back(s, row);
  return trials;
}

// A trial that places everything stops the search, hence five trials in the first case. In the
// second no trial places all four, so all twelve run, and the grid left lacks 31. A start entry
// wider than the grid ends the search at once: 999999 on a width of five stops it at trial two
// with a blank grid, although 12 would fit. With no entries, nothing is announced.
INSTANTIATE_TEST_SUITE_P(
    Cases, SearchEngineTest,
    ::testing::Values(
        SearchCase{"EveryEntryAtTheFifthTrial",
                   8,
                   8,
                   {"1235", "3534", "1884", "87", "21"},
                   FitResult::Fitted,
                   RowThree(5),
                   {"........", "....1...", "21..87..", ".2..8...", ".3534...", ".5......", "........", "........"}},
        SearchCase{"TheFirstBestTrialRebuilt",
                   5,
                   6,
                   {"60504", "69549", "85", "31"},
                   FitResult::Fitted,
                   TwelveTrials(),
                   {"..8..", "60504", "9....", "5....", "4....", "9...."}},
        SearchCase{"EveryEntryTooLong",
                   4,
                   3,
                   {"12345", "678901"},
                   FitResult::NothingFits,
                   RowThree(1),
                   {"....", "....", "...."}},
        SearchCase{"ALaterStartEntryTooLong",
                   5,
                   3,
                   {"12", "999999"},
                   FitResult::NothingFits,
                   RowThree(2),
                   {".....", ".....", "....."}},
        SearchCase{"NoEntries", 5, 3, {}, FitResult::StartBeyondEntries, {}, {".....", ".....", "....."}}),
    test::ByName);

class FitEngineTest : public test::HeadlessTest {};

TEST_F(FitEngineTest, OneFitReportsEachEndingOnItsOwnPuzzle) {
  Puzzle puzzle = MakePuzzle(8, 8, {"1235", "3534", "1884", "87", "21"});
  // Start entry 5 on row 3 is the last trial of the first search case, run here directly, so row 3
  // must come out the same.
  EXPECT_EQ(FITwords(puzzle, 5, 3), FitResult::Fitted);
  EXPECT_EQ(PlacedCount(puzzle), 5);
  EXPECT_EQ(GridRows(puzzle)[2], "21..87..");

  Puzzle beyond = MakePuzzle(8, 8, {"12", "34"});
  // Start entry 3 of a puzzle with two entries must be refused before anything is placed.
  EXPECT_EQ(FITwords(beyond, 3, 1), FitResult::StartBeyondEntries);
  EXPECT_EQ(PlacedCount(beyond), 0);

  Puzzle tooLong = MakePuzzle(3, 3, {"12", "9999"});
  // The start entry, 9999, is wider than the three columns. 12 would fit, but it is not tried in
  // its place, and the grid stays blank.
  EXPECT_EQ(FITwords(tooLong, 2, 1), FitResult::NothingFits);
  EXPECT_EQ(GridRows(tooLong), Rows(3, "..."));
  EXPECT_EQ(tooLong.Title, "Kept");
}

TEST_F(FitEngineTest, TwoPuzzlesSearchedInTurnDoNotDisturbEachOther) {
  Puzzle first = MakePuzzle(5, 6, {"60504", "69549", "85", "31"});
  Puzzle second = MakePuzzle(8, 8, {"1235", "3534", "1884", "87", "21"});
  ConstructPuzzle(first);
  // A copy by value, taken before the second search, shows whether that search reaches into the
  // first puzzle through shared state. The count of five for the second checks the other
  // direction.
  const Puzzle firstDone = first;
  ConstructPuzzle(second);
  EXPECT_EQ(first, firstDone);
  EXPECT_EQ(PlacedCount(second), 5);
  EXPECT_EQ(GridRows(first)[1], "60504");
}

TEST_F(FitEngineTest, SortEntriesOrdersItsOwnPuzzle) {
  Puzzle puzzle = MakePuzzle(8, 8, {"12", "34567", "890"});
  // The clue is set on 34567 while it is entry 2. Sorting puts the longest text first, so the clue
  // must move to entry 1 together with its text, and 12, the shortest, must end as entry 3.
  puzzle.Entries[2].Clue = "five";
  SortEntries(puzzle);
  EXPECT_EQ(puzzle.Entries[1].Text, "34567");
  EXPECT_EQ(puzzle.Entries[1].Clue, "five");
  EXPECT_EQ(puzzle.Entries[3].Text, "12");
}

}  // namespace
}  // namespace gw
