// The first whole road through the real program, as a new user takes it: Create with its
// prompts and refusals, the progress box, the puzzle display, Show, Auto Fit and Refit, and
// the item the menu opens on after each of them.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "screens/console/boxes.h"
#include "shell/command_table.h"
#include "tmux/road_steps.h"
#include "tmux/tmux_session.h"

namespace gw::test {
namespace {

constexpr char Heading[] = "                           Creating a New Crossnumber";
constexpr char TitlePrompt[] = "Input the crossnumber title (max. 38 characters), type QUIT to abandon:";
constexpr char AcrossPrompt[] = "Number of squares across, max: 24... ";
constexpr char DownPrompt[] = "Number of squares down, max: 14...";
constexpr char ListPrompt[] = "Please enter your list of numbers (<RETURN> to finish):";
constexpr char PlainQuit[] = "   Are you really sure that you want to QUIT?   ";

// Ten numbers, typed longest first, so that Create's sort keeps their order.
const std::vector<std::string> TenNumbers = {"314159", "271828", "13579", "1234", "4321",
                                             "2468",   "8642",   "789",   "975",  "56"};

// One grid row as the display writes it: a blank before each square (full stop: blank square).
std::string Squares(const std::string& cells) {
  std::string row;
  for (char c : cells) row += std::string(" ") + (c == '.' ? ' ' : c);
  return row;
}

// The display's rows 1 to 24: heading, grid, side panel, why numbers were left out (from row
// 19) and summary line.
std::vector<std::string> Display(const std::string& title, const std::vector<std::string>& grid,
                                 const std::vector<std::string>& panel, int summaryColumn, const std::string& summary,
                                 const std::vector<std::string>& reasons = {}) {
  std::vector<std::string> rows(24, std::string(80, ' '));
  for (std::size_t i = 0; i < reasons.size(); ++i) rows[18 + i] = Line({{2, reasons[i]}});
  rows[1] = Line({{10, "Your Crossword: " + title}});
  for (std::size_t y = 0; y < grid.size(); ++y) rows[3 + y] = Line({{10, Squares(grid[y])}});
  for (std::size_t i = 0; i < panel.size(); ++i) rows[2 + i].replace(59, 21, Line({{1, panel[i]}}).substr(0, 21));
  rows[23] = Line({{summaryColumn, summary + ". Press any key to continue."}});
  return rows;
}

class ConstructionRoadTest : public TmuxTest {
 protected:
  void SetUp() override {
    TmuxTest::SetUp();
    if (IsSkipped()) return;
    ASSERT_NO_FATAL_FAILURE(ToHomeScreen(s));  // colour: light grey on blue
  }

  // Waits until the screen's first rows are these (a capture may catch a screen half drawn),
  // then compares them row by row.
  void ExpectRows(const std::vector<std::string>& rows) {
    (void)s.WaitUntil([&] {
      const std::vector<std::string> now = s.Rows();
      return now.size() >= rows.size() && std::equal(rows.begin(), rows.end(), now.begin());
    });
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(s.Row(static_cast<int>(i + 1)), rows[i]) << "row " << i + 1;
  }

  // The item whose tag the menu highlights, white on cyan; 0 for none.
  int Highlighted() {
    for (const MenuItem item : MenuItems())
      if (MenuHighlights(s, item)) return ItemNumber(item);
    return 0;
  }

  // A key ends the display; the menu opens on the item.
  testing::AssertionResult BackToMenuOn(MenuItem item) {
    s.Type("x");
    if (!s.WaitForRow(25, "Esc Exit")) return testing::AssertionFailure() << "no menu:\n" << s.Screen();
    if (!s.WaitUntil([&] { return Highlighted() == ItemNumber(item); }))
      return testing::AssertionFailure() << "the menu opened on item " << Highlighted() << ", not " << item;
    return testing::AssertionSuccess();
  }

  TmuxSession s;
};

const std::vector<std::string> AllPlacedGrid = {"1234........", ".7.3.5......", ".1.2468.1...", ".8.1..6.3...",
                                                ".2..314159..", "789...2.7...", "..7.....9...", "..5........."};

TEST_F(ConstructionRoadTest, CreateTenNumbersWatchTheDotsAndReadTheDisplay) {
  Reply(s, "1");
  ASSERT_TRUE(s.WaitForRow(4, TitlePrompt));
  EXPECT_EQ(s.Row(1), Line({{1, Heading}}));
  EXPECT_EQ(s.ColourAt(1, 28), (CellColours{LightGreen, Blue}));
  EXPECT_EQ(s.ColourAt(4, 1), (CellColours{LightGrey, Blue}));
  EXPECT_TRUE(s.CursorShown());
  Reply(s, "Maths week");
  ASSERT_TRUE(s.WaitForRow(10, AcrossPrompt));
  // 25, 0 and abc are refused without a word: the prompt is written again below.
  for (const char* refused : {"25", "0", "abc"}) Reply(s, refused);
  ASSERT_TRUE(s.WaitForRow(16, AcrossPrompt));
  // clang-format off
  const std::vector<std::string> sizes = {
      TitlePrompt, "Maths week", "", "Input the grid size:", "<RETURN> only for maximum size, type QUIT to abandon",
      "", AcrossPrompt, "25", AcrossPrompt, "0", AcrossPrompt, "abc", AcrossPrompt};
  for (std::size_t i = 0; i < sizes.size(); ++i) EXPECT_EQ(s.Row(static_cast<int>(4 + i)), Line({{1, sizes[i]}}));
  Reply(s, "12");
  ASSERT_TRUE(s.WaitForRow(19, DownPrompt));
  EXPECT_EQ(s.Row(18), Line({}));
  Reply(s, "8");

  // The entry list: a one-digit reply and one with a letter are told why and ask for the same
  // number again.
  ASSERT_TRUE(s.WaitForRow(4, ListPrompt));
  EXPECT_EQ(s.Row(1), Line({{1, Heading}}));
  EXPECT_EQ(s.ColourAt(1, 28), (CellColours{LightGrey, Blue}));
  Reply(s, "7");
  Reply(s, "12a");
  ASSERT_TRUE(s.WaitForRow(9, "1: "));
  EXPECT_EQ(s.Row(5), Line({{1, "1: 7"}}));
  EXPECT_EQ(s.Row(6), Line({{4, "An answer needs 2 to 24 digits"}}));
  EXPECT_EQ(s.ColourAt(6, 4), (CellColours{Yellow, Blue}));
  EXPECT_EQ(s.Row(7), Line({{1, "1: 12a"}}));
  EXPECT_EQ(s.Row(8), Line({{4, "Digits only"}}));
  TypeEntries(s, TenNumbers);
  for (std::size_t i = 0; i < TenNumbers.size(); ++i)
    EXPECT_EQ(s.Row(static_cast<int>(9 + i)), Line({{1, std::to_string(i + 1) + ": " + TenNumbers[i]}}));

  // The empty reply ends the list; the search runs 24 trials (ten on row 3, ten on row 2,
  // four on row 1, where the fourth places every number), one dot each, before the display.
  s.RecordOutput();
  Reply(s, "");
  ASSERT_TRUE(s.WaitForRow(2, "Your Crossword: Maths week"));
  ASSERT_TRUE(s.WaitUntil([&] { return s.RecordedOutput().find("Your Crossword") != std::string::npos; }));
  const std::string output = s.RecordedOutput();
  const std::string search = output.substr(0, output.find("Your Crossword"));
  EXPECT_NE(search.find("Constructing the Crossnumber"), std::string::npos);
  EXPECT_NE(search.find("The program is now looking for the best fit, please wait!"), std::string::npos);
  EXPECT_EQ(std::count(search.begin(), search.end(), '.'), 24);

  ExpectRows(Display("Maths week", AllPlacedGrid, {"Grid size:", "12 by 8"}, 5, "All the numbers have been placed"));
  EXPECT_EQ(s.ColourAt(2, 10), (CellColours{LightGreen, Blue}));
  EXPECT_EQ(s.ColourAt(4, 11), (CellColours{LightGrey, Blue}));
  EXPECT_EQ(s.ColourAt(3, 60), (CellColours{LightGrey, Blue}));
  EXPECT_EQ(s.ColourAt(24, 5), (CellColours{LightGrey, Blue}));
  EXPECT_FALSE(s.CursorShown());
  EXPECT_TRUE(BackToMenuOn(EnterCluesItem));  // Enter clues
}

TEST_F(ConstructionRoadTest, ShowAutoFitAndRefitTwice) {
  StartCreate(s, "Maths week", "12", "8");
  TypeEntries(s, TenNumbers);
  Reply(s, "");
  ASSERT_TRUE(s.WaitForRow(24, "All the numbers have been placed"));
  const std::vector<std::string> all =
      Display("Maths week", AllPlacedGrid, {"Grid size:", "12 by 8"}, 5, "All the numbers have been placed");
  ASSERT_TRUE(BackToMenuOn(EnterCluesItem));

  // F4 shows the same puzzle again.
  s.Press({"F4"});
  ASSERT_TRUE(s.WaitForRow(2, "Your Crossword"));
  ExpectRows(all);
  ASSERT_TRUE(BackToMenuOn(EditEntriesItem));

  // F8 fits the numbers again in their order, which is already sorted: the same grid.
  s.Press({"F8"});
  ASSERT_TRUE(s.WaitForRow(2, "Your Crossword"));
  ExpectRows(all);
  ASSERT_TRUE(BackToMenuOn(PrintItem));

  // Refit: start entry 1 on row 2, then entry 2 on row 1.
  s.Type("6");
  ASSERT_TRUE(s.WaitUntil([&] { return Highlighted() == 6; }));
  s.Press({"Enter"});
  ASSERT_TRUE(s.WaitForRow(24, "7 numbers have been placed"));
  ExpectRows(Display("Maths week",
                     {"............", "314159......", ".3.2........", ".5.3........", ".7.4321.....",
                      ".9...4......", "....56......", ".....8642..."},
                     {"Grid size:", "12 by 8", "", "Unused numbers:", "", "271828", "789", "975"}, 2,
                     "7 numbers have been placed, out of 10", {"271828, 789, 975: no crossing place left"}));
  EXPECT_EQ(s.Row(25), Line({{2, "F9 may place more"}}));
  EXPECT_EQ(s.ColourAt(25, 2), (CellColours{Yellow, Blue}));
  ASSERT_TRUE(BackToMenuOn(RefitItem));

  s.Press({"Enter"});
  ASSERT_TRUE(s.WaitForRow(24, "9 numbers have been placed"));
  ExpectRows(Display("Maths week",
                     {"271828......", "4.3..6..3...", "6.56.4321...", "8.7..2..4...", "..975...1...",
                      "...8....5...", "...9....9...", "............"},
                     {"Grid size:", "12 by 8", "", "Unused numbers:", "", "1234"}, 2,
                     "9 numbers have been placed, out of 10", {"1234: no crossing place left"}));
  ASSERT_TRUE(BackToMenuOn(RefitItem));

  // The refits changed the puzzle.
  s.Press({"Escape"});
  EXPECT_TRUE(s.WaitFor(" Unsaved changes made! Do you still want to QUIT? "));
}

TEST_F(ConstructionRoadTest, UnsavedPuzzleIsKeptOnNoAndQuitAtTheTitleLeavesItEmpty) {
  StartCreate(s, "Pair", "", "");
  TypeEntries(s, {"123", "345"});
  Reply(s, "");
  ASSERT_TRUE(s.WaitForRow(24, "All the numbers have been placed"));
  ASSERT_TRUE(BackToMenuOn(EnterCluesItem));

  const std::string question = " Existing crossnumber will be lost! Do you want to continue?";
  s.Type("1");
  s.Press({"Enter"});
  ASSERT_TRUE(s.WaitFor(question));
  EXPECT_EQ(s.Row(7), Line({{8, "║"}, {11, question}, {73, "║"}}));
  EXPECT_EQ(s.Row(9), Line({{8, "║"}, {33, "Yes or No (Y/N)?"}, {73, "║"}}));
  EXPECT_EQ(s.ColourAt(7, 12), (CellColours{Yellow, Green}));
  // Neither Return nor Esc answers; N keeps the puzzle and the menu opens on item 1.
  s.Press({"Enter", "Escape"});
  s.Type("n");
  ASSERT_TRUE(s.WaitForRow(25, "Esc Exit"));
  ASSERT_TRUE(s.WaitUntil([&] { return Highlighted() == 1; }));
  s.Press({"F4"});
  ASSERT_TRUE(s.WaitForRow(2, "Your Crossword: Pair"));
  ASSERT_TRUE(BackToMenuOn(EditEntriesItem));

  // Y goes on; QUIT in any case at the title abandons with an empty puzzle.
  s.Type("1");
  s.Press({"Enter"});
  ASSERT_TRUE(s.WaitFor(question));
  s.Type("y");
  ASSERT_TRUE(s.WaitForRow(4, TitlePrompt));
  Reply(s, "qUiT");
  ASSERT_TRUE(s.WaitForRow(25, "Esc Exit"));
  ASSERT_TRUE(s.WaitUntil([&] { return Highlighted() == 1; }));
  s.Press({"F4"});
  ASSERT_TRUE(s.WaitFor(" No numbers have been entered yet! "));
  ASSERT_TRUE(BackToMenuOn(CreateItem));
  s.Press({"Escape"});
  EXPECT_TRUE(s.WaitFor(PlainQuit));
}

TEST_F(ConstructionRoadTest, QuitAtTheDownPromptAndASingleNumber) {
  AnswerCreate(s, "Sizes", "10", "quit");
  ASSERT_TRUE(s.WaitForRow(25, "Esc Exit"));
  ASSERT_TRUE(s.WaitUntil([&] { return Highlighted() == 1; }));
  s.Press({"F4"});
  ASSERT_TRUE(s.WaitFor(" No numbers have been entered yet! "));
  ASSERT_TRUE(BackToMenuOn(CreateItem));

  // One number is kept but neither constructed nor shown; the menu leads to Enter clues.
  StartCreate(s, "One", "", "");
  TypeEntries(s, {"42"});
  Reply(s, "");
  ASSERT_TRUE(s.WaitForRow(25, "Esc Exit"));
  ASSERT_TRUE(s.WaitUntil([&] { return Highlighted() == 2; }));
  s.Press({"F4"});
  ASSERT_TRUE(s.WaitFor(" Only one word entered so far! "));
  ASSERT_TRUE(BackToMenuOn(EditEntriesItem));
  s.Type("6");
  s.Press({"Enter"});
  ASSERT_TRUE(s.WaitFor(" Only one number has been entered! "));
  ASSERT_TRUE(BackToMenuOn(EditEntriesItem));
}

TEST_F(ConstructionRoadTest, UnplacedNumbersWrapAndScrollInTheSidePanel) {
  // On a 3 by 3 grid only 123 fits; the long numbers stay unplaced, more of them than the
  // panel has rows, and the first one, 24 digits, wraps onto a second row of the panel.
  StartCreate(s, "Long ones", "3", "3");
  const std::vector<std::string> entries = {"123456789012345678901234", "2222222222222222222222", "4444", "55555",
                                            "666666", "7777777", "1111", "2222", "3333", "4321", "5432", "6543",
                                            "7654", "8765", "9876", "1010", "2020", "3030", "123"};
  TypeEntries(s, entries);
  Reply(s, "");
  ASSERT_TRUE(s.WaitForRow(24, "Only one number has been placed"));
  // Sorted longest first; the panel has lost its first five rows and the first half of
  // the 24 digits off its top, and ends with an empty row after the last one.
  const std::vector<std::string> panel = {"234",  "222222222222222222222", "2",    "7777777", "666666",
                                          "55555", "4444", "1111", "2222", "3333", "4321", "5432", "6543",
                                          "7654", "8765", "9876", "1010", "2020", "3030", ""};
  // Below the grid, why: all of them too long for it, told in one run of text.
  const std::vector<std::string> reasons = {
      "123456789012345678901234, 2222222222222222222222,", "7777777, 666666, 55555, 4444, 1111, 2222, 3333, 4321,",
      "5432, 6543, 7654, 8765, 9876, 1010, 2020, 3030: longer", "than the grid"};
  ExpectRows(Display("Long ones", {"...", "...", "123"}, panel, 2, "Only one number has been placed", reasons));
  EXPECT_EQ(s.ColourAt(4, 60), (CellColours{LightGrey, Blue}));
  ASSERT_TRUE(BackToMenuOn(EnterCluesItem));
}

TEST_F(ConstructionRoadTest, NumbersTooLongForTheGridStopAtTheFirstDot) {
  StartCreate(s, "Too long", "3", "");
  TypeEntries(s, {"1234", "5678"});
  Reply(s, "");
  ASSERT_TRUE(s.WaitFor(" No words fit across the square! "));
  // The progress box with the one dot of the first trial, and the message over it.
  const std::string dotRow = Line({{19, "║." + std::string(39, ' ') + "║"}});
  const std::vector<std::string> rows = {
      Line({}),
      Line({{27, "Constructing the Crossnumber"}}),
      Line({}),
      Line({}),
      Line({{12, "The program is now looking for the best fit, please wait!"}}),
      Line({}),
      Line({{19, "╔" + Repeat("═", 40) + "╗"}}),
      dotRow,
      Line({{19, "║"}, {60, "║"}}),
      Line({{19, "║"}, {23, "╔" + Repeat("═", 34) + "╗"}, {60, "║"}}),
      Line({{19, "║"}, {23, "║ No words fit across the square!  ║"}, {60, "║"}}),
      Line({{19, "╚══"}, {23, "║"}, {58, "║"}, {60, "╝"}}),
      Line({{23, "║        Hit any key...            ║"}}),
      Line({{23, "╚" + Repeat("═", 34) + "╝"}}),
      Line({}),
  };
  // clang-format on
  ExpectRows(rows);
  EXPECT_EQ(s.ColourAt(2, 27), (CellColours{LightGreen, Blue}));
  EXPECT_EQ(s.ColourAt(5, 12), (CellColours{LightGrey, Blue}));
  EXPECT_EQ(s.ColourAt(7, 19), (CellColours{LightGrey, Blue}));
  EXPECT_EQ(s.ColourAt(8, 20), (CellColours{LightGrey, Black}));  // the dot
  EXPECT_EQ(s.ColourAt(11, 25), (CellColours{White, Red}));
  ASSERT_TRUE(BackToMenuOn(EditEntriesItem));  // Edit numbers and grid size, without the display

  // Auto Fit meets the same failure and then shows the empty grid all the same.
  s.Press({"F8"});
  ASSERT_TRUE(s.WaitFor(" No words fit across the square! "));
  EXPECT_EQ(s.Row(8), dotRow);
  s.Type("x");
  ASSERT_TRUE(s.WaitForRow(24, "No numbers fit the grid"));
  ExpectRows(Display("Too long", std::vector<std::string>(14, "..."),
                     {"Grid size:", "3 by 14", "", "Unused numbers:", "", "1234", "5678"}, 2, "No numbers fit the grid",
                     {"1234, 5678: no crossing place left"}));
  // Create's construction lays nothing across; the fit of all may lay them down.
  EXPECT_EQ(s.Row(25), Line({{2, "F9 may place more"}}));
  ASSERT_TRUE(BackToMenuOn(PrintItem));
}

}  // namespace
}  // namespace gw::test
