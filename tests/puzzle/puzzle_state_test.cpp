/*
 * Checks how much each clearing function wipes from the global Puzzle: ResetPuzzle nearly
 * everything, ClearGrid the squares, ClearPlacements the places and clue numbers, ClearFit the
 * squares too. The clearing tests first overwrite the state with values a cleared puzzle does not
 * have, so that whatever a function leaves behind shows up.
 */
#include "base/puzzle/puzzle_state.h"

#include <gtest/gtest.h>

#include "support/screen_test.h"

namespace gw {
namespace {

class PuzzleStateTest : public ::testing::Test {
 protected:
  // Puzzle is shared by all the tests, so each one has to set up its own start.
  void SetUp() override { test::StartState(); }

  // A full puzzle: 40 placed entries with clues and numbers, a written grid.
  static void FillEverything() {
    // All 40 records are filled although EntryCount becomes 5, so a function that stopped at the
    // count would be caught. The texts run from 101 to 140, which tells the records apart.
    for (int i = 1; i <= MaxEntries; ++i) {
      Entry& e = Puzzle.Entries[i];
      e.Text = std::to_string(100 + i);
      e.Col = 2;
      e.Row = 3;
      e.Dir = 'A';
      e.ClueNo = static_cast<std::uint8_t>(i);
      e.Clue = "Clue";
    }
    for (auto& column : Puzzle.Grid) column.fill('7');
    // Likewise the size is set far below the filled grid: a loop bounded by 5 by 3 would leave
    // '7's outside it.
    Puzzle.EntryCount = 5;
    Puzzle.GridWidth = 5;
    Puzzle.GridHeight = 3;
    Puzzle.Title = "Title";
    Puzzle.FileName = "A.TT";
    Puzzle.Unsaved = Puzzle.FitFailed = true;
    Puzzle.MenuChoice = 7;
    Puzzle.LastChoice = 6;
    Puzzle.RefitStart = 3;
    Puzzle.RefitPass = 2;
  }
};

TEST_F(PuzzleStateTest, ResetPuzzleEmptiesAllFortyRecordsAndKeepsTheRunSettings) {
  FillEverything();
  ResetPuzzle();
  for (int i = 1; i <= MaxEntries; ++i) {
    const Entry& e = Puzzle.Entries[i];
    ASSERT_EQ(e, (Entry{"", 0, 0, 'N', 0, ""})) << i;
  }
  for (int x = 1; x <= MaxGridWidth; ++x)
    for (int y = 1; y <= MaxGridHeight; ++y) ASSERT_EQ(Puzzle.Grid[x][y], ' ');
  EXPECT_EQ(Puzzle.EntryCount, 0);
  EXPECT_EQ(Puzzle.GridWidth, 24);
  EXPECT_EQ(Puzzle.GridHeight, 14);
  EXPECT_TRUE(Puzzle.Title.empty());
  EXPECT_TRUE(Puzzle.FileName.empty());
  EXPECT_FALSE(Puzzle.Unsaved || Puzzle.FitFailed);
  EXPECT_EQ(Puzzle.MenuChoice, 1);
  EXPECT_EQ(Puzzle.LastChoice, 1);
  // The refit rotation is not part of what a reset takes back: these are the values from
  // FillEverything.
  EXPECT_EQ(Puzzle.RefitStart, 3);
  EXPECT_EQ(Puzzle.RefitPass, 2);
  EXPECT_EQ(Noun, "number");
  EXPECT_EQ(Puzzle.TextColour, 7);
  EXPECT_EQ(Puzzle.ScreenMode, 2);
}

TEST_F(PuzzleStateTest, ClearGridBlanksEverySquareWhateverTheSize) {
  FillEverything();
  ClearGrid();
  for (int x = 1; x <= MaxGridWidth; ++x)
    for (int y = 1; y <= MaxGridHeight; ++y) ASSERT_EQ(Puzzle.Grid[x][y], ' ') << x << "," << y;
  // Blanking the squares does not unplace the entries.
  EXPECT_EQ(Puzzle.Entries[1].Dir, 'A');
}

TEST_F(PuzzleStateTest, ClearPlacementsKeepsTextsCluesAndGrid) {
  FillEverything();
  ClearPlacements();
  for (int i = 1; i <= MaxEntries; ++i) {
    const Entry& e = Puzzle.Entries[i];
    ASSERT_EQ(e, (Entry{std::to_string(100 + i), 0, 0, 'N', 0, "Clue"})) << i;
  }
  // This has to be read before ClearFit, which blanks the grid as well. The square is the far
  // corner, well outside the 5 by 3 puzzle.
  EXPECT_EQ(Puzzle.Grid[24][14], '7');
  ClearFit();
  EXPECT_EQ(Puzzle.Grid[24][14], ' ');
  EXPECT_EQ(Puzzle.Entries[40].Text, "140");
  EXPECT_EQ(Puzzle.Title, "Title");
  EXPECT_TRUE(Puzzle.Unsaved);
}

TEST_F(PuzzleStateTest, TextsKeepTheirFirstCharacters) {
  Puzzle.Title = std::string(50, 't');
  Puzzle.Entries[1].Text = std::string(30, '1');
  Puzzle.Entries[1].Clue = std::string(120, 'c');
  // Each text has a fixed limit, and a longer value is cut at its end without an error.
  EXPECT_EQ(Puzzle.Title.size(), 38u);
  EXPECT_EQ(Puzzle.Entries[1].Text.str(), std::string(24, '1'));
  EXPECT_EQ(Puzzle.Entries[1].Clue.size(), 96u);
}

}  // namespace
}  // namespace gw
