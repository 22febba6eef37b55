// The construction screens whole: the progress box, the puzzle display with every entry
// placed, with some left out and with none, and the messages of a construction that fails.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/console/boxes.h"
#include "screens/construction/construction.h"
#include "screens/construction/display.h"
#include "support/golden_test.h"
#include "support/puzzle_grid.h"

namespace gw {
namespace {

const test::GoldenFile ProgressBox{"construction", "progress_box", test::ColourLegend};
const test::GoldenFile AllPlaced{"construction", "all_placed", test::ColourLegend};
const test::GoldenFile SomeUnplaced{"construction", "some_unplaced", test::MonoLegend};
const test::GoldenFile NonePlaced{"construction", "none_placed", test::ColourLegend};
const test::GoldenFile NoWordsFit{"construction", "no_words_fit", test::ColourLegend};
const test::GoldenFile FullGridManyLeftOut{"construction", "full_grid_many_left_out", test::ColourLegend};
const test::GoldenFile FitWordsError{"construction", "fit_words_error", test::ColourLegend};
const test::GoldenFile EachReasonAfterTheFitOfAll{"construction", "each_reason_after_fit_all", test::ColourLegend};

class ConstructionGoldenTest : public test::GoldenTest<> {
 protected:
  // The puzzle of eight by eight whose fifth trial places every entry.
  void EveryEntryAtTheFifthTrial() {
    test::SetGrid(puzzle, 8, 8);
    test::SetEntries(puzzle, {"1235", "3534", "1884", "87", "21"});
    puzzle.Title = "Sums of the week";
  }
  // The five by six puzzle whose best trial leaves 31 out.
  void BestTrialLeavesOneOut() {
    test::SetGrid(puzzle, 5, 6);
    test::SetEntries(puzzle, {"60504", "69549", "85", "31"});
    puzzle.Title = "Tie";
  }
};

TEST_F(ConstructionGoldenTest, ProgressBoxAfterTheSearch) {
  EveryEntryAtTheFifthTrial();
  ConstructPuzzle(session);
  EXPECT_TRUE(test::ScreenIs(ProgressBox));
}

TEST_F(ConstructionGoldenTest, DisplayWithEveryEntryPlaced) {
  EveryEntryAtTheFifthTrial();
  ConstructPuzzle(session);
  EXPECT_TRUE(WaitsOn([this] { ShowPuzzle(session); }, {}, AllPlaced));
}

TEST_F(ConstructionGoldenTest, DisplayWithAnEntryLeftOutInMonochrome) {
  session = test::StartSession(true);
  BestTrialLeavesOneOut();
  ConstructPuzzle(session);
  EXPECT_TRUE(WaitsOn([this] { ShowPuzzle(session); }, {}, SomeUnplaced));
}

TEST_F(ConstructionGoldenTest, DisplayWithNothingPlaced) {
  test::SetGrid(puzzle, 5, 3);
  test::SetEntries(puzzle, {"123456", "7777777"});
  puzzle.Title = "Too wide";
  EXPECT_TRUE(WaitsOn([this] { ShowPuzzle(session); }, {}, NonePlaced));
}

// The largest grid, a two-digit count, and more entries left out than the side panel has rows.
TEST_F(ConstructionGoldenTest, DisplayOfAFullGridWithAScrolledPanel) {
  std::vector<std::string> rows, texts;
  for (int y = 0; y < 14; ++y) rows.push_back(std::string(24, static_cast<char>('0' + y % 10)));
  test::SetGrid(puzzle, 24, 14, rows);
  for (int i = 1; i <= 40; ++i) texts.push_back(std::to_string(1000 + i));
  test::SetEntries(puzzle, texts);
  for (int i = 1; i <= 12; ++i) puzzle.Entries[i].Dir = i % 2 == 0 ? 'D' : 'A';
  puzzle.Title = std::string(38, 'T');
  EXPECT_TRUE(WaitsOn([this] { ShowPuzzle(session); }, {}, FullGridManyLeftOut));
}

// Every reason an entry is left out, after the fit of all has had its turn: no F9 offered.
TEST_F(ConstructionGoldenTest, DisplayOfEachReasonAfterTheFitOfAll) {
  test::SetGrid(puzzle, 6, 3, {"      ", "123456", "      "});
  test::SetEntries(puzzle, {"123456", "7777777", "89", "1234"});
  puzzle.Entries[1].Dir = 'A';
  puzzle.Entries[1].Col = 1;
  puzzle.Entries[1].Row = 2;
  puzzle.Title = "Reasons";
  EXPECT_TRUE(WaitsOn([this] { ShowPuzzle(session, true); }, {}, EachReasonAfterTheFitOfAll));
}

TEST_F(ConstructionGoldenTest, NoEntryFitsAcross) {
  test::SetGrid(puzzle, 5, 3);
  test::SetEntries(puzzle, {"123456", "7777777"});
  EXPECT_TRUE(WaitsOn([this] { ConstructPuzzle(session); }, {}, NoWordsFit));
}

TEST_F(ConstructionGoldenTest, ConstructionWithoutEntries) {
  test::SetGrid(puzzle, 5, 3);
  test::SetEntries(puzzle, {});
  EXPECT_TRUE(WaitsOn([this] { ConstructPuzzle(session); }, {}, FitWordsError));
}

}  // namespace
}  // namespace gw
