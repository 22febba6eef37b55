/*
 * Draws the two-column entry list and reads the console's cells back to compare text and colours
 * at fixed positions. The left column is 17 wide from column 1, the right one 16 wide from column
 * 65, and both start at row 4. Entries are set and some unplaced before the drawing, since the
 * colours depend on it. The last test reaches the list through EditCluesAndTitle instead.
 */
#include <gtest/gtest.h>

#include <string>

#include "editing/editing_test.h"
#include "screens/console/boxes.h"
#include "screens/editing/edit_clues.h"
#include "screens/editing/entry_list.h"

namespace gw::test {
namespace {

class EntryListTest : public EditingTest {
 protected:
  // Pads with blanks to width, so a comparison also proves the rest of the row empty. The line
  // must not be longer than width, as the padding is an unsigned difference.
  static std::string ListLine(int i, const std::string& text, int width) {
    const std::string line = " " + std::to_string(i) + ": " + text;
    return line + std::string(static_cast<std::size_t>(width) - line.size(), ' ');
  }
  // On a screen cleared to the puzzle's background, as the callers leave it.
  void Draw(const std::string& spareLabel) {
    SetBackColour(session.palette.back);
    ClearWindow();
    DrawEntryList(puzzle, spareLabel);
  }
  // Every cell of both columns, rows 4 to 25, is on magenta; the middle keeps the screen's background.
  static void ExpectMagentaColumns() {
    for (int y = 4; y <= 25; ++y) {
      for (int x = 1; x <= 80; ++x) {
        const int expected = (x <= 17 || x >= 65) ? Magenta : Blue;
        ASSERT_EQ(Bg(x, y), expected) << "(" << x << ", " << y << ")\n" << Dump();
      }
    }
  }
};

TEST_F(EntryListTest, ColumnsSplitTheEntriesAndEndWithTheSpareSlot) {
  // clang-format off
  const struct {
    // The left column ends at count / 2 + 1, and below 40 entries the spare slot follows the last
    // one. With 10 entries the left has 1 to 6 and the right 7 to 11; with 40 the split is 21 and
    // 19.
    int count, leftLast, rightLast;
  } cases[] = {{1, 1, 2}, {2, 2, 3}, {10, 6, 11}, {11, 6, 12}, {39, 20, 40}, {40, 21, 40}};
  for (const auto& c : cases) {
    ResetConsole();
    session = StartSession();
    SetNumberedEntries(c.count);
    DrawEntryList(puzzle, "(Available)");
    auto text = [&](int i) { return i > c.count ? std::string("(Available)") : NumberedText(i); };
    for (int i = 1; i <= c.leftLast; ++i) EXPECT_EQ(Text(1, 3 + i, 17), ListLine(i, text(i), 17)) << c.count << Dump();
    EXPECT_EQ(Text(1, 4 + c.leftLast, 17), std::string(17, ' ')) << c.count;
    for (int i = c.leftLast + 1; i <= c.rightLast; ++i) {
      // The right column starts again at row 4: with 10 entries, entry 7 gives 4 + 7 - 6 - 1 = 4
      // and the spare slot 11 gives row 8.
      const int row = 4 + i - c.leftLast - 1;
      const std::string line = " " + std::to_string(i) + ": " + text(i);
      EXPECT_EQ(Text(65, row, static_cast<int>(line.size())), line) << c.count << Dump();
    }
    EXPECT_EQ(Dump().find("(Available)") != std::string::npos, c.count < 40) << c.count;
  }
  // clang-format on
}

TEST_F(EntryListTest, TenEntriesColoursAndColumns) {
  SetNumberedEntries(10);
  Unplace(3);
  Unplace(8);
  Draw("(Available)");
  ExpectMagentaColumns();
  for (int i = 1; i <= 6; ++i) {
    const int fg = i == 3 ? LightCyan : Yellow;
    EXPECT_EQ(Text(1, 3 + i, 17), ListLine(i, NumberedText(i), 17));
    EXPECT_TRUE(Colours(1, 8, 3 + i, fg, Magenta)) << i;
  }
  for (int i = 7; i <= 10; ++i) {
    const int fg = i == 8 ? LightCyan : Yellow;
    EXPECT_EQ(Text(65, i - 3, 16), ListLine(i, NumberedText(i), 16));
    EXPECT_TRUE(Colours(65, 72, i - 3, fg, Magenta)) << i;
  }
  EXPECT_EQ(Text(65, 8, 16), " 11: (Available)");
  // The spare slot has the colour of an unplaced entry, and its line fills the column: 5 cells for
  // the number, 11 for the label.
  EXPECT_TRUE(Colours(65, 80, 8, LightCyan, Magenta));
  for (int y = 9; y <= 25; ++y) EXPECT_EQ(Text(65, y, 16), std::string(16, ' ')) << y;
  // The screen outside the columns is not touched.
  EXPECT_EQ(Text(18, 4, 47), std::string(47, ' '));
}

TEST_F(EntryListTest, FortyEntriesFillTwentyOneAndNineteenRowsWithoutALabel) {
  SetNumberedEntries(40);
  Unplace(21);
  Unplace(40);
  Draw("(Available)");  // no spare slot: no label
  ExpectMagentaColumns();
  for (int i = 1; i <= 21; ++i) {
    EXPECT_EQ(Text(1, 3 + i, 17), ListLine(i, NumberedText(i), 17));
    EXPECT_EQ(Fg(2, 3 + i), i == 21 ? LightCyan : Yellow) << i;
  }
  EXPECT_EQ(Text(1, 25, 17), std::string(17, ' '));
  for (int i = 22; i <= 40; ++i) {
    EXPECT_EQ(Text(65, i - 18, 16), ListLine(i, NumberedText(i), 16));
    EXPECT_EQ(Fg(66, i - 18), i == 40 ? LightCyan : Yellow) << i;
  }
  EXPECT_EQ(Text(65, 23, 16), std::string(16, ' '));
  EXPECT_EQ(Dump().find("Available"), std::string::npos);
}

TEST_F(EntryListTest, ALongTextContinuesOnTheNextRowOfItsColumn) {
  // The number takes 4 of the 17 cells, so 13 digits fit on the first row. The other 11 go below
  // it without an indent and push entry 2 down to row 6.
  SetEntries(puzzle, {std::string(24, '9'), "12", "34"});
  DrawEntryList(puzzle, "");
  EXPECT_EQ(Text(1, 4, 17), " 1: " + std::string(13, '9'));
  EXPECT_EQ(Text(1, 5, 17), std::string(11, '9') + std::string(6, ' '));
  EXPECT_EQ(Text(1, 6, 17), ListLine(2, "12", 17));
}

TEST_F(EntryListTest, EditCluesShowsTheAvailableSlotAndEmptiesItAtTheEnd) {
  SetNumberedEntries(10);
  Keys(Line("0"));
  EXPECT_FALSE(RunOutOfKeys(EditCluesAndTitle));
  EXPECT_EQ(Text(65, 8, 16), " 11: (Available)");
  // The label is for display: it must not stay behind as the text of entry 11.
  EXPECT_EQ(puzzle.Entries[11].Text, "");
  EXPECT_EQ(puzzle.EntryCount, 10);
}

}  // namespace
}  // namespace gw::test
