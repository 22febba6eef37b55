/*
 * Runs the screen that edits clues and the title on scripted keys, and checks what it shows and
 * what it stores. The screen starts at a number prompt; a number leads to the edit of that entry's
 * clue and T to the edit of the title, and after either the prompt comes back until 0 ends the
 * command. RunOutOfKeys gives true when the script ends first, which leaves the screen standing at
 * that point to be read, and false when the command finished by itself. Puzzle and session last
 * from one run to the next within a test, so a later run sees the earlier edits.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/toolkit/utilities.h"
#include "editing/editing_test.h"
#include "screens/console/boxes.h"
#include "screens/editing/edit_clues.h"

namespace gw::test {
namespace {

// The trailing blanks belong to the text: they fill the prompt's 47 columns, 18 to 64.
const std::string NumberPrompt = " Enter number (0 to end, T for title):         ";

class EditCluesTest : public EditingTest {
 protected:
  void SetUp() override {
    EditingTest::SetUp();
    session.menu.choice = EditCluesItem;  // as the menu leaves it for this command
    puzzle.Title = "Sums";
  }
  // The status line, row 10 from column 23 to 54.
  static std::string Status() { return Text(23, 10, 32); }
  // Row y of the input box, columns 23 to 54.
  static std::string BoxRow(int y) { return Text(23, 11 + y, 32); }
  // The text must not be longer than width, as the difference is unsigned and would wrap round to
  // a huge count. "Next number..." has 14 characters and gets 18 blanks.
  static std::string Padded(const std::string& s, int width = 32) {
    return s + std::string(static_cast<std::size_t>(width) - s.size(), ' ');
  }
};

TEST_F(EditCluesTest, NoEntriesShowsTheMessage) {
  // The Return answers the message, which waits for a key.
  Keys(Return);
  EXPECT_FALSE(RunOutOfKeys(EditCluesAndTitle));
  EXPECT_EQ(MessageShown(NoEntriesMessage()), " No numbers have been entered yet! ");
  // With nothing to edit, the choice moves from EditCluesItem, set in SetUp, to CreateItem.
  EXPECT_EQ(session.menu.choice, CreateItem);
}

// The new title and clues are told as the program's other messages where they were written to
// fit code page 437; the screen is then drawn again, the title in its heading.
TEST_F(EditCluesTest, ATitleOrClueWrittenToFitTheCodePageIsToldInAMessageBox) {
  SetNumberedEntries(4);
  const std::string message = " Title changed: superscript 23 written as ^23 ";
  // Two superscripts side by side share one caret and are told as one change, ^23. The first
  // letter becomes a capital as in any typed title.
  Keys(Line("T") + TypeUnicode("powers ²³") + Return);
  EXPECT_TRUE(RunOutOfKeys(EditCluesAndTitle));
  EXPECT_EQ(puzzle.Title, "Powers ^23");
  EXPECT_EQ(MessageShown(message), message);
  EXPECT_TRUE(
      Colours(MessageColumn(message), MessageColumn(message) + static_cast<int>(message.size()) - 1, 11, White, Red));

  // The screen is run again from its start for each part, as the keys run out in each.
  const std::string clueMessage = " Clue 3 changed: fraction 3/4 written as 3/4 ";
  const KeyScript clue = Line("3") + TypeUnicode("¾ of 1336") + Return;
  Keys(clue);
  EXPECT_TRUE(RunOutOfKeys(EditCluesAndTitle));
  EXPECT_EQ(puzzle.Entries[3].Clue, "3/4 of 1336");
  EXPECT_EQ(MessageShown(clueMessage), clueMessage);

  // The same edit once more, now with a key that closes the box. The heading drawn afterwards
  // shows the title stored by the first run.
  Keys(clue + Fn(1));
  EXPECT_TRUE(RunOutOfKeys(EditCluesAndTitle));
  EXPECT_EQ(Row(2), CentreText("Editing the Clues for: Powers ^23", 80));
  EXPECT_EQ(Status(), Padded("Next number..."));
  EXPECT_EQ(Text(18, 7, 47), NumberPrompt);
  for (int y = 12; y <= 21; ++y) EXPECT_EQ(BoxRow(y - 11), std::string(32, ' ')) << y;
  for (int y = 1; y <= 25; ++y)
    for (int x = 1; x <= 80; ++x) EXPECT_NE(Bg(x, y), Red) << "the box is left at " << x << ", " << y;
}

// The list marks the entries still without a clue, and follows each clue given.
TEST_F(EditCluesTest, EntriesWithoutAClueAreMarkedUntilTheyHaveOne) {
  SetNumberedEntries(4);
  puzzle.Entries[1].Clue = "One";
  puzzle.Entries[3].Clue = "Three";
  const std::string hint = CentreText("* marks a number without a clue", 47);
  // No keys are queued, so the screen stops at its first number prompt with the list drawn.
  EXPECT_TRUE(RunOutOfKeys(EditCluesAndTitle));
  EXPECT_EQ(Text(1, 4, 8), " 1: 1001");
  EXPECT_EQ(Text(1, 5, 8), "*2: 1002");
  EXPECT_EQ(Text(1, 6, 8), " 3: 1003");
  // The list is split in two: entries 1 to 3 stand on the left from row 4, while entry 4 and the
  // spare slot stand on the right from column 65. The spare slot gets no mark, although it has no
  // clue either.
  EXPECT_EQ(Text(65, 4, 8), "*4: 1004");
  EXPECT_EQ(Text(65, 5, 16), " 5: (Available) ");
  EXPECT_EQ(Text(18, 23, 47), hint);
  EXPECT_TRUE(Colours(18, 64, 23, LightCyan, Blue));

  Keys(Line("2") + Line("two"));
  EXPECT_TRUE(RunOutOfKeys(EditCluesAndTitle));
  EXPECT_EQ(Text(1, 5, 8), " 2: 1002");
  EXPECT_EQ(Text(65, 4, 8), "*4: 1004");
  // Entry 4 still lacks a clue, so the hint has to stay.
  EXPECT_EQ(Text(18, 23, 47), hint);

  // Entry 2 keeps its clue from the run before, so this one fills the last gap and the hint goes.
  Keys(Line("4") + Line("four"));
  EXPECT_TRUE(RunOutOfKeys(EditCluesAndTitle));
  EXPECT_EQ(Text(65, 4, 8), " 4: 1004");
  EXPECT_EQ(Text(18, 23, 47), std::string(47, ' ')) << "nothing left to mark";
}

TEST_F(EditCluesTest, ScreenOfTheNumberPrompt) {
  SetNumberedEntries(4);
  EXPECT_TRUE(RunOutOfKeys(EditCluesAndTitle));
  EXPECT_EQ(Row(1), std::string(80, ' '));
  EXPECT_EQ(Row(2), CentreText("Editing the Clues for: Sums", 80));
  EXPECT_TRUE(Colours(1, 80, 2, LightGreen, Blue));
  EXPECT_EQ(NumberPrompt.size(), 47u);
  EXPECT_EQ(Text(18, 7, 47), NumberPrompt);
  EXPECT_TRUE(Colours(18, 64, 7, Yellow, Magenta));
  EXPECT_EQ(Text(65, 5, 16), " 5: (Available) ");
  for (int y = 12; y <= 21; ++y) EXPECT_TRUE(Colours(23, 54, y, LightGreen, Black)) << y;
  // One square to the left, one to the right and one below the box show that its black ends at
  // columns 23 and 54 and at row 21.
  EXPECT_EQ(Bg(22, 12), Blue);
  EXPECT_EQ(Bg(55, 21), Blue);
  EXPECT_EQ(Bg(23, 22), Blue);
  EXPECT_TRUE(CursorVisible());
  // The reply is typed in the first square of the box, not beside the prompt.
  EXPECT_EQ(CursorScreenX(), 23);
  EXPECT_EQ(CursorScreenY(), 12);
}

// Replies are judged on their first two characters; the status line tells what was chosen.
TEST_F(EditCluesTest, NumberRepliesAcceptedAndRefused) {
  const std::string none(32, ' ');
  // clang-format off
  const struct {
    // An empty status stands for a refused reply.
    std::string reply, status;
  } cases[] = {
      {"123", "Number: 1012"},
      {"12", "Number: 1012"},
      {" 5", "Number: 1005"},
      {"+3", "Number: 1003"},
      {"15", "Number: 1015"},
      {"1x", ""},
      {"16", ""},  // the spare slot
      {"T5", ""},
      {"Tx", ""},
      {"", ""},
      {"-1", ""},
      {"x", ""},
      {"t", " Enter the new title:  "},
      {"T", " Enter the new title:  "},
  };
  // clang-format on
  for (const auto& c : cases) {
    ResetConsole();
    session = StartSession();
    // With 15 entries, 15 is the highest number taken and 16 the first refused. The reply 123 is
    // read as 12 and so finds an entry.
    SetNumberedEntries(15);
    Keys(Line(c.reply));
    EXPECT_TRUE(RunOutOfKeys(EditCluesAndTitle));
    if (c.status.empty()) {
      // The status line turns black only when something has been chosen, so a blue square there
      // means that the reply was refused.
      EXPECT_EQ(Bg(23, 10), Blue) << "'" << c.reply << "' was accepted\n" << Dump();
      EXPECT_EQ(BoxRow(1), none) << c.reply;
      // The next reply starts on the first row of the box again, with the refused one wiped.
      EXPECT_EQ(CursorScreenY(), 12) << c.reply;
    } else {
      EXPECT_EQ(Status(), Padded(c.status)) << c.reply << "\n" << Dump();
      EXPECT_TRUE(Colours(23, 54, 10, LightGreen, Black));
    }
    // A refused reply must not mark the session as changed.
    EXPECT_FALSE(session.unsaved && c.status.empty()) << c.reply;
  }
}

TEST_F(EditCluesTest, ScreenOfTheClueEdit) {
  SetNumberedEntries(4);
  puzzle.Entries[2].Clue = "Old clue text";
  Keys(Line("2"));
  EXPECT_TRUE(RunOutOfKeys(EditCluesAndTitle));
  EXPECT_EQ(Status(), Padded("Number: 1002"));
  EXPECT_EQ(BoxRow(1), Padded("Old clue..."));
  EXPECT_TRUE(Colours(23, 33, 12, LightGreen, Black));
  EXPECT_EQ(BoxRow(2), Padded("Old clue text"));
  EXPECT_TRUE(Colours(23, 35, 13, LightGrey, Black));
  EXPECT_EQ(BoxRow(5), CentreText("<RETURN> only to accept this.", 32));
  EXPECT_EQ(Fg(25, 16), LightGrey);
  EXPECT_EQ(BoxRow(7), Padded("New clue..."));
  EXPECT_EQ(Fg(23, 18), LightGreen);
  EXPECT_EQ(CursorScreenX(), 23);
  // Row 8 of the box, directly below the heading for the new clue.
  EXPECT_EQ(CursorScreenY(), 19);
  // Choosing a number is enough to mark the session unsaved; no new clue has been typed yet.
  EXPECT_TRUE(session.unsaved);
}

TEST_F(EditCluesTest, AFullClueFillsRowsTwoToFourOfTheBox) {
  SetNumberedEntries(2);
  // 96 characters are the most a clue holds. In a box 32 columns wide they take three full rows,
  // which ends just above the hint on row 5.
  puzzle.Entries[1].Clue = std::string(32, 'a') + std::string(32, 'b') + std::string(32, 'c');
  Keys(Line("1"));
  EXPECT_TRUE(RunOutOfKeys(EditCluesAndTitle));
  EXPECT_EQ(BoxRow(2), std::string(32, 'a'));
  EXPECT_EQ(BoxRow(3), std::string(32, 'b'));
  EXPECT_EQ(BoxRow(4), std::string(32, 'c'));
  EXPECT_EQ(BoxRow(5), CentreText("<RETURN> only to accept this.", 32));
}

TEST_F(EditCluesTest, AFullLengthEntryShowsWholeOnTheStatusLine) {
  const std::string longest(24, '7');
  SetEntries(puzzle, {longest, "12"});
  Keys(Line("1"));
  EXPECT_TRUE(RunOutOfKeys(EditCluesAndTitle));
  // "Number: " and 24 digits come to 32 characters, exactly the width of the status line, so
  // nothing may wrap to the row below.
  EXPECT_EQ(Status(), "Number: " + longest);
  EXPECT_EQ(Bg(23, 11), Blue);  // the row below stays as it was
}

TEST_F(EditCluesTest, ReturnKeepsTheClueButCountsAsAChange) {
  SetNumberedEntries(3);
  puzzle.Entries[2].Clue = "Keep me";
  // The Return alone answers the clue prompt, and the 0 then answers the number prompt.
  Keys(Line("2") + Return + Line("0"));
  EXPECT_FALSE(RunOutOfKeys(EditCluesAndTitle));
  EXPECT_EQ(puzzle.Entries[2].Clue, "Keep me");
  EXPECT_TRUE(session.unsaved);
  EXPECT_EQ(Status(), Padded("Next number..."));
  EXPECT_EQ(session.menu.choice, EditCluesItem);
  EXPECT_FALSE(CursorVisible());
  // Slot 4 is the spare one. The word shown for it in the list must not end up in the puzzle.
  EXPECT_EQ(puzzle.Entries[4].Text, "");
}

TEST_F(EditCluesTest, NewCluesAreCapitalisedAndCut) {
  // 120 characters against the 96 that are kept: the a, made a capital, and 95 of the b.
  const std::string longReply = "a" + std::string(119, 'b');
  // clang-format off
  const struct {
    std::string reply, stored;
  } cases[] = {
      {"half of ten", "Half of ten"},
      {"Half of ten", "Half of ten"},
      {" half", " half"},
      {"9 squared", "9 squared"},
      {"\x82t\x82", "\x82t\x82"},  // only a to z are capitalised
      {longReply, "A" + std::string(95, 'b')},
  };
  // clang-format on
  for (const auto& c : cases) {
    ResetConsole();
    session = StartSession();
    SetNumberedEntries(2);
    Keys(Line("2") + Line(c.reply) + Line("0"));
    EXPECT_FALSE(RunOutOfKeys(EditCluesAndTitle));
    // Only the very first character is looked at, so a leading blank leaves the h of " half"
    // small.
    EXPECT_EQ(puzzle.Entries[2].Clue, c.stored);
    EXPECT_EQ(puzzle.Entries[1].Clue, "");
  }
}

TEST_F(EditCluesTest, SeveralEditsInOneVisit) {
  SetNumberedEntries(5);
  // Each edit returns to the number prompt, so a clue, the title and another clue go through in
  // one run, and only the 0 ends it.
  Keys(Line("1") + Line("one") + Line("t") + Line("new title") + Line("5") + Line("five") + Line("0"));
  EXPECT_FALSE(RunOutOfKeys(EditCluesAndTitle));
  EXPECT_EQ(puzzle.Entries[1].Clue, "One");
  EXPECT_EQ(puzzle.Entries[5].Clue, "Five");
  EXPECT_EQ(puzzle.Title, "New title");
  EXPECT_EQ(puzzle.Entries[6].Text, "");
}

TEST_F(EditCluesTest, ScreenOfTheTitleEdit) {
  SetNumberedEntries(2);
  Keys(Line("t"));
  EXPECT_TRUE(RunOutOfKeys(EditCluesAndTitle));
  EXPECT_EQ(BoxRow(1), Padded("Old title..."));
  EXPECT_EQ(BoxRow(2), Padded("Sums"));
  EXPECT_EQ(Fg(23, 13), LightGrey);
  // A title may have 38 characters, 6 more than a row of the box holds, so the heading for the new
  // title stands one row lower than a short title needs.
  EXPECT_EQ(BoxRow(3), Padded(""));
  EXPECT_EQ(BoxRow(4), Padded("New title..."));
  EXPECT_EQ(Fg(23, 15), LightGreen);
  EXPECT_EQ(CursorScreenY(), 16);
  EXPECT_TRUE(session.unsaved);
}

TEST_F(EditCluesTest, NewTitles) {
  // 61 characters, of which 38 are kept: the z as a capital and 37 of the y.
  const std::string longReply = "z" + std::string(60, 'y');
  // clang-format off
  const struct {
    std::string reply, stored;
  } cases[] = {
      {"fractions", "Fractions"},
      {"   leading blanks", "   leading blanks"},
      {"", "Sums"},
      {longReply, "Z" + std::string(37, 'y')},
  };
  // clang-format on
  for (const auto& c : cases) {
    ResetConsole();
    session = StartSession();
    puzzle.Title = "Sums";
    SetNumberedEntries(2);
    Keys(Line("T") + Line(c.reply) + Line("0"));
    EXPECT_FALSE(RunOutOfKeys(EditCluesAndTitle));
    EXPECT_EQ(puzzle.Title, c.stored);
    // This holds for the empty reply too, which leaves the title as Sums but still counts as a
    // change.
    EXPECT_TRUE(session.unsaved);
  }
}

// The reply takes no more than a title holds: what is shown is what is kept.
TEST_F(EditCluesTest, TheTitleReplyStopsAtTheTitlesLength) {
  SetNumberedEntries(2);
  const int bells = Terminal().Bells();
  // There is no Return, so the reply stays on the screen. Of the 40 keys 38 are taken, and the
  // last two ring the bell.
  Keys(Line("T") + Type(std::string(40, 'w')));
  EXPECT_TRUE(RunOutOfKeys(EditCluesAndTitle));
  EXPECT_EQ(Terminal().Bells() - bells, 2);
  // 38 characters in the box of 32 columns: the last 6 on its next row.
  EXPECT_EQ(BoxRow(5), Padded(std::string(32, 'w')));
  EXPECT_EQ(BoxRow(6), Padded(std::string(6, 'w')));
}

TEST_F(EditCluesTest, FortyEntriesHaveNoAvailableSlot) {
  SetNumberedEntries(40);
  // The list is full, so there is no slot 41 and the first reply is refused; 40 is then read at
  // the same prompt.
  Keys(Line("41") + Line("40") + Line("last") + Line("0"));
  EXPECT_FALSE(RunOutOfKeys(EditCluesAndTitle));
  EXPECT_EQ(puzzle.Entries[40].Clue, "Last");
  EXPECT_EQ(puzzle.Entries[40].Text, NumberedText(40));
  EXPECT_EQ(Dump().find("Available"), std::string::npos);
  // With one entry to a row from row 4, row 22 is the nineteenth of the right half, which
  // therefore runs from entry 22 to entry 40.
  EXPECT_EQ(Text(65, 22, 9), " 40: 1040");
}

}  // namespace
}  // namespace gw::test
