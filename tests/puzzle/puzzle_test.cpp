/*
 * Fills a session with values unlike those of a fresh one, calls one of the clearing functions,
 * and checks both what it empties and what it leaves. googletest builds a new fixture for each
 * test, so no test sees another's changes. The last test instead checks how many characters the
 * title, texts and clues keep.
 */
#include "base/puzzle/puzzle.h"

#include <gtest/gtest.h>

#include "support/screen_test.h"

namespace gw {
namespace {

class PuzzleStateTest : public ::testing::Test {
 protected:
  Session session = test::StartSession();
  // Refers into session, so session must stay declared before it: members are initialised in the
  // order of declaration.
  Puzzle& puzzle = session.puzzle;

  // A full puzzle: 40 placed entries with clues and numbers, a written grid.
  void FillEverything() {
    for (int i = 1; i <= MaxEntries; ++i) {
      Entry& e = puzzle.Entries[i];
      // Texts run from "101" to "140", so each record can be told from its neighbours.
      e.Text = std::to_string(100 + i);
      e.Col = 2;
      e.Row = 3;
      e.Dir = 'A';
      e.ClueNo = static_cast<std::uint8_t>(i);
      e.Clue = "Clue";
    }
    for (auto& column : puzzle.Grid) column.fill('7');
    // Smaller than the 40 records filled above, as 5 by 3 is smaller than the written grid:
    // clearing just the part in use would leave leftovers for the tests to find.
    puzzle.EntryCount = 5;
    puzzle.GridWidth = 5;
    puzzle.GridHeight = 3;
    puzzle.Title = "Title";
    puzzle.FileName = "A.TT";
    session.unsaved = true;
    session.menu.choice = PrintItem;
    session.menu.last = RefitItem;
    session.refit.start = 3;
    session.refit.pass = 2;
  }
};

TEST_F(PuzzleStateTest, ResetPuzzleEmptiesAllFortyRecordsAndKeepsTheRunSettings) {
  FillEverything();
  ResetSession(session);
  for (int i = 1; i <= MaxEntries; ++i) {
    const Entry& e = puzzle.Entries[i];
    ASSERT_EQ(e, (Entry{"", 0, 0, 'N', 0, ""})) << i;
  }
  for (int x = 1; x <= MaxGridWidth; ++x)
    for (int y = 1; y <= MaxGridHeight; ++y) ASSERT_EQ(puzzle.Grid[x][y], ' ');
  EXPECT_EQ(puzzle.EntryCount, 0);
  EXPECT_EQ(puzzle.GridWidth, 24);
  EXPECT_EQ(puzzle.GridHeight, 14);
  EXPECT_TRUE(puzzle.Title.empty());
  EXPECT_TRUE(puzzle.FileName.empty());
  EXPECT_FALSE(session.unsaved);
  EXPECT_EQ(session.menu.choice, CreateItem);
  EXPECT_EQ(session.menu.last, CreateItem);
  // The refit values set by FillEverything survive the reset, unlike the menu's choice and last
  // item.
  EXPECT_EQ(session.refit.start, 3);
  EXPECT_EQ(session.refit.pass, 2);
  EXPECT_EQ(Noun, "number");
  EXPECT_EQ(session.palette.text, 7);
  EXPECT_EQ(puzzle.ScreenMode, 2);
}

TEST_F(PuzzleStateTest, ClearGridBlanksEverySquareWhateverTheSize) {
  FillEverything();
  ClearGrid(puzzle);
  for (int x = 1; x <= MaxGridWidth; ++x)
    for (int y = 1; y <= MaxGridHeight; ++y) ASSERT_EQ(puzzle.Grid[x][y], ' ') << x << "," << y;
  // The entries keep their placements; blanking the squares does not touch them.
  EXPECT_EQ(puzzle.Entries[1].Dir, 'A');
}

TEST_F(PuzzleStateTest, ClearPlacementsKeepsTextsCluesAndGrid) {
  FillEverything();
  ClearPlacements(puzzle);
  for (int i = 1; i <= MaxEntries; ++i) {
    const Entry& e = puzzle.Entries[i];
    ASSERT_EQ(e, (Entry{std::to_string(100 + i), 0, 0, 'N', 0, "Clue"})) << i;
  }
  // This square lies far outside the 5 by 3 size. It keeps its digit here and is blanked by
  // ClearFit below, which still spares the texts and the title.
  EXPECT_EQ(puzzle.Grid[24][14], '7');
  ClearFit(puzzle);
  EXPECT_EQ(puzzle.Grid[24][14], ' ');
  EXPECT_EQ(puzzle.Entries[40].Text, "140");
  EXPECT_EQ(puzzle.Title, "Title");
  EXPECT_TRUE(session.unsaved);
}

TEST_F(PuzzleStateTest, TextsKeepTheirFirstCharacters) {
  puzzle.Title = std::string(50, 't');
  puzzle.Entries[1].Text = std::string(30, '1');
  puzzle.Entries[1].Clue = std::string(120, 'c');
  // Assigning a longer string cuts it without an error: 50 characters become 38 here, 30 become 24
  // in a text and 120 become 96 in a clue.
  EXPECT_EQ(puzzle.Title.size(), 38u);
  EXPECT_EQ(puzzle.Entries[1].Text.str(), std::string(24, '1'));
  EXPECT_EQ(puzzle.Entries[1].Clue.size(), 96u);
}

}  // namespace
}  // namespace gw
