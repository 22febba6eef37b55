/*
 * Checks how the printed clue list is made: entries are sorted and numbered by their start
 * squares, then each clue is broken into lines of fixed width in a column with limited room.
 * Tables of cases drive both halves, with PutEntry filling the puzzle for them. In the second half
 * a problem returned by the layout is shown in a message box that waits for a key. Those tests
 * therefore queue Return keys beforehand and count the keys left to learn how many boxes appeared.
 */
#include "engines/pages/clue_lists.h"

#include <gtest/gtest.h>

#include <vector>

#include "engines/pages/page_model.h"
#include "printing/print_test_support.h"
#include "screens/console/boxes.h"
#include "screens/printing/printer_messages.h"
#include "support/case_names.h"

namespace gw::test {
namespace {

// An entry as typed, with column and row counted from 1. An entry not placed has 0, 0 and the
// direction 'N'.
struct Placed {
  std::string text;
  int col, row;
  char dir;
};

// The last two lists run side by side: the entry at a place in the new order must have the text
// and the number at that place.
struct OrderCase {
  const char* name;
  std::vector<Placed> typed;
  std::vector<std::string> ordered;  // texts after PreparePrintOrder
  std::vector<int> numbers;          // ClueNo given, in the new order
};
// GoogleTest finds this by the argument's type and prints the case's name in its messages instead
// of the raw bytes of the struct.
void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

class PrintOrderTest : public ::testing::TestWithParam<OrderCase> {
 protected:
  Puzzle puzzle = StartSession().puzzle;  // as the start-up leaves it
};

TEST_P(PrintOrderTest, SortsByStartSquareAndNumbersDistinctSquares) {
  const OrderCase& c = GetParam();
  for (std::size_t i = 0; i < c.typed.size(); ++i) {
    const Placed& p = c.typed[i];
    // The clue is built from the text, so a sort that moved texts without their clues would show
    // up below.
    PutEntry(puzzle, static_cast<int>(i) + 1, p.text, p.col, p.row, p.dir, "clue of " + p.text);
  }
  PreparePrintOrder(puzzle);
  for (std::size_t i = 0; i < c.ordered.size(); ++i) {
    const Entry& e = puzzle.Entries[i + 1];
    SCOPED_TRACE("entry " + std::to_string(i + 1));
    EXPECT_EQ(e.Text, c.ordered[i]);
    EXPECT_EQ(e.Clue, "clue of " + c.ordered[i]);  // whole entries move
    EXPECT_EQ(e.ClueNo, c.numbers[i]);
  }
}

// In SharedStartSquare, 456 and 4567 both start at column 1 of row 1: they share number 1 and keep
// the order they were typed in. 59, further along the row, gets 2, and 77 in row 3 gets 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrintOrderTest,
    ::testing::Values(OrderCase{"DownBeforeAcross", {{"345", 3, 1, 'D'}, {"123", 1, 1, 'A'}}, {"123", "345"}, {1, 2}},
                      OrderCase{"SharedStartSquare",
                                {{"77", 4, 3, 'A'}, {"456", 1, 1, 'D'}, {"4567", 1, 1, 'A'}, {"59", 3, 1, 'D'}},
                                {"456", "4567", "59", "77"},
                                {1, 1, 2, 3}},
                      OrderCase{"UnplacedToTheFront",
                                {{"12", 2, 1, 'A'}, {"999", 0, 0, 'N'}, {"31", 1, 1, 'D'}, {"888", 0, 0, 'N'}},
                                {"999", "888", "31", "12"},
                                {0, 0, 1, 2}},
                      OrderCase{"RowBeforeColumn",
                                {{"11", 5, 1, 'D'}, {"22", 1, 2, 'A'}, {"33", 2, 1, 'D'}, {"44", 1, 4, 'A'}},
                                {"33", "11", "22", "44"},
                                {1, 2, 3, 4}}),
    test::ByName);

// The 9 must survive, and the count for placed entries still starts at 1: an unplaced entry
// neither receives a number nor uses one up.
TEST(PrintOrderTest, LeavesTheNumberOfAnUnplacedEntryAlone) {
  Puzzle puzzle = StartSession().puzzle;
  PutEntry(puzzle, 1, "55", 0, 0, 'N');
  puzzle.Entries[1].ClueNo = 9;
  PutEntry(puzzle, 2, "12", 1, 1, 'A');
  PreparePrintOrder(puzzle);
  EXPECT_EQ(puzzle.Entries[1].ClueNo, 9);
  EXPECT_EQ(puzzle.Entries[2].ClueNo, 1);
}

// ---- AddClue ----

// Entry i's clue laid out as the Print command lays it, its problem shown in a message box.
void AddEntryClue(const Puzzle& puzzle, int i, ClueColumn& column) {
  const Entry& entry = puzzle.Entries[i];
  if (const auto problem = AddClue(PageClue{entry.ClueNo, entry.Clue.str(), i}, column)) ShowLayoutProblem(*problem);
}

std::string Letters(int n, char ch = 'x') { return std::string(n, ch); }
// A clue of length n with blanks at the given positions (from 1).
std::string WithBlanks(int n, std::vector<int> blanks) {
  // Positions count from 1, hence the step back when indexing.
  std::string s = Letters(n);
  for (int b : blanks) s[b - 1] = ' ';
  return s;
}
// Pads a line with blanks to the column's width. The text must not be longer than that, as the
// subtraction is unsigned and would wrap round to a huge count.
std::string Wide(const std::string& s) { return s + std::string(ClueWidth - s.size(), ' '); }

struct ClueCase {
  const char* name;
  int clueNo;
  std::string clue;
  std::vector<std::string> lines;  // the lines used, before filling with blanks
  // True when a piece without a blank is too long for its line, which ends the clue with a
  // message.
  bool tooLong;
};
void PrintTo(const ClueCase& c, std::ostream* os) { *os << c.name; }

class AddClueTest : public ScreenTest, public ::testing::WithParamInterface<ClueCase> {};

TEST_P(AddClueTest, LaysTheClueOutOnItsLines) {
  const ClueCase& c = GetParam();
  PutEntry(puzzle, 1, "123", 1, 1, 'A', c.clue);
  puzzle.Entries[1].ClueNo = static_cast<std::uint8_t>(c.clueNo);
  ClueColumn column;
  ClearClueColumn(column);
  column.count = 2;  // the clue goes after two lines already there
  // Queued before the layout, because a message box would wait for it. If the key is still there
  // afterwards, no box was shown.
  Keys(Return);
  AddEntryClue(puzzle, 1, column);
  EXPECT_EQ(KeysLeft(), c.tooLong ? 0u : 1u);
  if (c.tooLong) {
    EXPECT_NE(Dump().find(ClueTooLongMessage), std::string::npos) << Dump();
  }
  ASSERT_EQ(column.count, 2 + static_cast<int>(c.lines.size()));
  for (std::size_t l = 0; l < c.lines.size(); ++l) EXPECT_EQ(column.lines[3 + l], Wide(c.lines[l])) << "line " << l + 1;
  // The line after the clue must still be blank, so nothing was written past the count.
  EXPECT_EQ(column.lines[3 + c.lines.size()], Wide(""));
}

// Twenty characters with the blank. Two of these do not fit on one line, so each takes a line of
// its own.
const std::string Word19 = Letters(19, 'w') + " ";

// The number takes four places and leaves 31 for text on the first line; later lines hold 32. A
// line breaks after the last blank that fits: with a blank at 28 of 40, the first line takes 28
// characters and the second the other 12. Where no blank fits, the line stays without text but is
// counted, and the message appears. A clue also ends after four lines, and what is left over is
// dropped silently.
INSTANTIATE_TEST_SUITE_P(
    Cases, AddClueTest,
    ::testing::Values(
        ClueCase{"OneDigitNumber", 7, "Count up", {"7.  Count up"}, false},
        ClueCase{"TwoDigitNumber", 12, "Count up", {"12. Count up"}, false},
        ClueCase{"EmptyClue", 3, "", {"3."}, false},
        ClueCase{"ThirtyOneWithoutBlank", 1, Letters(31), {"1.  " + Letters(31)}, false},
        ClueCase{"ThirtyTwoWithoutBlank", 1, Letters(32), {"1."}, true},
        ClueCase{"BlankAt28Of40", 2, WithBlanks(40, {28}), {"2.  " + Letters(27) + " ", "    " + Letters(12)}, false},
        ClueCase{
            "BlankAt31", 2, WithBlanks(50, {10, 31}), {"2.  " + WithBlanks(31, {10, 31}), "    " + Letters(19)}, false},
        ClueCase{"BlankOnlyAtTheStartOfTheNextLine", 4, "abc " + Letters(40), {"4.  abc ", ""}, true},
        ClueCase{"FullSecondLine",
                 5,
                 WithBlanks(31 + 32 + 5, {31, 63}),
                 {"5.  " + WithBlanks(31, {31}), "    " + WithBlanks(32, {32}), "    " + Letters(5)},
                 false},
        ClueCase{"FifthLineCutWithoutMessage",
                 9,
                 Word19 + Word19 + Word19 + Word19 + Letters(16, 'z'),
                 {"9.  " + Word19, "    " + Word19, "    " + Word19, "    " + Word19},
                 false}),
    test::ByName);

class ClueColumnTest : public ScreenTest {};

TEST_F(ClueColumnTest, FortyFourLineCluesStopAtTheRoomOfTheColumnWithOneMessage) {
  // The ten letters still fit beside the fourth word, so each clue fills exactly four lines.
  const std::string fourLines = Word19 + Word19 + Word19 + Word19 + Letters(10);
  for (int i = 1; i <= MaxEntries; ++i) {
    PutEntry(puzzle, i, "12", 1, i % 14 + 1, 'A', fourLines);
    puzzle.Entries[i].ClueNo = static_cast<std::uint8_t>(i);
  }
  ClueColumn column;
  ClearClueColumn(column);
  // Two keys for one expected message: a second box would take the spare key and fail the count
  // below.
  Keys(Return + Return);
  for (int i = 1; i <= MaxEntries; ++i) AddEntryClue(puzzle, i, column);
  EXPECT_EQ(KeysLeft(), 1u);  // told once, not for every clue left out
  // the message with a blank each side in its box
  EXPECT_NE(Dump().find("\xBA The clue list is full: the clues that follow are left out!  \xBA"), std::string::npos)
      << Dump();
  EXPECT_EQ(column.count, ClueLines);
  EXPECT_EQ(column.lines[117], Wide("30. " + Word19));
  EXPECT_EQ(column.lines[120], Wide("    " + Word19 + Letters(10)));
}

// The clue needs three lines but finds one. That line is kept, the rest is dropped, and the
// message is shown.
TEST_F(ClueColumnTest, AClueIsCutAtTheLastLine) {
  PutEntry(puzzle, 1, "12", 1, 1, 'A', Word19 + Word19 + Word19);
  puzzle.Entries[1].ClueNo = 40;
  ClueColumn column;
  ClearClueColumn(column);
  column.count = ClueLines - 1;
  Keys(Return);
  AddEntryClue(puzzle, 1, column);
  EXPECT_EQ(KeysLeft(), 0u);
  EXPECT_EQ(column.count, ClueLines);
  EXPECT_EQ(column.lines[ClueLines], Wide("40. " + Word19));
}

// Clearing touches the text only, so a column that is used again needs its count set back
// separately.
TEST(ClearClueColumnTest, BlanksEveryLineAndKeepsTheCount) {
  ClueColumn column;
  column.count = 5;
  column.lines[120] = "junk";
  ClearClueColumn(column);
  EXPECT_EQ(column.count, 5);
  for (int l = 1; l <= ClueLines; ++l) EXPECT_EQ(column.lines[l], std::string(ClueWidth, ' '));
}

}  // namespace
}  // namespace gw::test
