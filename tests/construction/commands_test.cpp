// The commands of the loop that reach construction: Refit (item 6), Show (F4), Auto Fit (F8).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/puzzle/puzzle.h"
#include "engines/construction/search.h"
#include "screens/console/keys.h"
#include "screens/construction/construction.h"
#include "screens/construction/display.h"
#include "shell/main_menu.h"
#include "shell/program.h"
#include "support/puzzle_grid.h"
#include "support/screen_test.h"

namespace gw {
namespace {

using test::GridRows;
using test::SetEntries;
using test::SetGrid;

class ConstructionCommandsTest : public test::ScreenTest {
 protected:
  // Searches the whole screen, so a text counts wherever it stands. Where the place matters, the
  // tests read it with Text(column, row, length) instead.
  static bool Shows(const std::string& text) { return Dump().find(text) != std::string::npos; }
};

TEST_F(ConstructionCommandsTest, RefitShowsTheNextTrialOfTheRotation) {
  SetGrid(puzzle, 8, 8);
  SetEntries(puzzle, {"1235", "3534", "1884", "87", "21"});
  session.menu.choice = RefitItem;
  // Each pair is the start entry and the pass. The entry goes up by one and wraps from the fifth
  // to the first, while the pass runs 2, 1, 3 and begins again, so the sixth Refit is {1, 3} and
  // not the first pair once more.
  const int expected[][2] = {{1, 2}, {2, 1}, {3, 3}, {4, 2}, {5, 1}, {1, 3}};
  for (const auto& trial : expected) {
    // A direct fit of the same trial gives the grid that the command has to reproduce. The command
    // then starts with that layout still in the puzzle and must not build on it.
    ClearFit(puzzle);
    FITwords(session, trial[0], trial[1]);
    const auto grid = GridRows(puzzle);
    Keys(Return);
    RunCommand(session, RefitItem);
    EXPECT_EQ(session.refit.start, trial[0]);
    EXPECT_EQ(session.refit.pass, trial[1]);
    EXPECT_EQ(GridRows(puzzle), grid);
    EXPECT_TRUE(Shows("Your Crossword: "));
    EXPECT_TRUE(session.unsaved);
    EXPECT_EQ(session.menu.choice, RefitItem);
  }
}

TEST_F(ConstructionCommandsTest, RefitThatFitsNothingLeavesTheMenuOnItemFour) {
  SetGrid(puzzle, 5, 5);
  SetEntries(puzzle, {"12", "999999"});
  // The rotation moves on to entry 2, 999999, which is wider than the five columns. The search for
  // a start entry goes on from there to the end of the list and does not come back to 12, so
  // nothing is laid.
  session.refit.start = 1;
  // Answers the no-fit message; no display follows it, so no second key is needed.
  Keys(Return);
  RunCommand(session, RefitItem);
  EXPECT_EQ(session.refit.start, 2);
  EXPECT_TRUE(Shows(" No words fit across the square! "));
  EXPECT_FALSE(session.unsaved);
  EXPECT_EQ(session.menu.choice, EditEntriesItem);
}

TEST_F(ConstructionCommandsTest, ShowDisplaysThePuzzleAndMovesToItemFour) {
  SetGrid(puzzle, 8, 8, {"123"});
  SetEntries(puzzle, {"123", "45"});
  // The placement is made by hand: the grid holds the digits, and Dir alone marks the entry as
  // placed. The summary counts these marks, here one of two.
  puzzle.Entries[1].Dir = 'A';
  Keys(Return);
  RunCommand(session, ShowCode);
  EXPECT_EQ(Text(10, 4, 7), " 1 2 3 ");
  EXPECT_TRUE(Shows("Only one number has been placed"));
  EXPECT_EQ(session.menu.choice, EditEntriesItem);
}

TEST_F(ConstructionCommandsTest, AutoFitConstructsWithoutSortingAndKeepsUnsaved) {
  SetGrid(puzzle, 8, 8);
  // Shortest first on purpose: a sort would bring 1235 to the front, and the check of entry 1
  // would see it.
  SetEntries(puzzle, {"21", "87", "1235", "3534", "1884"});
  Keys(Return);
  RunCommand(session, AutoFitCode);
  EXPECT_EQ(puzzle.Entries[1].Text, "21") << "no sort";
  EXPECT_EQ(PlacedCount(puzzle), 5);
  EXPECT_TRUE(Shows("All the numbers have been placed"));
  EXPECT_FALSE(session.unsaved);
  EXPECT_EQ(session.menu.choice, PrintItem);
}

TEST_F(ConstructionCommandsTest, AutoFitShowsTheDisplayEvenWhenNothingFits) {
  SetGrid(puzzle, 3, 3);
  SetEntries(puzzle, {"1234", "5678"});
  // One key for the no-fit message and one for the display, which Auto Fit shows all the same;
  // Create and Refit stop after the message.
  Keys(Return + Return);
  RunCommand(session, AutoFitCode);
  EXPECT_EQ(KeysLeft(), 0U);
  EXPECT_TRUE(Shows("No numbers fit the grid"));
  EXPECT_EQ(session.menu.choice, PrintItem);
}

// The teacher's list, sorted as Create sorts it, and Create's construction of it in 24x14.
void ConstructTeachersList(Puzzle& puzzle) {
  SetGrid(puzzle, 24, 14);
  // Five numbers of four digits, three of three and four of two: longest first already, so the
  // construction needs no sort before it.
  SetEntries(puzzle, {"1235", "3534", "1884", "1066", "4096", "144", "365", "720", "87", "21", "60", "12"});
  ConstructPuzzle(puzzle);
}

TEST_F(ConstructionCommandsTest, F9FitsThemAllShowsTheLayoutAndCountsAsARefit) {
  ConstructTeachersList(puzzle);
  // The construction has to fall short here, or F9 would have nothing to gain.
  ASSERT_EQ(PlacedCount(puzzle), 9);
  Keys(Return);
  RunCommand(session, FitAllCode);
  EXPECT_EQ(PlacedCount(puzzle), 12);
  EXPECT_TRUE(Shows("All the numbers have been placed"));
  EXPECT_TRUE(session.unsaved);
  EXPECT_EQ(session.menu.choice, RefitItem);
  EXPECT_EQ(KeysLeft(), 0U);
}

TEST_F(ConstructionCommandsTest, F9AtTheDisplayShowsTheNewLayoutAndAnyOtherKeyEndsIt) {
  ConstructTeachersList(puzzle);
  // F9 starts the fit of all from within the display, and the Return ends the display of the new
  // layout. ShowPuzzle returns true when the layout was changed in this way and false when the key
  // only ended the display.
  Keys(Ext(KeyF9) + Return);
  EXPECT_TRUE(ShowPuzzle(session));
  EXPECT_EQ(PlacedCount(puzzle), 12);
  EXPECT_TRUE(Shows("All the numbers have been placed"));
  EXPECT_EQ(KeysLeft(), 0U);
  // F8 or a plain key only ends the display.
  for (const KeyScript& key : std::vector<KeyScript>{Ext(KeyF8), Type("C")}) {
    const auto grid = GridRows(puzzle);
    Keys(key);
    EXPECT_FALSE(ShowPuzzle(session));
    EXPECT_EQ(GridRows(puzzle), grid);
    EXPECT_EQ(KeysLeft(), 0U);
  }
}

TEST_F(ConstructionCommandsTest, EscEndsTheFitWithTheBestLayoutSoFar) {
  // Forty long numbers that never all fit: the whole search would take its full effort.
  std::vector<std::string> texts;
  // The numbers run from 10000000 to 10308841, eight digits each: 320 digits for a grid of 336
  // squares.
  for (int i = 0; i < 40; ++i) texts.push_back(std::to_string(10000000 + i * 7919));
  SetGrid(puzzle, 24, 14);
  SetEntries(puzzle, texts);
  ConstructPuzzle(puzzle);
  const int constructed = PlacedCount(puzzle);
  // The Escape reaches the search while it works; the Return is scripted apart from it, for the
  // display afterwards.
  Terminal().KeysWhileBusy(Escape);
  Keys(Return);
  RunCommand(session, FitAllCode);
  EXPECT_GE(PlacedCount(puzzle), constructed);
  EXPECT_EQ(Text(20, 8, 3), "   ") << "no progress dot: the search ended after its first restart";
  EXPECT_TRUE(session.unsaved);
}

}  // namespace
}  // namespace gw

namespace gw {
namespace {

// A new user's road: ten numbers on a 12 by 8 grid, then F4, F8 and item 6 twice.
TEST_F(ConstructionCommandsTest, CreateThenShowAutoFitAndRefitTwice) {
  const std::vector<std::string> numbers = {"4711",  "31415", "2718", "16180", "1414",
                                            "17320", "9876",  "123",  "5432",  "8642"};
  KeyScript keys = Line("Road") + Line("12") + Line("8");
  for (const std::string& n : numbers) keys += Line(n);
  Keys(keys + Return + Return);  // the end of the list, the display
  Terminal().KeepShownScreens(true);
  RunCommand(session, CreateItem);
  EXPECT_EQ(KeysLeft(), 0U);
  EXPECT_EQ(session.menu.choice, EnterCluesItem);
  EXPECT_TRUE(session.unsaved);
  const auto created = GridRows(puzzle);
  const int placed = PlacedCount(puzzle);
  EXPECT_GE(placed, 2);
  EXPECT_EQ(Text(10, 2, 20), "Your Crossword: Road");
  EXPECT_EQ(Text(60, 4, 7), "12 by 8");
  // The progress box was shown once per trial, each with its dot, before the display.
  int dotScreens = 0;
  // Column 20 of row 8 is cell (8 - 1) * 80 + 20 - 1 = 579 of a screen held row by row from 0. The
  // first dot stands there, so a screen of the progress box is counted however many dots it has.
  for (const auto& cells : Terminal().Shown())
    if (cells[(8 - 1) * 80 + 20 - 1].ch == '.') ++dotScreens;
  EXPECT_GE(dotScreens, 1);

  Keys(Return);
  RunCommand(session, ShowCode);
  EXPECT_EQ(GridRows(puzzle), created);
  EXPECT_EQ(session.menu.choice, EditEntriesItem);

  // Create has set the flag. It is cleared here so that the check after Auto Fit can tell whether
  // that command sets it.
  session.unsaved = false;
  Keys(Return);
  RunCommand(session, AutoFitCode);
  EXPECT_EQ(GridRows(puzzle), created) << "the entries are still in Create's order";
  EXPECT_FALSE(session.unsaved);
  EXPECT_EQ(session.menu.choice, PrintItem);

  Keys(Return + Return);
  session.menu.choice = RefitItem;  // as the menu leaves it for item 6
  RunCommand(session, RefitItem);
  // Create, Show and Auto Fit do not move the rotation, so the first Refit takes the same trial as
  // in a new session: entry 1, pass 2.
  EXPECT_EQ(session.refit.start, 1);
  EXPECT_EQ(session.refit.pass, 2);
  RunCommand(session, RefitItem);
  EXPECT_EQ(session.refit.start, 2);
  EXPECT_EQ(session.refit.pass, 1);
  EXPECT_TRUE(session.unsaved);
  EXPECT_EQ(session.menu.choice, RefitItem);
  EXPECT_EQ(Text(10, 2, 20), "Your Crossword: Road");
}

}  // namespace
}  // namespace gw
