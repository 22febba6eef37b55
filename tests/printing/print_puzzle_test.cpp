/*
 * Drives the Print command with scripted keys and compares what reaches the printer, the screen
 * and the puzzle with expected values. The expected Sums pages are written out in full as
 * constants and serve both the byte-for-byte tests and the table of endings, where a printout
 * begins with the single blank of the printer test. Further tests replace the printer with a
 * failing one, or skip the command and build the grid picture from a page model directly.
 */
#include "screens/printing/print_puzzle.h"

#include <gtest/gtest.h>

#include <functional>

#include "engines/pages/page_model.h"
#include "engines/pages/text_pages.h"
#include "printing/print_test_support.h"
#include "support/case_names.h"
#include "support/puzzle_grid.h"

namespace gw::test {
namespace {

std::string Blanks(int n) { return std::string(n, ' '); }

// UTF-8 lines ended by LF as the printer's code page 437 lines ended by CR LF.
std::string PrinterLines(const std::string& utf8) {
  std::string out;
  // The text is converted before the carriage returns go in. In code page 437 a character is one
  // byte, so widths can be counted with size().
  for (char ch : Cp437(utf8)) {
    if (ch == '\n') out += '\r';
    out += ch;
  }
  return out;
}

// The grid is 5 squares by 3. A square takes 3 by 3 characters and the shaded border one on each
// side, so the picture is 17 wide and 11 high, with a blank closing each line. The clue columns
// are 36 wide with 4 blanks between them: "1.  Count up" is 12 characters and gets 24 blanks. The
// form feed stands on a line of its own.
const std::string SumsBlankPage = "Sums" + Blanks(36) + "Name:                   Form:" + Blanks(11) + "\r\n" +
                                  " \r\n" +
                                  PrinterLines(
                                      "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒ \n"
                                      "▒1─┐┌─┐2─┐▒▒▒▒▒▒▒ \n"
                                      "▒│ ││ ││ │▒▒▒▒▒▒▒ \n"
                                      "▒└─┘└─┘└─┘▒▒▒▒▒▒▒ \n"
                                      "▒▒▒▒▒▒▒┌─┐▒▒▒▒▒▒▒ \n"
                                      "▒▒▒▒▒▒▒│ │▒▒▒▒▒▒▒ \n"
                                      "▒▒▒▒▒▒▒└─┘▒▒▒▒▒▒▒ \n"
                                      "▒▒▒▒▒▒▒┌─┐▒▒▒▒▒▒▒ \n"
                                      "▒▒▒▒▒▒▒│ │▒▒▒▒▒▒▒ \n"
                                      "▒▒▒▒▒▒▒└─┘▒▒▒▒▒▒▒ \n"
                                      "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒ \n") +
                                  " \r\n" + "Across Clues:" + Blanks(27) + "Down Clues:\r\n" + "1.  Count up" +
                                  Blanks(24) + "    " + "2.  Three more" + Blanks(22) + "\r\n" + "\f\r\n";

// A row is 4 blanks and then 2 characters for each of the 5 squares, 14 in all. The third column
// therefore starts after 4 + 2 * 2 = 8 characters, where the 4 and the 5 stand under the 3.
const std::string SumsSolutionPage =
    "Solution for: Sums\r\n"
    " \r\n"
    "    1 2 3     \r\n"
    "        4     \r\n"
    "        5     \r\n"
    "\f\r\n";

class PrintPuzzleTest : public PrintTest {};

TEST_F(PrintPuzzleTest, SumsPrintsTheTestBlankTheBlankPuzzleAndTheSolutionByteForByte) {
  SumsPuzzle(puzzle);
  Keys(Type("yy"));
  session.menu.choice = PrintPuzzle(session);
  EXPECT_EQ(KeysLeft(), 0u);
  EXPECT_EQ(session.menu.choice, PrintItem);
  const std::string printed = Printed();
  // The leading blank is the one sent by the printer test, ahead of the first page.
  EXPECT_EQ(printed, " " + SumsBlankPage + SumsSolutionPage);
  EXPECT_TRUE(Showed(" Do you want to print the crossnumber blank? "));
  EXPECT_TRUE(Showed(" Do you want to print the crossnumber solution? "));
}

// Ten entries down from the ten squares of the top row, numbered 1 to 10: the number 10 takes
// the corner and the middle of the top edge of its square, the lower ones the corner only.
TEST_F(PrintPuzzleTest, ClueNumberTenFillsTwoCharactersOfItsSquareAndItsClueLine) {
  puzzle.GridWidth = 10;
  puzzle.GridHeight = 2;
  puzzle.Title = "Ten";
  // The entries are typed from right to left: entry 1 starts in column 10 and entry 10 in column
  // 1. Their numbers must therefore come from the place in the grid, not from the order of typing.
  for (int i = 1; i <= 10; ++i) PutEntry(puzzle, i, "12", 11 - i, 1, 'D', "Clue " + std::to_string(11 - i));
  Keys(Type("yn"));
  session.menu.choice = PrintPuzzle(session);
  // Ten squares of 3 characters and a border on both sides make 32. The shade is already in the
  // printer's code page here, so it stays outside PrinterLines, which expects UTF-8.
  const std::string shade(32, '\xB1');
  auto squares = [](const std::string& square) {
    std::string row;
    for (int i = 0; i < 10; ++i) row += square;
    return "▒" + row + "▒ \n";
  };
  std::string clueLines;
  for (int i = 1; i <= 10; ++i) {
    // One blank fewer after "10." keeps the number part 4 characters wide, so the clues stay
    // aligned.
    const std::string down = std::to_string(i) + (i < 10 ? ".  " : ". ") + "Clue " + std::to_string(i);
    // No entry runs across, so the left column is 36 blanks, followed by the 4 between the
    // columns.
    clueLines += Blanks(36) + "    " + down + Blanks(36 - static_cast<int>(down.size())) + "\r\n";
  }
  const std::string page =
      "Ten" + Blanks(37) + "Name:                   Form:" + Blanks(11) + "\r\n" + " \r\n" + shade + " \r\n" +
      PrinterLines("▒1─┐2─┐3─┐4─┐5─┐6─┐7─┐8─┐9─┐10┐▒ \n" + squares("│ │") + squares("└─┘") + squares("┌─┐") +
                   squares("│ │") + squares("└─┘")) +
      shade + " \r\n" + " \r\n" + "Across Clues:" + Blanks(27) + "Down Clues:\r\n" + clueLines + "\f\r\n";
  EXPECT_EQ(Printed(), " " + page);
  EXPECT_EQ(puzzle.Entries[10].ClueNo, 10);
}

TEST(PrintedPageWidthsTest, LinesOfTheSumsPagesHaveTheirWidths) {
  auto lines = [](const std::string& page) {
    std::vector<std::size_t> widths;
    // A line is counted without its CR LF, and text after the last CR LF would not count as a
    // line.
    for (std::size_t at = 0, end; (end = page.find("\r\n", at)) != std::string::npos; at = end + 2)
      widths.push_back(end - at);
    return widths;
  };
  const std::vector<std::size_t> blank = lines(SumsBlankPage);
  // Title, blank line, 11 lines of picture, blank line, heading, one clue line and the form feed
  // make 17.
  ASSERT_EQ(blank.size(), 17u);
  EXPECT_EQ(blank[0], 80u);   // title
  EXPECT_EQ(blank[2], 18u);   // picture
  // "Across Clues:" (13), 27 blanks and "Down Clues:" (11) make 51; the heading has no blanks
  // after it, unlike the clue lines.
  EXPECT_EQ(blank[14], 51u);  // heading
  EXPECT_EQ(blank[15], 76u);  // the one clue line
  EXPECT_EQ(blank[16], 1u);   // form feed
  EXPECT_EQ(lines(SumsSolutionPage)[2], 14u);
}

TEST_F(PrintPuzzleTest, TheBlankPuzzleLeavesTheEntriesOrderedAndNumberedAndUnsavedAlone) {
  // Both values are tried, so that a Print which set the flag and one which cleared it would each
  // be caught.
  for (bool unsaved : {false, true}) {
    session = StartSession();
    session.menu.choice = PrintItem;
    SumsPuzzle(puzzle);
    session.unsaved = unsaved;
    Keys(Type("yn"));
    session.menu.choice = PrintPuzzle(session);
    EXPECT_EQ(puzzle.Entries[1].Text, "123");
    EXPECT_EQ(puzzle.Entries[1].ClueNo, 1);
    EXPECT_EQ(puzzle.Entries[2].Text, "345");
    EXPECT_EQ(puzzle.Entries[2].Clue, "Three more");
    EXPECT_EQ(puzzle.Entries[2].ClueNo, 2);
    EXPECT_EQ(session.unsaved, unsaved);
  }
}

TEST_F(PrintPuzzleTest, TheSolutionAloneChangesNothingAndClearsNoScreen) {
  SumsPuzzle(puzzle);
  // A copy of the whole puzzle, so a change to the title, the grid or the flags of an entry would
  // show as well as a new order.
  const Puzzle before = puzzle;
  Keys(Type("ny"));
  session.menu.choice = PrintPuzzle(session);
  EXPECT_EQ(puzzle, before);
  EXPECT_EQ(Printed(), " " + SumsSolutionPage);
  EXPECT_TRUE(Showed(" Do you want to print the crossnumber solution? "));
}

struct Ending {
  const char* name;
  std::function<void(Puzzle&)> setup;
  // The keys must be used up exactly, which KeysLeft checks: a refusal takes one Return, and a
  // Print that goes ahead takes one answer for each of the two questions.
  KeyScript keys;
  MenuItem menuChoice;
  std::string message;  // empty: none
  std::string printed;
};
// Without this GoogleTest would show a failing case as raw bytes.
void PrintTo(const Ending& c, std::ostream* os) { *os << c.name; }

class PrintEndingTest : public PrintTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(PrintEndingTest, EndsWithItsMessageMenuChoiceAndPrintout) {
  const Ending& e = GetParam();
  e.setup(puzzle);
  Keys(e.keys);
  session.menu.choice = PrintPuzzle(session);
  EXPECT_EQ(KeysLeft(), 0u);
  EXPECT_EQ(session.menu.choice, e.menuChoice);
  if (!e.message.empty()) {
    EXPECT_TRUE(ShowedMessage(e.message)) << Dump();
  }
  EXPECT_EQ(Printed(), e.printed);
}

const std::string Digits24 = "123456789012345678901234";

// The refusals come before the first question, so their printout is empty and their keys are a
// single Return. Too few entries send the user to create or edit entries, a missing clue to edit
// the clues.
INSTANTIATE_TEST_SUITE_P(
    Endings, PrintEndingTest,
    ::testing::Values(Ending{"NoEntries", [](Puzzle&) {}, Return, CreateItem, " No numbers have been entered yet! ",
                             ""},
                      Ending{"OneEntry", [](Puzzle& puzzle) { PutEntry(puzzle, 1, "123", 1, 1, 'A', "Count up"); },
                             Return, EditEntriesItem, " Only one number has been entered so far! ", ""},
                      Ending{"PlacedEntryWithoutClue",
                             [](Puzzle& puzzle) {
                               SumsPuzzle(puzzle);
                               // Entry 1 is 345, as nothing has put the entries in order yet, and
                               // so the message names 345.
                               puzzle.Entries[1].Clue = "";
                             },
                             Return, EditCluesItem, " 345 does not have a clue. ", ""},
                      // A blank, the 24 digits and the first 15 characters of " does not have a clue. ".
                      Ending{"TwentyFourDigitsWithoutClueGiveFortyCharacters",
                             [](Puzzle& puzzle) {
                               // The grid is widened so that 24 digits fit across. The second
                               // entry has its clue and is there because a puzzle with one entry
                               // is turned away earlier, with another message.
                               puzzle.GridWidth = 24;
                               PutEntry(puzzle, 1, Digits24, 1, 1, 'A');
                               PutEntry(puzzle, 2, "12", 1, 1, 'D', "Down");
                             },
                             Return, EditCluesItem, " " + Digits24 + " does not have ", ""},
                      Ending{"UnplacedEntryNeedsNoClue",
                             [](Puzzle& puzzle) {
                               SumsPuzzle(puzzle);
                               // Position 0, 0 and direction 'N' leave the entry outside the grid.
                               // It has no clue, yet both questions are still asked.
                               PutEntry(puzzle, 3, "999", 0, 0, 'N');
                             },
                             Type("nn"), PrintItem, "", ""},
                      // A file keeps the test blank until a page follows it.
                      Ending{"NoToBoth", [](Puzzle& puzzle) { SumsPuzzle(puzzle); }, Type("NN"), PrintItem, "", ""},
                      Ending{"SolutionOnly", [](Puzzle& puzzle) { SumsPuzzle(puzzle); }, Type("nY"), PrintItem, "",
                             " " + SumsSolutionPage},
                      Ending{"BlankOnly", [](Puzzle& puzzle) { SumsPuzzle(puzzle); }, Type("yn"), PrintItem, "",
                             " " + SumsBlankPage}),
    test::ByName);

// A printer that answers the test and then fails, as one switched off in the middle of a page.
class FailingAfterTest : public PrinterPort {
 public:
  bool Test() override { return true; }
  bool Write(const std::string&) override { return false; }
  // The end of the job reports nothing, so the message the test looks for must come from the
  // failed Write.
  PrinterMessage EndJob(bool, JobWatch&) override { return {}; }
};

TEST_F(PrintPuzzleTest, APrinterFailingInTheMiddleIsToldAndThePuzzleStays) {
  UsePrinter(std::make_unique<FailingAfterTest>());
  SumsPuzzle(puzzle);
  session.unsaved = true;
  // One answer and one Return for the message. A solution question after the failure would find no
  // key, and RunOutOfKeys would then return true.
  Keys(Type("y") + Return);
  // No solution question after the failure.
  EXPECT_FALSE(RunOutOfKeys([this] { session.menu.choice = PrintPuzzle(session); }));
  EXPECT_TRUE(ShowedMessage(PrinterFailedMessage));
  EXPECT_EQ(session.menu.choice, PrintItem);
  EXPECT_EQ(puzzle.EntryCount, 2);
  // "Three more" belongs to 345, which was typed first. Finding it at place 2 shows that the
  // entries were put in order before the write failed and stay so.
  EXPECT_EQ(puzzle.Entries[2].Clue, "Three more");
  EXPECT_TRUE(session.unsaved);
  EXPECT_GE(std::string(PrinterFailedMessage).size(), 12u);
  EXPECT_LE(std::string(PrinterFailedMessage).size(), 75u);
}

TEST_F(PrintPuzzleTest, AClueWithAWordTooLongIsToldAndThePageIsPrintedCut) {
  SumsPuzzle(puzzle);
  // Entry 2 as typed is 123, the entry across. Its word of 40 letters is wider than the whole
  // column of 36, so no line can hold it.
  puzzle.Entries[2].Clue = "Count " + std::string(40, 'u');
  // The message comes while the blank puzzle is being made, so its Return stands between the two
  // answers.
  Keys(Type("y") + Return + Type("n"));
  session.menu.choice = PrintPuzzle(session);
  EXPECT_EQ(KeysLeft(), 0u);
  EXPECT_TRUE(ShowedMessage("Clue contains a word which is too long!"));
  const std::string printed = Printed();
  // "1.  Count " is 10 characters and 26 blanks fill the column to 36: the long word is left out
  // and the rest of the line is kept.
  EXPECT_NE(printed.find("1.  Count " + Blanks(26) + "    2.  Three more"), std::string::npos);
  // The line where the word would have gone is still printed, with both columns blank, just before
  // the form feed.
  EXPECT_NE(printed.find(Blanks(36) + "    " + Blanks(36) + "\r\n\f\r\n"), std::string::npos);
}

TEST_F(PrintPuzzleTest, ABlankPrintoutStartsOnAnEmptyScreen) {
  SumsPuzzle(puzzle);
  Keys(Type("yn"));
  session.menu.choice = PrintPuzzle(session);
  // The solution question is drawn over the screen the blank printout left.
  EXPECT_EQ(Row(1), Blanks(80));
  EXPECT_EQ(Row(25), Blanks(80));
  EXPECT_TRUE(Colours(1, 80, 25, session.palette.text, session.palette.back));
}

TEST(GridPictureTest, TheLargestGridGivesSeventyFourByFortyFourWithTwoDigitNumbers) {
  Puzzle puzzle = StartSession().puzzle;
  puzzle.GridWidth = 24;
  puzzle.GridHeight = 14;
  // Odd rows start at column 1 and even rows at 22, the last place where three digits fit in 24
  // columns. With one entry in each row the clue number equals the row, which gives numbers of two
  // digits from row 10 on.
  for (int row = 1; row <= 13; ++row) PutEntry(puzzle, row, "123", row % 2 == 0 ? 22 : 1, row, 'A', "Clue");
  PreparePrintOrder(puzzle);
  const PageModel model = BuildPageModel(puzzle);
  const GridPicture picture = BuildGridPicture(model);
  ASSERT_EQ(picture.size(), 44u);
  for (const std::string& row : picture) ASSERT_EQ(row.size(), 74u);
  EXPECT_EQ(picture[0], std::string(74, '\xB1'));
  EXPECT_EQ(picture[43], std::string(74, '\xB1'));
  // Number 7, across from (1, 7): only the corner.
  EXPECT_EQ(picture[19].substr(0, 5),
            "\xB1"
            "7\xC4\xBF\xDA");
  // Number 12, across from (22, 12): the corner and the middle of the top edge.
  EXPECT_EQ(picture[34].substr(63, 11),
            "\xB1"
            "12\xBF\xDA\xC4\xBF\xDA\xC4\xBF\xB1");
  // The middle line of the same three squares, which are empty in the blank puzzle. Column 22
  // begins at 1 + 3 * 21 = 64, so the piece from 63 takes in the shade before it and the border
  // after it.
  EXPECT_EQ(picture[35].substr(63, 11), "\xB1\xB3 \xB3\xB3 \xB3\xB3 \xB3\xB1");
  EXPECT_EQ(picture[42].substr(0, 4), "\xB1\xB1\xB1\xB1");  // row 14 is empty

  // Empty clue columns will do, as the loop below reads the picture lines alone.
  const std::string page = BlankPuzzlePage(model, ClueColumn{}, ClueColumn{});
  // The first match is the end of the title line and the line with one blank; 5 characters on, the
  // picture begins.
  std::size_t at = page.find("\r\n \r\n") + 5;
  for (int row = 0; row < 44; ++row) {
    const std::size_t end = page.find("\r\n", at);
    // The 74 characters of the picture and the blank that closes the line.
    ASSERT_EQ(end - at, 75u) << "picture row " << row;
    at = end + 2;
  }
}

}  // namespace
}  // namespace gw::test
