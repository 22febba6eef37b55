/*
 * Runs the screen that creates a puzzle on scripted keys, and checks the prompts it shows, the
 * title, size and list it stores and the menu choice it returns. The replies are queued before the
 * screen starts and are read in the order title, squares across, squares down, entries, with an
 * empty entry to end the list. Create is for scripts that the command uses up completely, while
 * RunOutOfKeys stops the screen at a prompt so that its rows and colours can be read. Session and
 * puzzle carry over from one run to the next, so the tables of cases start a new session for each
 * case.
 */
#include "screens/editing/create.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/puzzle/puzzle.h"
#include "base/toolkit/utilities.h"
#include "screens/console/boxes.h"
#include "support/puzzle_grid.h"
#include "support/screen_test.h"

namespace gw {
namespace {

using Texts = std::vector<std::string>;

class CreateTest : public test::ScreenTest {
 protected:
  // Stores the returned choice in the session, where the tests look for it. A key left over means
  // that the screen ended sooner, or asked less, than the script expects.
  void Create(const KeyScript& keys) {
    Keys(keys);
    session.menu.choice = CreatePuzzle(session);
    EXPECT_EQ(KeysLeft(), 0U);
  }
  // Entries count from 1, so slot 0 is left out.
  Texts StoredTexts() const {
    Texts texts;
    for (int i = 1; i <= puzzle.EntryCount; ++i) texts.push_back(puzzle.Entries[i].Text);
    return texts;
  }
  // The screen's rows from row first on are these texts, each padded to the screen's width.
  void ExpectRowsFrom(int first, const Texts& rows) {
    for (std::size_t k = 0; k < rows.size(); ++k) {
      std::string expected = rows[k];
      // An empty text becomes 80 blanks, so it demands an empty row.
      expected.resize(80, ' ');
      EXPECT_EQ(Row(static_cast<int>(k) + first), expected) << "row " << k + first;
    }
  }
  // An empty string among the replies answers its prompt with Return alone.
  static KeyScript Lines(const Texts& replies) {
    KeyScript keys;
    for (const std::string& r : replies) keys += Line(r);
    return keys;
  }
};

struct SizeCase {
  const char* reply;
  int size;  // 7 when the reply is refused and the next reply, 7, is taken
};

TEST_F(CreateTest, AcrossReplies) {
  // Sizes from 3 to 24 are taken, so 2 and 25 are the nearest refusals. Leading blanks and a plus
  // sign are allowed, a trailing blank is not, and quitting does not count as QUIT.
  const SizeCase cases[] = {{"25", 7},    {"2", 7}, {"0", 7},    {"-5", 7}, {"abc", 7}, {"12 ", 7},
                            {"  12", 12}, {"", 24}, {"+12", 12}, {"3", 3},  {"24", 24}, {"quitting", 7}};
  for (const SizeCase& c : cases) {
    session = test::StartSession();
    // Title, the reply, then 7 for whichever prompt comes next; 7 as an entry is refused.
    Create(Lines({"T", c.reply, "7", "7", ""}));
    EXPECT_EQ(puzzle.GridWidth, c.size) << "'" << c.reply << "'";
    // The height is 7 either way: after a refused 25 the two 7s answer across and down, after an
    // accepted 12 the first of them answers down.
    EXPECT_EQ(puzzle.GridHeight, 7) << "'" << c.reply << "'";
    EXPECT_EQ(puzzle.Title, "T");
  }
}

TEST_F(CreateTest, DownReplies) {
  // The limits here are 3 and 14. The single 7 after the reply is the second try at this prompt
  // when 15 is refused, and a refused entry when 14 is taken.
  const SizeCase cases[] = {{"15", 7}, {"14", 14}, {"", 14}, {"3", 3}, {"2", 7}, {" 9", 9}, {"9x", 7}};
  for (const SizeCase& c : cases) {
    session = test::StartSession();
    Create(Lines({"T", "", c.reply, "7", ""}));
    EXPECT_EQ(puzzle.GridWidth, 24);
    EXPECT_EQ(puzzle.GridHeight, c.size) << "'" << c.reply << "'";
  }
}

TEST_F(CreateTest, PromptsStandOneBelowTheOtherAndARefusalAsksAgain) {
  // The script has no reply for the prompt after 12, so the screen stops there and can be read as
  // it stands.
  EXPECT_TRUE(RunOutOfKeys([&] {
    Keys(Lines({"Sums", "abc", "12"}));
    session.menu.choice = CreatePuzzle(session);
  }));
  EXPECT_EQ(Row(1), CentreText("Creating a New Crossnumber", 80));
  EXPECT_TRUE(Colours(1, 80, 1, LightGreen, Blue));
  // The refused abc stays on the screen with no message, and the same prompt follows on the next
  // row. The last, empty text checks that nothing stands below the waiting prompt.
  const Texts rows = {"Input the crossnumber title (max. 38 characters), type QUIT to abandon:",
                      "Sums",
                      "",
                      "Input the grid size:",
                      "<RETURN> only for maximum size, type QUIT to abandon",
                      "",
                      "Number of squares across, max: 24... ",
                      "abc",
                      "Number of squares across, max: 24... ",
                      "12",
                      "",
                      "Number of squares down, max: 14...",
                      ""};
  ExpectRowsFrom(4, rows);
  EXPECT_TRUE(Colours(1, 80, 4, LightGrey, Blue));
  EXPECT_TRUE(CursorVisible());
}

struct EntryCase {
  const char* reply;
  Texts stored;  // what the list holds after the reply and then 45
};

// Blanks and full stops are dropped before a reply is judged: "1 2.3" is stored as 123, ".5." is
// the single digit 5 and is refused, and a reply of nothing else ends the list like Return alone.
TEST_F(CreateTest, EntryReplies) {
  const std::string thirty = "123456789012345678901234567890";
  // 24 digits are the most an entry may have, and 25 the first length refused. Both strings must
  // outlive the table, which holds only pointers to their characters.
  const std::string longest = thirty.substr(0, 24), tooLong = thirty.substr(0, 25);
  // clang-format off
  const EntryCase cases[] = {
      {"123", {"123", "45"}},
      {"1 2.3", {"123", "45"}},
      {"7", {"45"}},
      {"12a", {"45"}},
      {"Quit", {"45"}},
      {".5.", {"45"}},
      {"   ", {}},
      {"...", {}},
      {" . .", {}},
      {longest.c_str(), {longest, "45"}},
      {tooLong.c_str(), {"45"}},
  };
  // clang-format on
  for (const EntryCase& c : cases) {
    session = test::StartSession();
    Keys(Lines({"T", "9", "9", c.reply, "45", ""}));
    // Only a list of two or more entries is constructed and displayed, and the display waits for a
    // key. With 45 alone there is no display, and this Return would be left over.
    if (c.stored.size() >= 2) Keys(Return);  // the display after the construction
    session.menu.choice = CreatePuzzle(session);
    EXPECT_EQ(StoredTexts(), c.stored) << "'" << c.reply << "'";
    // A reply that ends the list leaves the rest unread.
    EXPECT_EQ(KeysLeft(), c.stored.empty() ? 4U : 0U) << "'" << c.reply << "'";
  }
}

TEST_F(CreateTest, EntryPromptsScrollInsideTheirWindow) {
  EXPECT_TRUE(RunOutOfKeys([&] {
    // Entry 1 is taken, then thirty replies of one digit are refused, which is more than the
    // window can hold.
    Keys(Lines({"T", "", "", "11"}) + Lines(Texts(30, "7")));
    session.menu.choice = CreatePuzzle(session);
  }));
  EXPECT_EQ(Row(1), CentreText("Creating a New Crossnumber", 80));
  EXPECT_TRUE(Colours(1, 80, 1, LightGrey, Blue)) << "the heading is in the text colour now";
  EXPECT_EQ(Row(2), std::string(80, ' '));
  EXPECT_EQ(Row(3), std::string(80, ' '));
  // 31 prompts, each refusal told below it, after the first line; the window of 22 rows has
  // scrolled it all away.
  EXPECT_EQ(Text(1, 4, 6), "   An ");
  // A refused reply does not use up its number, so the prompt stays at 2. Each refusal takes two
  // rows, which leaves the window with one message, ten pairs of reply and message, and the
  // waiting prompt: 1 + 20 + 1 = 22 rows.
  EXPECT_EQ(Text(1, 23, 6), "2: 7  ");
  EXPECT_EQ(Text(1, 24, 34), "   An answer needs 2 to 24 digits ");
  // The message is indented by three columns, and its 30 characters take columns 4 to 33.
  EXPECT_TRUE(Colours(4, 33, 24, Yellow, Blue));
  EXPECT_EQ(Text(1, 25, 6), "2:    ");
}

TEST_F(CreateTest, EntryListStartsOnTheWindowsFirstRow) {
  EXPECT_TRUE(RunOutOfKeys([&] {
    Keys(Lines({"T", "", "", "123"}));
    session.menu.choice = CreatePuzzle(session);
  }));
  // With a single entry nothing has scrolled yet, so the opening line is still on row 4, with the
  // prompts directly below it.
  EXPECT_EQ(Text(1, 4, 57), "Please enter your list of numbers (<RETURN> to finish):  ");
  EXPECT_EQ(Text(1, 5, 8), "1: 123  ");
  EXPECT_EQ(Text(1, 6, 5), "2:   ");
}

TEST_F(CreateTest, FortiethEntryEndsTheList) {
  Texts replies = {"T", "", ""};
  // The numbers 10 to 49 are forty valid entries, so the list ends because it is full and no empty
  // reply is queued.
  for (int i = 10; i < 50; ++i) replies.push_back(std::to_string(i));
  Create(Lines(replies) + Return);  // the Return is for the display, not a prompt 41
  EXPECT_EQ(puzzle.EntryCount, 40);
  EXPECT_EQ(session.menu.choice, EnterCluesItem);
}

TEST_F(CreateTest, QuitInAnyCaseAtTheTitleOrASizePromptAbandons) {
  const std::vector<Texts> cases = {{"QuIt"}, {"T", "quit"}, {"T", "12", "Quit"}, {"T", "abc", "qUIT"}};
  for (const Texts& replies : cases) {
    session = test::StartSession();
    // An old title shows that abandoning clears the puzzle, even when QUIT is the very first
    // reply.
    puzzle.Title = "Old";
    Create(Lines(replies));
    EXPECT_EQ(puzzle.Title, "") << replies.back();
    // In the third case a width of 12 was already accepted; after QUIT the width is 24 all the
    // same, and the title T is gone too.
    EXPECT_EQ(puzzle.GridWidth, 24) << replies.back();
    EXPECT_EQ(puzzle.GridHeight, 14) << replies.back();
    EXPECT_EQ(puzzle.EntryCount, 0);
    EXPECT_FALSE(session.unsaved);
    EXPECT_EQ(session.menu.choice, CreateItem);
  }
}

TEST_F(CreateTest, TitleIsKeptAsTypedAndCutToItsLength) {
  // The leading blank makes this a title and not the word QUIT, and the blank is kept.
  Create(Lines({" quit", "", "", ""}));
  EXPECT_EQ(puzzle.Title, " quit");
  session = test::StartSession();
  Create(Lines({std::string(50, 'x'), "", "", ""}));
  EXPECT_EQ(puzzle.Title, std::string(38, 'x'));
  session = test::StartSession();
  // The bell count runs on from the titles above, so only the difference is tested.
  const int bells = Terminal().Bells();
  // The reply stops at the title's length: the keys past it ring the bell and show nothing.
  EXPECT_TRUE(RunOutOfKeys([&] {
    // The 37 x and the y fill the 38 places, so z and the exclamation mark ring the bell, twice in
    // all. Backspace then takes off the y, and w gets its place.
    Keys(Type(std::string(37, 'x') + "yz!") + Backspace + Type("w") + Return);
    session.menu.choice = CreatePuzzle(session);
  }));
  EXPECT_EQ(Row(5).substr(0, 40), std::string(37, 'x') + "w  ");
  EXPECT_EQ(Terminal().Bells() - bells, 2);
  EXPECT_EQ(puzzle.Title, std::string(37, 'x') + "w");
  session = test::StartSession();
  Create(Lines({"", "", "", ""}));
  EXPECT_EQ(puzzle.Title, "");
  // A list ended before its first entry leaves LoadItem as the choice, not EnterCluesItem.
  EXPECT_EQ(session.menu.choice, LoadItem);
}

// A title typed with a character that code page 437 lacks is told in the message box, and the
// screen goes on with the title as it is kept.
TEST_F(CreateTest, ATitleWrittenToFitTheCodePageIsToldInAMessageBox) {
  const std::string message = " Title changed: superscript 3 written as ^3 ";
  // The box is four columns wider than the message and centred on column 40, with the text two
  // columns in. The 44 characters here give 40 - 24 + 2 = 18.
  const int column = 40 - static_cast<int>(message.size() + 4) / 2 + 2;
  EXPECT_TRUE(RunOutOfKeys([&] {
    Keys(TypeUnicode("Cubes³") + Return);
    session.menu.choice = CreatePuzzle(session);
  }));
  EXPECT_EQ(Text(column, 11, static_cast<int>(message.size())), message);
  EXPECT_TRUE(Colours(column, column + static_cast<int>(message.size()) - 1, 11, White, Red));
  EXPECT_FALSE(CursorVisible());

  session = test::StartSession();
  EXPECT_TRUE(RunOutOfKeys([&] {
    // Fn(1) closes the message box and goes no further: the size prompt then receives exactly 12.
    Keys(TypeUnicode("Cubes³") + Return + Fn(1) + Line("12"));
    session.menu.choice = CreatePuzzle(session);
  }));
  EXPECT_EQ(puzzle.Title, "Cubes^3");
  const Texts rows = {"Input the crossnumber title (max. 38 characters), type QUIT to abandon:",
                      "Cubes^3",
                      "",
                      "Input the grid size:",
                      "<RETURN> only for maximum size, type QUIT to abandon",
                      "",
                      "Number of squares across, max: 24... ",
                      "12",
                      "",
                      "Number of squares down, max: 14...",
                      ""};
  ExpectRowsFrom(4, rows);
  // The message stood on row 11, among these rows, so each square is checked for its background:
  // none may keep the red of the box.
  for (std::size_t k = 0; k < rows.size(); ++k)
    for (int x = 1; x <= 80; ++x) EXPECT_EQ(Bg(x, static_cast<int>(k) + 4), Blue) << x << ", " << k + 4;
  EXPECT_TRUE(Colours(1, 7, 5, LightGrey, Blue));
  EXPECT_EQ(Row(1), CentreText("Creating a New Crossnumber", 80));
  EXPECT_TRUE(Colours(1, 80, 1, LightGreen, Blue));
  EXPECT_TRUE(CursorVisible());
}

TEST_F(CreateTest, AsksBeforeDiscardingUnsavedChanges) {
  test::SetEntries(puzzle, {"123", "456"});
  puzzle.Title = "Old";
  session.unsaved = true;
  // The question takes a single key, without Return.
  Create(Type("N"));
  // The question box stands on row 6, so its text is on row 7, centred with the box.
  const std::string question = " Existing crossnumber will be lost! Do you want to continue?";
  // The question has 60 characters, so left is 40 - 67 / 2 = 7 in whole numbers, and the text runs
  // from column 11 to column 70.
  const int left = 40 - static_cast<int>(question.size() + 7) / 2;
  EXPECT_EQ(Text(left + 4, 7, static_cast<int>(question.size())), question) << Dump();
  EXPECT_TRUE(Colours(left + 4, left + 3 + static_cast<int>(question.size()), 7, Yellow, Green));
  EXPECT_EQ(puzzle.Title, "Old");
  EXPECT_EQ(puzzle.EntryCount, 2);
  EXPECT_TRUE(session.unsaved);
  EXPECT_EQ(session.menu.choice, CreateItem);

  // Answering N left the puzzle and its unsaved mark alone, so the question comes again and needs
  // the Y before the title.
  Create(Type("Y") + Lines({"New", "", "", ""}));
  EXPECT_EQ(puzzle.Title, "New");
  EXPECT_EQ(puzzle.EntryCount, 0);
  EXPECT_FALSE(session.unsaved);
}

TEST_F(CreateTest, EachEndingLeavesItsMenuChoice) {
  // One entry: kept, not placed, nothing constructed.
  Create(Lines({"T", "", "", "123", ""}));
  EXPECT_EQ(StoredTexts(), Texts{"123"});
  // N is the direction of an entry that has no place in the grid.
  EXPECT_EQ(puzzle.Entries[1].Dir, 'N');
  EXPECT_FALSE(session.unsaved);
  EXPECT_EQ(session.menu.choice, EnterCluesItem);

  // Every entry too long for the grid: the failure message, no display.
  session = test::StartSession();
  Create(Lines({"T", "3", "3", "1234", "5678", ""}) + Return);
  EXPECT_NE(Dump().find("No words fit across the square!"), std::string::npos) << "the fit found nothing fits";
  // Unlike the single entry above, a list of two or more marks the session unsaved even when none
  // of it could be placed.
  EXPECT_TRUE(session.unsaved);
  EXPECT_EQ(session.menu.choice, EditEntriesItem);
  EXPECT_EQ(Dump().find("Your Crossword"), std::string::npos);

  // Two or more: sorted, constructed and shown.
  session = test::StartSession();
  Create(Lines({"Sums", "8", "8", "21", "87", "1235", "3534", "1884", ""}) + Return);
  // The longest come first, and entries of equal length keep the order in which they were typed:
  // 3534 stays ahead of 1884.
  EXPECT_EQ(StoredTexts(), (Texts{"1235", "3534", "1884", "21", "87"}));
  EXPECT_TRUE(session.unsaved);
  EXPECT_EQ(session.menu.choice, EnterCluesItem);
  EXPECT_EQ(Text(10, 2, 20), "Your Crossword: Sums");
  EXPECT_EQ(Row(24).substr(0, 40), "    All the numbers have been placed. Pr");
}

}  // namespace
}  // namespace gw
