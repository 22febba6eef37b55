/*
 * Checks the rules by which an entry may be laid on a partly filled grid, and then the laying
 * itself. Each table case names a prepared grid, a text and one square that a given character of
 * the text must cover. The fixture's puzzle takes that grid and text, and the across or down check
 * must answer as the table says without altering a square. The other tests put characters outside
 * the active area and compare the squares and the entry record that PlaceEntry leaves.
 */
#include "engines/construction/placement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/puzzle/puzzle.h"
#include "support/plain_placement.h"
#include "support/puzzle_grid.h"

namespace gw {
namespace {

using test::GridRows;
using test::SetGrid;

// 12345 across from (1, 3) crossed by 935 down from (3, 2).
const std::vector<std::string> Crossed = {"........", "..9.....", "12345...", "..5.....", "........"};
// 123 across from (1, 1) with 145 and 369 down from its ends.
const std::vector<std::string> Corner = {"123.....", "4.6.....", "5.9.....", "........", "........", "........"};
// Two lone characters in row 2 and one in the last column.
const std::vector<std::string> Lone = {"........", ".1.9...5", "........", "........", "........"};
// 00 across from (1, 3), and 345 down from (5, 2) with its 4 two squares after the 00.
const std::vector<std::string> Shared = {"........", "....3...", "00..4...", "....5...", "........"};

// The p-th character of text, counted from 1, is to lie on column x, row y, and the other
// characters follow from it. For 71 down with p = 2 at (1, 3), the 1 falls on the 1 that opens
// 12345 and the 7 goes above it, at (1, 2).
struct PlacementCase {
  const char* what;
  const std::vector<std::string>* grid;
  const char* text;
  int p, x, y;
  bool across;
  bool accepted;
};

// clang-format off
const PlacementCase PlacementCases[] = {
    {"57 down beside nothing", &Crossed, "57", 1, 5, 3, false, true},
    {"48 down, its 8 beside the 5 of 935", &Crossed, "48", 1, 4, 3, false, false},
    {"193 across, its 1 above the 2", &Crossed, "193", 2, 3, 2, true, false},
    {"56 across continuing 12345", &Crossed, "56", 1, 5, 3, true, false},
    {"12345 across on top of itself", &Crossed, "12345", 1, 1, 3, true, false},
    {"62 across, the 1 left of the crossing", &Crossed, "62", 2, 2, 3, true, false},
    {"97 across, its 7 above the 4", &Crossed, "97", 1, 3, 2, true, false},
    {"85 across, its 8 below the 2", &Crossed, "85", 2, 3, 4, true, false},
    {"71 down through the 1 in column 1", &Crossed, "71", 2, 1, 3, false, true},
    {"22 down, its second 2 left of the 5", &Crossed, "22", 1, 2, 3, false, false},
    {"3 alone down on the 3 of 935", &Crossed, "3", 1, 3, 3, false, false},
    {"589 across with a second crossing", &Corner, "589", 1, 1, 3, true, true},
    {"4 across between its blank neighbours", &Corner, "4", 1, 1, 2, true, true},
    {"4 down above the 5", &Corner, "4", 1, 1, 2, false, false},
    {"12 across ending just before the 9", &Lone, "12", 1, 2, 2, true, false},
    {"123 across, its 3 on the 9", &Lone, "123", 1, 2, 2, true, false},
    {"129 across, its 9 an agreeing crossing", &Lone, "129", 1, 2, 2, true, true},
    {"35 across ending in the last column", &Lone, "35", 2, 8, 2, true, true},
    {"51 down from row 2 of the last column", &Lone, "51", 1, 8, 2, false, true},
    {"45 down onto the 5 of the last column", &Lone, "45", 2, 8, 2, false, true},
    {"56 down continuing 935", &Crossed, "56", 1, 3, 4, false, false},
    // Every square agrees, but 00214 would lie on the squares of 00, both across.
    {"00214 across over the 00 across", &Shared, "00214", 5, 5, 3, true, false},
    {"90 down with its 0 on the 00 across", &Shared, "90", 2, 2, 3, false, true},
};
// clang-format on

class PlacementTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetPuzzle(puzzle); }

  Puzzle puzzle;
};

TEST_F(PlacementTest, AcceptsAndRefusesByTheRules) {
  for (const PlacementCase& c : PlacementCases) {
    // All cases use the one puzzle, so its grid is laid again for each. The height comes from the
    // number of rows, six for Corner and five for the others.
    SetGrid(puzzle, 8, static_cast<int>(c.grid->size()), *c.grid);
    puzzle.Entries[1].Text = c.text;
    const bool accepted =
        c.across ? plain::CanPlaceAcross(puzzle, 1, c.p, c.x, c.y) : plain::CanPlaceDown(puzzle, 1, c.p, c.x, c.y);
    EXPECT_EQ(accepted, c.accepted) << c.what;
    // Comparing the whole grid catches a check that writes its text to try it and fails to restore
    // the squares, even when its answer is right.
    EXPECT_EQ(GridRows(puzzle), *c.grid) << c.what << ": a test changed the grid";
  }
}

TEST_F(PlacementTest, LooksOnlyInsideTheActiveGrid) {
  // A character left outside the active area must not count as a neighbour.
  SetGrid(puzzle, 5, 3, {".....", "...7.", "7...."});
  // Grid is indexed by column, then row, from 1. Both 9s go straight into the array, past the five
  // by three area. 178 with its 7 on (4, 2) ends in column 5, beside the first 9, and 67 down with
  // its 7 on (1, 3) ends in row 3, just above the second.
  puzzle.Grid[6][2] = '9';
  puzzle.Grid[1][4] = '9';
  puzzle.Entries[1].Text = "178";
  EXPECT_TRUE(plain::CanPlaceAcross(puzzle, 1, 2, 4, 2));
  puzzle.Entries[1].Text = "67";
  EXPECT_TRUE(plain::CanPlaceDown(puzzle, 1, 2, 1, 3));
}

TEST_F(PlacementTest, PlaceEntryWritesTheTextAndRecordsItsFirstSquare) {
  SetGrid(puzzle, 8, 6, Corner);
  puzzle.Entries[1].Text = "589";
  puzzle.Entries[1].Clue = "a clue";
  puzzle.Entries[1].ClueNo = 7;
  // The 5 and the 9 already stand in row 3, so the 8 at (2, 3) is the one new digit.
  PlaceEntry(puzzle, 1, 1, 1, 3, true);
  EXPECT_EQ(test::Placement(puzzle, 1), "A 1 3");
  EXPECT_EQ(GridRows(puzzle)[2], "589.....");
  EXPECT_EQ(puzzle.Entries[1].Text, "589");
  EXPECT_EQ(puzzle.Entries[1].Clue, "a clue");
  EXPECT_EQ(puzzle.Entries[1].ClueNo, 7);

  SetGrid(puzzle, 8, 6);
  puzzle.Entries[2].Text = "12345";
  // The third character goes on (5, 2), so the text begins two columns earlier. The record must
  // hold that first square, (3, 2), and not the square passed in.
  PlaceEntry(puzzle, 2, 3, 5, 2, true);
  EXPECT_EQ(test::Placement(puzzle, 2), "A 3 2");
  EXPECT_EQ(GridRows(puzzle)[1], "..12345.");
  SetGrid(puzzle, 8, 6);
  // The same entry is laid again, now down on a blank grid. Its 3 goes on (5, 4), so it starts in
  // row 4 - 2 = 2, and the direction, column and row of the earlier placement must all give way.
  PlaceEntry(puzzle, 2, 3, 5, 4, false);
  EXPECT_EQ(test::Placement(puzzle, 2), "D 5 2");
  EXPECT_EQ(GridRows(puzzle),
            (std::vector<std::string>{"........", "....1...", "....2...", "....3...", "....4...", "....5..."}));
}

}  // namespace
}  // namespace gw
