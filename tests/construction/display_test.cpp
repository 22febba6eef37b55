/*
 * Checks the screen that shows a finished layout: heading and grid on the left, the size and the
 * unplaced entries in a panel on the right, the summary on row 24 and the offer of F9 on row 25.
 * The grid is drawn from the squares, while the summary and the panel go by each entry's Dir. The
 * tests therefore set the two apart, and they need not agree. ShowPuzzle waits for a key, so the
 * keys are scripted before each call.
 */
#include "screens/construction/display.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/puzzle/puzzle.h"
#include "screens/console/boxes.h"
#include "screens/console/console.h"
#include "screens/console/keys.h"
#include "support/puzzle_grid.h"
#include "support/screen_test.h"

namespace gw {
namespace {

using Texts = std::vector<std::string>;

class DisplayTest : public test::ScreenTest {
 protected:
  // count entries named 10, 11, ...; the first `placed` of them lie in the grid.
  void Entries(int count, int placed) {
    Texts texts;
    for (int i = 0; i < count; ++i) texts.push_back(std::to_string(10 + i));
    test::SetEntries(puzzle, texts);
    // Marks the entries as placed without giving them a column or row or writing their digits into
    // the grid.
    for (int i = 1; i <= placed; ++i) puzzle.Entries[i].Dir = i % 2 == 0 ? 'D' : 'A';
  }
  void Show() {
    // An extended key comes as two codes. If the display read only the first, the second would be
    // left for whatever reads the keyboard next.
    Keys(Ext(72));
    ShowPuzzle(session);
    EXPECT_EQ(KeysLeft(), 0U) << "the extended code is read as well";
  }
  // The side panel, columns 60 to 80 of rows 3 to 22, trailing blanks dropped.
  static Texts Panel() {
    Texts rows;
    for (int y = 3; y <= 22; ++y) {
      std::string row = Text(60, y, 21);
      // In a blank row find_last_not_of returns npos, and npos + 1 is 0, so the whole row is
      // erased.
      row.erase(row.find_last_not_of(' ') + 1);
      rows.push_back(row);
    }
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    return rows;
  }
};

TEST_F(DisplayTest, ShowsHeadingAndGridInTheirColumns) {
  puzzle.Title = "Tables";
  test::SetGrid(puzzle, 5, 3, {"12345", "6...7", "....8"});
  Entries(3, 3);
  Show();
  EXPECT_EQ(Text(10, 2, 24), "Your Crossword: Tables  ");
  EXPECT_TRUE(Colours(10, 21, 2, LightGreen, Blue));
  // Each square takes two columns and its digit stands in the second, so five squares and a
  // closing blank fill columns 10 to 20.
  EXPECT_EQ(Text(10, 4, 11), " 1 2 3 4 5 ");
  EXPECT_EQ(Text(10, 5, 11), " 6       7 ");
  EXPECT_EQ(Text(10, 6, 11), "         8 ");
  EXPECT_EQ(Ch(9 + 2 * 5, 3 + 3), '8') << "square (x, y) at column 9 + 2x of row 3 + y";
  EXPECT_TRUE(Colours(1, 80, 4, LightGrey, Blue));
  EXPECT_EQ(Row(7), std::string(80, ' '));
  EXPECT_FALSE(CursorVisible());
}

TEST_F(DisplayTest, FullSizeGridEndsInColumnFiftySevenAndRowSeventeen) {
  // The last square, (24, 14), falls on column 9 + 2 * 24 = 57 of row 3 + 14 = 17, clear of the
  // side panel at column 60.
  test::SetGrid(puzzle, 24, 14, std::vector<std::string>(14, std::string(24, '9')));
  Entries(2, 2);
  Show();
  EXPECT_EQ(Ch(57, 4), '9');
  EXPECT_EQ(Ch(57, 17), '9');
  EXPECT_EQ(Ch(58, 17), ' ');
  EXPECT_EQ(Row(18), std::string(80, ' '));
  EXPECT_EQ(Text(10, 2, 17), "Your Crossword:  ") << "an empty title leaves the heading alone";
}

struct SummaryCase {
  int count, placed;
  // The text from column 1, leading blanks included; the test pads it to the 80 columns. With 0 of
  // 0 entries the line says that all are placed, not that none fit.
  const char* row24;
};

// clang-format off
const SummaryCase SummaryCases[] = {
    {20, 20, "    All the numbers have been placed. Press any key to continue."},
    {20, 12, " 12 numbers have been placed, out of 20. Press any key to continue."},
    {20, 10, " 10 numbers have been placed, out of 20. Press any key to continue."},
    {20, 9, " 9 numbers have been placed, out of 20. Press any key to continue."},
    {20, 5, " 5 numbers have been placed, out of 20. Press any key to continue."},
    {20, 1, " Only one number has been placed. Press any key to continue."},
    {20, 0, " No numbers fit the grid. Press any key to continue."},
    {0, 0, "    All the numbers have been placed. Press any key to continue."},
};
// clang-format on

TEST_F(DisplayTest, SummaryLineTakesTheFormOfThePlacedCount) {
  for (const SummaryCase& c : SummaryCases) {
    test::SetGrid(puzzle, 10, 6);
    Entries(c.count, c.placed);
    Show();
    std::string expected = c.row24;
    expected.resize(80, ' ');
    EXPECT_EQ(Row(24), expected) << c.placed << " of " << c.count;
    EXPECT_TRUE(Colours(1, 80, 24, LightGrey, Blue));
  }
}

TEST_F(DisplayTest, SidePanelListsTheUnplacedEntriesInTableOrder) {
  test::SetGrid(puzzle, 12, 8);
  // The entries are 10 to 29 and the first twelve, 10 to 21, are marked, which leaves 22 to 29 for
  // the panel.
  Entries(20, 12);
  Show();
  EXPECT_EQ(Panel(), (Texts{"Grid size:", "12 by 8", "", "Unused numbers:", "", "22", "23", "24", "25", "26", "27",
                            "28", "29"}));
  EXPECT_TRUE(Colours(60, 80, 3, LightGrey, Blue));
}

TEST_F(DisplayTest, SidePanelWithEveryEntryPlacedHoldsOnlyTheSize) {
  test::SetGrid(puzzle, 24, 14);
  Entries(20, 20);
  Show();
  EXPECT_EQ(Panel(), (Texts{"Grid size:", "24 by 14"}));
}

TEST_F(DisplayTest, LongEntriesWrapAndManyScrollThePanel) {
  test::SetGrid(puzzle, 3, 3);
  // The panel is 21 columns wide, so the 24 digits break after the 21st and 234 goes on the next
  // line.
  test::SetEntries(puzzle, {"123456789012345678901234", "55"});
  Show();
  EXPECT_EQ(Panel(), (Texts{"Grid size:", "3 by 3", "", "Unused numbers:", "", "123456789012345678901", "234", "55"}));

  Entries(20, 0);
  Show();
  // Five rows of heading and twenty entries, each line ended: the panel has scrolled
  // five rows and its bottom row is the empty one after the last entry.
  Texts expected;
  // Twenty-five lines and the empty one after them make 26 for the panel's 20 rows, so six go off
  // the top: the five of the heading and the entry 10. The list begins with 11.
  for (int i = 1; i <= 19; ++i) expected.push_back(std::to_string(10 + i));
  EXPECT_EQ(Panel(), expected);
  EXPECT_EQ(Text(60, 22, 21), std::string(21, ' '));
  EXPECT_EQ(Row(2).substr(9, 16), "Your Crossword: ") << "the scroll stays inside the panel";
}

// F9 is named where it may place more: entries left out of a layout that was not the fit of
// all's own, and at least two entries for it to lay out.
TEST_F(DisplayTest, F9IsNamedWhereItMayPlaceMore) {
  // clang-format off
  const struct {
    const char* name;
    int count, placed;
    bool fitAllDone, named;
  } cases[] = {
      {"some left out", 4, 2, false, true},
      {"none placed", 3, 0, false, true},
      {"all placed", 3, 3, false, false},
      {"no entries", 0, 0, false, false},
      {"one entry, left out", 1, 0, false, false},
      {"after the fit of all", 4, 2, true, false},
      {"only entries too long for any layout left out", 4, 2, false, false},
      {"only entries that share no digit with another left out", 4, 2, false, false},
  };
  // clang-format on
  for (const auto& c : cases) {
    // Each case needs a clean screen, or an offer on row 25 from the case before could be taken
    // for its own.
    ResetConsole();
    session = test::StartSession();
    test::SetGrid(puzzle, 5, 3);
    Entries(c.count, c.placed);
    // This case and the next are picked out by the start of their names, so a new name there would
    // drop their setup. Six digits are more than the grid's five columns and three rows can take.
    if (std::string(c.name).starts_with("only entries too long"))
      for (int i = c.placed + 1; i <= c.count; ++i) puzzle.Entries[i].Text = "123456";
    // Entries 3 and 4 become 88 and 99, while the two placed ones are 10 and 11, so neither has a
    // digit to cross on.
    if (std::string(c.name).starts_with("only entries that share no digit"))
      for (int i = c.placed + 1; i <= c.count; ++i) puzzle.Entries[i].Text = std::string(2, static_cast<char>('5' + i));
    Keys(Return);
    ShowPuzzle(session, c.fitAllDone);
    EXPECT_EQ(Text(2, 25, 17) == "F9 may place more", c.named) << c.name << "\n" << Dump();
    if (c.named) {
      EXPECT_TRUE(Colours(2, 18, 25, Yellow, Blue)) << c.name;
    }
  }
}

// The display after F9 at the display itself is the fit of all's: it no longer offers F9.
TEST_F(DisplayTest, F9AtTheDisplayShowsTheNewLayoutWithoutOfferingF9Again) {
  test::SetGrid(puzzle, 5, 3);
  // No two of these share a digit, so the fit of all cannot place them all and the new display
  // still has entries left out.
  test::SetEntries(puzzle, {"123", "789", "456"});
  // The script holds F9 alone, so the second display runs out of keys while it waits, and its
  // screen stays to be read.
  EXPECT_TRUE(RunOutOfKeys([this] {
    Keys(Ext(KeyF9));
    ShowPuzzle(session);
  }));
  EXPECT_NE(Text(1, 24, 80).find("been placed"), std::string::npos) << Dump();
  EXPECT_EQ(Row(25), std::string(80, ' '));
}

}  // namespace
}  // namespace gw
