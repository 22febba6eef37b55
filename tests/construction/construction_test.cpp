/*
 * Checks the sort, the search for the best layout with its progress box, and the two functions
 * that add one entry to a grid. A trial is one call of FITwords with a start entry and a start
 * row. ConstructPuzzle(session) tries the start entries in turn on row 3, then on row 2 and row 1,
 * and writes a dot before each trial. It stops early when a trial places every entry or finds no
 * start entry; otherwise it builds the first of the best trials again. Placements read as
 * direction, column and row.
 */
#include "screens/construction/construction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/puzzle/puzzle.h"
#include "base/toolkit/utilities.h"
#include "screens/console/boxes.h"
#include "support/fit_orders.h"
#include "support/puzzle_grid.h"
#include "support/screen_test.h"

namespace gw {
namespace {

using test::GridRows;
using test::Placement;
using test::SetEntries;
using test::SetGrid;
using Rows = std::vector<std::string>;

class ConstructionTest : public test::ScreenTest {
 protected:
  // The count of every trial, start row 3 first, each fitted on its own.
  std::vector<int> TrialCounts() {
    std::vector<int> counts;
    // The order is the construction's own, so a count's position in the list is also the number of
    // its dot: with five entries, start 5 on row 3 is trial 5 and start 1 on row 2 is trial 6.
    for (int row = 3; row >= 1; --row) {
      for (int start = 1; start <= puzzle.EntryCount; ++start) {
        // Each trial begins with an empty grid, so that its count holds its own placements alone.
        ClearFit(puzzle);
        FITwords(session, start, row);
        counts.push_back(PlacedCount(puzzle));
      }
    }
    return counts;
  }
  // Progress dots in the box, row by row.
  static std::string Dots() {
    std::string dots;
    // The inside of the box is 40 columns by 4 rows, room for 160 dots.
    for (int y = 8; y <= 11; ++y)
      for (int x = 20; x <= 59; ++x)
        if (Ch(x, y) == '.') dots.push_back('.');
    return dots;
  }
};

TEST_F(ConstructionTest, SortsLongestFirstKeepingEqualLengthsInOrder) {
  SetEntries(puzzle, {"12", "34567", "890", "11", "22222", "3"});
  for (int i = 1; i <= 6; ++i) puzzle.Entries[i].Clue = "clue of " + puzzle.Entries[i].Text.str();
  // Entry 2 is 34567 here and moves to place 1, yet Dir and Col are still found at place 2 after
  // the sort: only the text and the clue change places.
  puzzle.Entries[2].Dir = 'A';
  puzzle.Entries[2].Col = 4;
  SortEntries(puzzle);
  const Rows sorted = {"34567", "22222", "890", "12", "11", "3"};
  for (int i = 1; i <= 6; ++i) {
    EXPECT_EQ(puzzle.Entries[i].Text, sorted[static_cast<std::size_t>(i - 1)]);
    EXPECT_EQ(puzzle.Entries[i].Clue, "clue of " + sorted[static_cast<std::size_t>(i - 1)]);
  }
  EXPECT_EQ(puzzle.Entries[2].Dir, 'A') << "placements stay with their records";
  EXPECT_EQ(puzzle.Entries[2].Col, 4);
  puzzle.Entries[7].Text = "123456789";  // beyond EntryCount: left alone
  SortEntries(puzzle);
  EXPECT_EQ(puzzle.Entries[1].Text, "34567");
  SetEntries(puzzle, {"1"});
  SortEntries(puzzle);
  EXPECT_EQ(puzzle.Entries[1].Text, "1");
}

TEST_F(ConstructionTest, PlacesEveryEntryAtTheFifthTrial) {
  SetGrid(puzzle, 8, 8);
  SetEntries(puzzle, {"1235", "3534", "1884", "87", "21"});
  const std::vector<int> counts = TrialCounts();
  // The fifth trial starts with entry 5 on row 3 and is the first to place all five entries. The
  // search ends there, after 5 of 15 possible dots.
  EXPECT_EQ(std::vector<int>(counts.begin(), counts.begin() + 5), (std::vector<int>{3, 3, 3, 2, 5}));
  EXPECT_NE(ConstructPuzzle(session), FitResult::NothingFits);
  EXPECT_EQ(Dots(), ".....") << Dump();
  // Entry 5, 21, is laid across row 3, and the cycle goes on with entry 1. 1235 goes down from the
  // 1 of 21, 3534 crosses its 3 on row 5, 1884 comes down to the 4 of 3534, and 87 crosses an 8 of
  // 1884 on row 3.
  EXPECT_EQ(GridRows(puzzle),
            (Rows{"........", "....1...", "21..87..", ".2..8...", ".3534...", ".5......", "........", "........"}));
  EXPECT_EQ(Placement(puzzle, 5), "A 1 3");
  EXPECT_EQ(Placement(puzzle, 1), "D 2 3");
  EXPECT_EQ(Placement(puzzle, 2), "A 2 5");
  EXPECT_EQ(Placement(puzzle, 3), "D 5 2");
  EXPECT_EQ(Placement(puzzle, 4), "A 5 3");
}

TEST_F(ConstructionTest, RebuildsTheFirstOfTheBestTrials) {
  SetGrid(puzzle, 5, 6);
  SetEntries(puzzle, {"60504", "69549", "85", "31"});
  // No trial places all four, so all twelve run. Trials 5 and 6, starts 1 and 2 on row 2, share
  // the best count of 3. The earlier one wins, which shows in 60504, not 69549, lying across row
  // 2.
  EXPECT_EQ(TrialCounts(), (std::vector<int>{2, 2, 2, 1, 3, 3, 1, 1, 2, 2, 1, 1}));
  puzzle.Entries[1].ClueNo = 3;
  ConstructPuzzle(session);
  EXPECT_EQ(Dots(), "............");
  EXPECT_EQ(GridRows(puzzle), (Rows{"..8..", "60504", "9....", "5....", "4....", "9...."}));
  EXPECT_EQ(Placement(puzzle, 1), "A 1 2");
  EXPECT_EQ(Placement(puzzle, 2), "D 1 2");
  EXPECT_EQ(Placement(puzzle, 3), "D 3 1");
  EXPECT_EQ(Placement(puzzle, 4), "N");
  EXPECT_EQ(puzzle.Entries[4].Col, 0);
  EXPECT_EQ(puzzle.Entries[1].ClueNo, 0) << "every fit clears the clue numbers";
}

TEST_F(ConstructionTest, SingleEntryLiesAcrossRowThreeAfterOneDot) {
  SetGrid(puzzle, 10, 5);
  SetEntries(puzzle, {"4711"});
  ConstructPuzzle(session);
  // One entry is a complete layout at the first trial, so rows 2 and 1 are not tried.
  EXPECT_EQ(Dots(), ".");
  EXPECT_EQ(Placement(puzzle, 1), "A 1 3");
  EXPECT_EQ(GridRows(puzzle)[2], "4711......");
}

TEST_F(ConstructionTest, EntryAsWideAsTheGridStartsOnTheBottomRowButIsNeverAddedAcross) {
  // Three rows high, so start row 3 is the last; 54321 is too long to go down.
  SetGrid(puzzle, 5, 3);
  // The start entry may fill the whole width, but an entry added across may not end in the last
  // column. Each trial therefore places one entry of the two, all six trials run, and the first,
  // 12345 on row 3, is kept.
  SetEntries(puzzle, {"12345", "54321"});
  EXPECT_NE(ConstructPuzzle(session), FitResult::NothingFits);
  EXPECT_EQ(Dots(), "......");
  EXPECT_EQ(GridRows(puzzle), (Rows{".....", ".....", "12345"}));
  EXPECT_EQ(Placement(puzzle, 1), "A 1 3");
  EXPECT_EQ(Placement(puzzle, 2), "N");
}

TEST_F(ConstructionTest, WithoutEntriesReportsTheErrorInTheBoxAndWaitsForEnter) {
  SetGrid(puzzle, 10, 5);
  SetEntries(puzzle, {});
  // The three letters are there to be passed over: the wait ends only at the Return that Line puts
  // after them.
  Keys(Line("xyz"));
  const FitResult result = ConstructPuzzle(session);
  EXPECT_EQ(KeysLeft(), 0U);
  EXPECT_EQ(Text(20, 8, 20), "error!! in FITwords ") << Dump();
  EXPECT_EQ(Dots(), "");
  EXPECT_NE(result, FitResult::NothingFits);
  EXPECT_EQ(session.menu.choice, CreateItem);
}

TEST_F(ConstructionTest, EveryEntryTooLongFailsAtTheFirstTrial) {
  SetGrid(puzzle, 4, 6);
  // 12345 would have room to go down in six rows, but a start entry has to lie across, and the
  // grid is four columns wide.
  SetEntries(puzzle, {"12345", "678901"});
  Keys(Return);
  EXPECT_EQ(ConstructPuzzle(session), FitResult::NothingFits);  // LayOut then leads the menu to Edit entries
  EXPECT_EQ(KeysLeft(), 0U);
  EXPECT_EQ(Dots(), ".");
  EXPECT_NE(Dump().find(" No words fit across the square! "), std::string::npos) << Dump();
  EXPECT_EQ(GridRows(puzzle), Rows(6, "...."));
  EXPECT_EQ(Placement(puzzle, 1), "N");
}

TEST_F(ConstructionTest, UnsortedLongSecondEntryAbandonsTheSearch) {
  SetGrid(puzzle, 5, 5);
  // The first trial lays 12, but the second starts at 999999, finds no entry after it that fits
  // across, and ends the whole search with an empty grid. In a list sorted longest first the last
  // entry is the shortest, so this happens only when no entry fits across.
  SetEntries(puzzle, {"12", "999999"});
  Keys(Return);
  EXPECT_EQ(ConstructPuzzle(session), FitResult::NothingFits);  // LayOut then leads the menu to Edit entries
  EXPECT_EQ(Dots(), "..");
  EXPECT_EQ(GridRows(puzzle), Rows(5, "....."));
  EXPECT_EQ(Placement(puzzle, 1), "N");
}

TEST_F(ConstructionTest, CycleStartsAfterTheEntryLaid) {
  // Both long entries are skipped as start entries, so 23 is laid and 2322232 comes next.
  SetGrid(puzzle, 5, 14);
  // The start entry found is the third, so the cycle wraps to entry 1. Had it gone on from the
  // start asked for, entry 1, then 2333333 would have come first; it too begins with 2 and has
  // seven digits, so it could have taken the same squares.
  SetEntries(puzzle, {"2322232", "2333333", "23"});
  FITwords(session, 1, 3);
  EXPECT_EQ(Placement(puzzle, 3), "A 1 3");
  EXPECT_EQ(Placement(puzzle, 1), "D 1 3");
  EXPECT_EQ(Placement(puzzle, 2), "N");
}

TEST_F(ConstructionTest, FortyEntriesWriteOneHundredAndTwentyDotsOnThreeRows) {
  SetGrid(puzzle, 3, 3);
  // Forty entries on three start rows make 120 trials, and a row of the box holds 40 dots. The
  // grid is far too small for all the entries, so no trial ends the search early.
  SetEntries(puzzle, Rows(40, "12"));
  ConstructPuzzle(session);
  EXPECT_EQ(Text(20, 8, 40), std::string(40, '.'));
  EXPECT_EQ(Text(20, 9, 40), std::string(40, '.'));
  EXPECT_EQ(Text(20, 10, 40), std::string(40, '.'));
  EXPECT_EQ(Text(20, 11, 40), std::string(40, ' '));
}

TEST_F(ConstructionTest, DrawsTheProgressBoxAndShowsEachDotBeforeItsTrial) {
  SetGrid(puzzle, 5, 6);
  SetEntries(puzzle, {"60504", "69549", "85", "31"});
  // Has to be on before the construction, since each dot's screen is replaced by the next.
  Terminal().KeepShownScreens(true);
  ConstructPuzzle(session);
  EXPECT_EQ(Row(2), CentreText("Constructing the Crossnumber", 80));
  EXPECT_TRUE(Colours(1, 80, 2, LightGreen, Blue));
  EXPECT_EQ(Row(5), CentreText("The program is now looking for the best fit, please wait!", 80));
  EXPECT_TRUE(Colours(1, 80, 5, LightGrey, Blue));
  EXPECT_EQ(Text(19, 7, 42), "\xC9" + std::string(40, '\xCD') + "\xBB");
  EXPECT_EQ(Text(19, 12, 42), "\xC8" + std::string(40, '\xCD') + "\xBC");
  for (int y = 8; y <= 11; ++y) {
    EXPECT_EQ(Ch(19, y), '\xBA');
    EXPECT_EQ(Ch(60, y), '\xBA');
  }
  // The box is not cleared: only the dots stand on black.
  EXPECT_TRUE(Colours(20, 31, 8, LightGrey, Black));
  // The twelve dots take columns 20 to 31; the rest of the row keeps the screen's blue.
  EXPECT_TRUE(Colours(32, 59, 8, LightGrey, Blue));
  // One screen shown per trial, each with one dot more, before the trial changes anything.
  const auto& shown = Terminal().Shown();
  // Four entries on three start rows, and this list is never placed whole, so no trial is left
  // out.
  ASSERT_EQ(shown.size(), 12U);
  for (std::size_t k = 0; k < shown.size(); ++k) {
    std::string row;
    for (int x = 20; x <= 59; ++x) row.push_back(static_cast<char>(shown[k][(8 - 1) * 80 + x - 1].ch));
    EXPECT_EQ(row, std::string(k + 1, '.') + std::string(39 - k, ' ')) << "screen " << k;
  }
}

TEST_F(ConstructionTest, ConstructsTheSameGridTwiceAndRefitMatchesItsTrial) {
  SetGrid(puzzle, 12, 8);
  SetEntries(puzzle, {"31415926", "2718281", "141421", "173205", "98765", "1234", "4242", "555", "606", "77"});
  ConstructPuzzle(session);
  const Rows first = GridRows(puzzle);
  // The second construction starts with the first layout still in the puzzle; the same grid shows
  // that nothing of it is carried over.
  ConstructPuzzle(session);
  EXPECT_EQ(GridRows(puzzle), first);

  ClearFit(puzzle);
  // Refit is given the same start entry and row below, so this direct trial is the layout it must
  // show.
  FITwords(session, 3, 1);
  const Rows trial = GridRows(puzzle);
  const int count = PlacedCount(puzzle);
  Keys(Return);
  ConstructAndShow(session, Construction::Refit, 3, 1);
  EXPECT_EQ(GridRows(puzzle), trial);
  EXPECT_EQ(PlacedCount(puzzle), count);
  EXPECT_TRUE(session.unsaved);
  EXPECT_EQ(Text(10, 2, 16), "Your Crossword: ") << "Refit shows the puzzle";
}

TEST_F(ConstructionTest, RefitThatFindsNoStartEntryShowsNothingAndKeepsUnsavedClear) {
  SetGrid(puzzle, 5, 5);
  SetEntries(puzzle, {"12", "999999"});
  Keys(Return);
  const LaidOut laid = ConstructAndShow(session, Construction::Refit, 2, 2);
  EXPECT_EQ(KeysLeft(), 0U);
  EXPECT_EQ(laid.fit, FitResult::NothingFits);
  EXPECT_EQ(laid.next, EditEntriesItem);
  EXPECT_FALSE(session.unsaved);
  EXPECT_EQ(Dump().find("Your Crossword"), std::string::npos);
}

// Direct calls of the two orders on small grids: the scan ranges and the order of trial.
struct FitCase {
  const char* what;
  // The limits of the scan follow from these: 9876 across from column 3 would end in column 6,
  // which is refused in a grid six wide and accepted in one seven wide.
  int width, height;
  // Rows from the top, with a dot for a blank square; rows that are not given are blank. The
  // digits belong to no entry and only offer squares to cross.
  Rows grid;
  const char* text;
  // Chooses between FitAcrossFirst and FitDownFirst, which try both directions but in opposite
  // order.
  bool acrossFirst;
  const char* placement;  // "N" when the entry is not added
};

// clang-format off
const FitCase FitCases[] = {
    {"an entry as long as the grid is high, down first", 5, 5, {"..7.."}, "71234", false, "D 3 1"},
    {"the same entry across first: its down range stops a row short", 5, 5, {"..7.."}, "71234", true, "N"},
    {"across ending in the last column is never tried", 6, 3, {"......", "..9..."}, "9876", true, "N"},
    {"the same one column wider", 7, 3, {".......", "..9...."}, "9876", true, "A 3 2"},
    {"across first lays across", 7, 7, {".......", ".......", "..5...."}, "56", true, "A 3 3"},
    {"down first lays down", 7, 7, {".......", ".......", "..5...."}, "56", false, "D 3 3"},
    {"character position before pass", 7, 7, {".......", ".2.....", ".......", ".......", "....1.."}, "12",
     false, "D 5 5"},
    {"rows before columns", 7, 7, {".......", "....3..", ".......", ".3....."}, "34", true, "A 5 2"},
    {"a refused first square gives way to the next", 7, 7, {".......", ".44....", ".......", "...4..."}, "45",
     true, "A 4 4"},
    {"down first ends in the last row", 5, 4, {".....", "...6."}, "678", false, "D 4 2"},
    {"across first does not", 5, 4, {".....", "...6."}, "678", true, "N"},
    {"an entry with a blank crosses a blank square", 5, 3, {"....."}, "1 2", true, "A 1 1"},
};
// clang-format on

TEST_F(ConstructionTest, FitsByFirstAcceptedSquareInScanOrder) {
  // The first square accepted wins. In the refused square case, 45 cannot start on the 4 at column
  // 2 of row 2, because another 4 follows it, nor on that second 4, because a digit stands before
  // it. The 4 at column 4 of row 4 is next and takes it.
  for (const FitCase& c : FitCases) {
    SetGrid(puzzle, c.width, c.height, c.grid);
    SetEntries(puzzle, {c.text});
    // The result has to agree with the placement: true when the entry was laid, false when it was
    // left out.
    const bool added = c.acrossFirst ? FitAcrossFirst(puzzle, 1) : FitDownFirst(puzzle, 1);
    EXPECT_EQ(Placement(puzzle, 1), c.placement) << c.what;
    EXPECT_EQ(added, std::string(c.placement) != "N") << c.what;
  }
}

}  // namespace
}  // namespace gw
