/*
 * Drives the number editing screen with scripted keys and checks what it leaves on the screen, in
 * the puzzle and in the session. RunOutOfKeys gives true when the screen is still waiting for a
 * key and false once it has returned; the menu choice is stored only in the second case. A script
 * that stops at a prompt therefore shows an edit half way, and one that ends with 0 shows its
 * outcome. Once a number or G has been accepted, 0 also reconstructs the puzzle, so such scripts
 * add AfterReconstruction. Table tests renew console and session for every row, so that no row
 * sees the changes of the one before.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "base/toolkit/utilities.h"
#include "editing/editing_test.h"
#include "screens/console/boxes.h"
#include "screens/editing/edit_entries.h"

namespace gw::test {
namespace {

// Filled with blanks to 43 characters, the width of columns 20 to 62, so that a comparison also
// notices the tail of a longer prompt left behind it.
const std::string NumberPrompt = " Enter number, 0 to finish:                ";
const std::string Label = "New number..";
// Keys for whatever the reconstruction at the end may read: the display waits for a key.
const KeyScript AfterReconstruction = Return + Return;

// Adds to the editing fixture the places where this screen writes: the prompt on row 10 and the
// input box on rows 12 to 14.
class EditEntriesTest : public EditingTest {
 protected:
  // The base set-up has to come first, as it prepares the session and puzzle changed here. A test
  // that assigns a new StartSession() to session replaces the menu choice set here.
  void SetUp() override {
    EditingTest::SetUp();
    session.menu.choice = EditEntriesItem;
    puzzle.Title = "Sums";
  }
  // Row y of the input box, columns 22 to 59.
  static std::string BoxRow(int y) { return Text(22, 11 + y, 38); }
  // Fills s with blanks to the width compared, so that leftovers to the right of the text fail the
  // test. s must not be longer than width: the number of blanks is unsigned and would wrap round
  // to a huge count.
  static std::string Padded(const std::string& s, int width = 38) {
    return s + std::string(static_cast<std::size_t>(width) - s.size(), ' ');
  }
  // Call it after the entries are set, since it runs to EntryCount. Each clue carries the number
  // its entry had at that moment, which lets a test tell where a clue came from after entries have
  // moved.
  void SetClues() {
    for (int i = 1; i <= puzzle.EntryCount; ++i) puzzle.Entries[i].Clue = "Clue " + std::to_string(i);
  }
  // Waiting at the number prompt again, with its box cleared.
  static void ExpectAtNumberPrompt() {
    EXPECT_EQ(Text(20, 10, 43), NumberPrompt) << Dump();
    // An empty first row and the cursor at its first column tell a fresh number prompt from one
    // with a reply or an entry's text still in the box.
    EXPECT_EQ(BoxRow(1), Padded(""));
    EXPECT_EQ(CursorScreenX(), 22);
    EXPECT_EQ(CursorScreenY(), 12);
  }
};

// The puzzle has no entries here, so the screen shows its message instead of a prompt. One Return
// takes the message away, and the menu is sent to Create.
TEST_F(EditEntriesTest, NoEntriesShowsTheMessage) {
  Keys(Return);
  EXPECT_FALSE(RunOutOfKeys(EditEntries));
  EXPECT_EQ(MessageShown(NoEntriesMessage()), " No numbers have been entered yet! ");
  EXPECT_EQ(session.menu.choice, CreateItem);
}

// No keys are queued, so the screen stops at its first prompt with everything drawn.
TEST_F(EditEntriesTest, FixedPartOfTheScreen) {
  SetNumberedEntries(10);
  EXPECT_TRUE(RunOutOfKeys(EditEntries));
  EXPECT_EQ(Row(2), CentreText("Editing the numbers for: Sums", 80));
  EXPECT_TRUE(Colours(1, 80, 2, LightGreen, Blue));
  EXPECT_EQ(Row(22), CentreText("The blue numbers are currently not used", 80));
  EXPECT_TRUE(Colours(18, 64, 22, LightCyan, Blue));
  EXPECT_EQ(Text(18, 23, 40), "       Type \"G\" to change the grid size ");
  EXPECT_TRUE(Colours(25, 56, 23, LightCyan, Blue));
  EXPECT_EQ(Text(18, 24, 43), Padded("              Grid size: 24 by 14", 43));
  EXPECT_TRUE(Colours(18, 60, 24, LightCyan, Blue));
  EXPECT_EQ(NumberPrompt.size(), 43u);
  EXPECT_TRUE(Colours(20, 62, 10, Yellow, Magenta));
  ExpectAtNumberPrompt();
  for (int y = 12; y <= 14; ++y) EXPECT_TRUE(Colours(22, 59, y, LightGreen, Black)) << y;
  // The list and its label are split in two columns, the left one taking the odd line: 10 entries
  // and the label make 11 lines, 6 on the left and 5 on the right. Entry 7 is then on row 4 and
  // the label, as number 11, on row 8. " 11: " and the label need 17 columns, but 65 to 80 are 16,
  // so the last full stop lands on row 9.
  EXPECT_EQ(Text(65, 8, 16), " 11: New number.");  // the label wraps in the narrow column
  EXPECT_EQ(Ch(65, 9), '.');
  EXPECT_EQ(Fg(66, 8), LightCyan);
  EXPECT_TRUE(CursorVisible());
}

// The hint on row 22 speaks of a colour, so a monochrome screen leaves that row blank, while the
// line about the grid size below it stays in both modes.
TEST_F(EditEntriesTest, RowTwentyTwoOnlyOnAColourScreen) {
  for (const bool monochrome : {false, true}) {
    ResetConsole();
    session = StartSession(monochrome);
    SetNumberedEntries(3);
    EXPECT_TRUE(RunOutOfKeys(EditEntries));
    const std::string hint = CentreText("The blue numbers are currently not used", 80);
    EXPECT_EQ(Row(22), monochrome ? std::string(80, ' ') : hint) << monochrome;
    EXPECT_EQ(Text(25, 23, 32), "Type \"G\" to change the grid size") << monochrome;
    EXPECT_EQ(Fg(25, 23), LightCyan);
  }
}

TEST_F(EditEntriesTest, ZeroAtOnceLeavesThePuzzleUntouched) {
  SetNumberedEntries(5);
  // A marker: a reconstruction sets ClueNo to 0, so a 7 found afterwards shows that none took
  // place. The mark in the grid serves the same end.
  for (int i = 1; i <= 5; ++i) puzzle.Entries[i].ClueNo = 7;
  puzzle.Grid[1][1] = '1';
  // No keys follow the 0, because leaving without an accepted number or G starts no reconstruction
  // that could wait for one.
  Keys(Line("0"));
  EXPECT_FALSE(RunOutOfKeys(EditEntries));
  EXPECT_EQ(puzzle.EntryCount, 5);
  EXPECT_EQ(puzzle.Entries[6].Text, "");
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(puzzle.Entries[i].ClueNo, 7);
    EXPECT_EQ(puzzle.Entries[i].Dir, 'A');
  }
  EXPECT_EQ(puzzle.Grid[1][1], '1');
  EXPECT_FALSE(session.unsaved);
  EXPECT_EQ(session.menu.choice, EditCluesItem);
  // On leaving, the screen is wiped to blanks in light grey on blue, all 25 rows of it.
  for (int y = 1; y <= 25; ++y) EXPECT_TRUE(Colours(1, 80, y, LightGrey, Blue)) << y;
  for (int y = 1; y <= 25; ++y) EXPECT_EQ(Row(y), std::string(80, ' ')) << y;
}

// With 5 entries the numbers 1 to 5 choose an entry and 6 chooses the spare slot after the last,
// which gets a prompt of its own; 7 is out of range. A number may have a blank and a plus sign
// before it but nothing after it, while the letter G must stand alone, without even a leading
// blank.
TEST_F(EditEntriesTest, NumberRepliesAcceptedAndRefused) {
  // clang-format off
  const struct {
    std::string reply;
    const char* prompt;  // what replaces the number prompt, or nothing when refused
  } cases[] = {
      {"3", "Type in new number,<RETURN> only to delete:"},
      {" +3", "Type in new number,<RETURN> only to delete:"},
      {"6", " Type in new number                        "},
      {"7", nullptr},
      {"-1", nullptr},
      {"", nullptr},
      {"3x", nullptr},
      {"t", nullptr},
      {" g", nullptr},
      {"gg", nullptr},
  };
  // clang-format on
  for (const auto& c : cases) {
    ResetConsole();
    session = StartSession();
    SetNumberedEntries(5);
    Keys(Line(c.reply));
    EXPECT_TRUE(RunOutOfKeys(EditEntries));
    // A refusal gives no reason: the box is cleared, the same prompt stays and the session is not
    // marked as changed.
    if (c.prompt == nullptr) {
      ExpectAtNumberPrompt();
      EXPECT_FALSE(session.unsaved) << c.reply;
    } else {
      EXPECT_EQ(Text(20, 10, 43), c.prompt) << c.reply;
      EXPECT_TRUE(Colours(20, 62, 10, LightGreen, Black)) << c.reply;
      // Already set when the number is accepted, before any text for the entry has been typed.
      EXPECT_TRUE(session.unsaved);
    }
  }
}

// Number 6 of 5 is the spare slot, so the label stands in the box where an entry's text would be.
// The reply is typed on the row below, one column in, to line up with the text above it.
TEST_F(EditEntriesTest, EntryPromptShowsTheTextInTheBox) {
  SetNumberedEntries(5);
  Keys(Line("6"));
  EXPECT_TRUE(RunOutOfKeys(EditEntries));
  EXPECT_EQ(BoxRow(1), Padded(" New number.."));
  EXPECT_TRUE(Colours(22, 34, 12, LightGreen, Black));
  EXPECT_EQ(Fg(22, 13), LightGrey);
  EXPECT_EQ(CursorScreenX(), 23);
  EXPECT_EQ(CursorScreenY(), 13);
}

// The box has three rows. After the refused "abc" it holds the reason, the entry's text again and
// the new reply row, so the first showing of the text and the reply itself have scrolled away.
TEST_F(EditEntriesTest, LettersAreToldAndTheEntryShownAgainInTheScrollingBox) {
  SetNumberedEntries(3);
  Keys(Line("2") + Line("abc"));
  EXPECT_TRUE(RunOutOfKeys(EditEntries));
  EXPECT_EQ(BoxRow(1), Padded(" Digits only"));
  EXPECT_TRUE(Colours(23, 33, 12, Yellow, Black));
  EXPECT_EQ(BoxRow(2), Padded(" 1002"));
  EXPECT_EQ(BoxRow(3), Padded(" "));
  EXPECT_EQ(CursorScreenX(), 23);
  EXPECT_EQ(CursorScreenY(), 14);
  EXPECT_EQ(puzzle.Entries[2].Text, "1002");
}

// Each reply to the prompt of entry 2 of 3 (or of the spare slot, 4), looked at back at the number prompt.
TEST_F(EditEntriesTest, EntryReplies) {
  // Longer than needed, so that its first 24 digits give an answer of exactly the greatest length
  // allowed.
  const std::string digits30 = "123456789012345678901234567890";
  // clang-format off
  const struct {
    int k;
    std::string reply;
    int count;
    std::string text;  // of entry k afterwards
  } cases[] = {
      {2, "98765", 3, "98765"},
      {2, " 1 2.3 ", 3, "123"},
      {2, digits30.substr(0, 24), 3, digits30.substr(0, 24)},
      {2, "", 2, "1003"},
      {2, " . .", 2, "1003"},
      {4, "55", 4, "55"},
      {4, "", 3, ""},
      {4, "..", 3, ""},
  };
  // clang-format on
  for (const auto& c : cases) {
    ResetConsole();
    session = StartSession();
    SetNumberedEntries(3);
    // Blanks and full stops are dropped before the reply is judged: " 1 2.3 " is stored as "123",
    // and " . ." counts as empty. An empty reply deletes an existing entry, so slot 2 then holds
    // "1003", but leaves the list alone when the spare slot was chosen.
    Keys(Line(std::to_string(c.k)) + Line(c.reply));
    EXPECT_TRUE(RunOutOfKeys(EditEntries));
    ExpectAtNumberPrompt();
    EXPECT_EQ(puzzle.EntryCount, c.count) << c.reply;
    EXPECT_EQ(puzzle.Entries[c.k].Text, c.text) << c.reply;
    EXPECT_EQ(puzzle.Entries[puzzle.EntryCount + 1].Text, "") << c.reply << ": the label is drawn, not stored";
    EXPECT_NE(Dump().find(" " + std::to_string(puzzle.EntryCount + 1) + ": " + Label), std::string::npos) << c.reply;
    // Holds even for the replies that add nothing to the spare slot, since choosing its number was
    // enough.
    EXPECT_TRUE(session.unsaved);
  }
}

TEST_F(EditEntriesTest, RefusedEntryRepliesAreToldAndAskedAgain) {
  // 25 digits, one more than an answer may have.
  const std::string digits = "1234567890123456789012345";
  // clang-format off
  const std::pair<std::string, std::string> cases[] = {
      {"12a", " Digits only"}, {"abc", " Digits only"}, {"-5", " Digits only"}, {"1,000", " Digits only"},
      {"x.", " Digits only"},
      // one digit would be laid on a square of another entry; a longer answer would lose digits
      {"7", " An answer needs 2 to 24 digits"}, {" 7. ", " An answer needs 2 to 24 digits"},
      {digits, " An answer needs 2 to 24 digits"},
  };
  // clang-format on
  for (const int k : {1, 4}) {
    // Signs and commas are not dropped as blanks and full stops are, so "-5" and "1,000" fail as
    // not being digits. The length is counted after the dropping: " 7. " has one digit and is too
    // short, where an empty reply would have deleted the entry.
    for (const auto& [reply, reason] : cases) {
      ResetConsole();
      session = StartSession();
      SetNumberedEntries(3);
      Keys(Line(std::to_string(k)) + Line(reply));
      EXPECT_TRUE(RunOutOfKeys(EditEntries));
      EXPECT_EQ(BoxRow(1), Padded(reason)) << reply;
      // What is shown again is the text still stored, or the label for the spare slot, not the
      // refused reply.
      EXPECT_EQ(BoxRow(2), Padded(k == 1 ? " 1001" : " New number..")) << reply;
      EXPECT_EQ(puzzle.Entries[1].Text, "1001");
      EXPECT_EQ(puzzle.EntryCount, 3) << reply;
    }
  }
}

TEST_F(EditEntriesTest, AReplacedEntryKeepsItsClueAndColourUntilTheEnd) {
  SetNumberedEntries(3);
  SetClues();
  // An entry with Dir 'N' is listed in light cyan. Marking it so beforehand lets the test see that
  // new text leaves the mark alone, as placing is left to the reconstruction after 0.
  Unplace(2);
  Keys(Line("2") + Line("4444"));
  EXPECT_TRUE(RunOutOfKeys(EditEntries));
  EXPECT_EQ(puzzle.Entries[2].Text, "4444");
  EXPECT_EQ(puzzle.Entries[2].Clue, "Clue 2");
  EXPECT_EQ(Text(1, 5, 8), " 2: 4444");
  EXPECT_EQ(Fg(2, 5), LightCyan);
}

// Forty entries are the most the list takes, so after the fortieth there is no spare slot and 41
// is refused like any number out of range.
TEST_F(EditEntriesTest, AddingTheFortiethEntryRemovesTheLabelAndRefuses41) {
  SetNumberedEntries(39);
  Keys(Line("40") + Line("2040") + Line("41"));
  EXPECT_TRUE(RunOutOfKeys(EditEntries));
  ExpectAtNumberPrompt();
  EXPECT_EQ(puzzle.EntryCount, 40);
  EXPECT_EQ(puzzle.Entries[40].Text, "2040");
  // The split still counts a line for the absent label: 41 lines put 21 on the left, the right
  // column starts with entry 22 on row 4, and entry 40 comes to row 22. With 39 entries the label
  // stood on row 23, so that row must now be blank.
  EXPECT_EQ(Text(65, 22, 9), " 40: 2040");
  EXPECT_EQ(Text(65, 23, 16), std::string(16, ' '));
  EXPECT_EQ(Dump().find(Label), std::string::npos);
}

TEST_F(EditEntriesTest, DeletingTheLastOfFortyBringsTheLabelBack) {
  SetNumberedEntries(40);
  SetClues();
  Keys(Line("40") + Return);
  EXPECT_TRUE(RunOutOfKeys(EditEntries));
  EXPECT_EQ(puzzle.EntryCount, 39);
  EXPECT_EQ(puzzle.Entries[40].Text, "");
  // The clue has to go with the text, or the next number typed into slot 40 would inherit it.
  EXPECT_EQ(puzzle.Entries[40].Clue, "");
  EXPECT_EQ(puzzle.Entries[39].Clue, "Clue 39");
  EXPECT_EQ(Text(65, 23, 16), " 40: New number.");  // 39 entries: the right column holds 21 to 40
  EXPECT_EQ(Fg(66, 23), LightCyan);
}

TEST_F(EditEntriesTest, DeletingAnEarlierOfFortyMovesTheRestDown) {
  SetNumberedEntries(40);
  SetClues();
  // Calls the deletion directly, without the screen, to try it on a full list: entries 6 to 40
  // move down to 5 to 39 with their clues, and slot 40 is emptied and marked unplaced.
  DeleteEntry(puzzle, 5);
  EXPECT_EQ(puzzle.EntryCount, 39);
  for (int i = 5; i <= 39; ++i) {
    EXPECT_EQ(puzzle.Entries[i].Text, NumberedText(i + 1));
    EXPECT_EQ(puzzle.Entries[i].Clue, "Clue " + std::to_string(i + 1));
  }
  EXPECT_EQ(puzzle.Entries[40].Text, "");
  EXPECT_EQ(puzzle.Entries[40].Dir, 'N');
}

TEST_F(EditEntriesTest, DeletingTheThirdOfTenMovesEntriesAndClues) {
  SetNumberedEntries(10);
  SetClues();
  // Entry 7 becomes entry 6 after the deletion, and its 'N' must move along with its text and
  // clue.
  Unplace(7);
  Keys(Line("3") + Return);
  EXPECT_TRUE(RunOutOfKeys(EditEntries));
  EXPECT_EQ(puzzle.EntryCount, 9);
  for (int i = 1; i <= 9; ++i) {
    // The number an entry had before the deletion: 1 and 2 keep theirs, and from 3 on each was one
    // higher, so the new entry 3 is the old 4 with text "1004".
    const int was = i < 3 ? i : i + 1;
    EXPECT_EQ(puzzle.Entries[i].Text, NumberedText(was));
    EXPECT_EQ(puzzle.Entries[i].Clue, "Clue " + std::to_string(was));
    EXPECT_EQ(puzzle.Entries[i].Dir, was == 7 ? 'N' : 'A') << i;
  }
  EXPECT_EQ(puzzle.Entries[10].Text, "");
  EXPECT_EQ(puzzle.Entries[10].Clue, "");
  EXPECT_EQ(puzzle.Entries[11].Text, "");
  // The list shows the new numbering at once: 9 entries split 5 and 5.
  EXPECT_EQ(Text(1, 6, 8), " 3: 1004");
  EXPECT_EQ(Text(1, 8, 8), " 5: 1006");
  EXPECT_EQ(Text(65, 4, 8), " 6: 1007");
  EXPECT_EQ(Fg(66, 4), LightCyan);
  EXPECT_EQ(Text(65, 8, 16), " 10: New number.");
}

TEST_F(EditEntriesTest, AfterDeletingTheThirdOfTenEachClueStaysWithItsText) {
  SetNumberedEntries(10);
  SetClues();
  // The 3 and an empty reply delete the entry, 0 ends the editing, and the last keys are for the
  // reconstruction.
  Keys(Line("3") + Return + Line("0") + AfterReconstruction);
  EXPECT_FALSE(RunOutOfKeys(EditEntries));
  EXPECT_EQ(puzzle.EntryCount, 9);
  std::set<std::string> texts;
  for (int i = 1; i <= 9; ++i) {
    texts.insert(puzzle.Entries[i].Text);
    // The reconstruction may put the entries in another order, so the clue is checked by the text
    // and not by the position: "1004" must have "Clue 4".
    EXPECT_EQ(puzzle.Entries[i].Clue, "Clue " + std::to_string(std::stoi(puzzle.Entries[i].Text) - 1000));
  }
  // A set keeps equal texts once, so nine members mean that no entry was doubled or lost.
  EXPECT_EQ(texts.size(), 9u);
  EXPECT_EQ(texts.count("1003"), 0u);
  EXPECT_EQ(puzzle.Entries[10].Text, "");
  EXPECT_EQ(session.menu.choice, EditCluesItem);
  EXPECT_TRUE(session.unsaved);
}

TEST_F(EditEntriesTest, TheLabelsNumberWithReturnAddsNothingButStillReconstructs) {
  SetNumberedEntries(5);
  // The same marker as when 0 is typed at once, but here the values must disappear, because
  // choosing a number already counts as a change.
  for (int i = 1; i <= 5; ++i) puzzle.Entries[i].ClueNo = 7;
  Keys(Line("6") + Return + Line("0") + AfterReconstruction);
  EXPECT_FALSE(RunOutOfKeys(EditEntries));
  EXPECT_EQ(puzzle.EntryCount, 5);
  EXPECT_EQ(puzzle.Entries[6].Text, "");
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(puzzle.Entries[i].ClueNo, 0) << i;  // cleared for the new construction
  EXPECT_TRUE(session.unsaved);
  EXPECT_EQ(session.menu.choice, EditCluesItem);
}

// G opens the questions about the grid in the same box. The session is marked as changed at once,
// before a size is given.
TEST_F(EditEntriesTest, GridSizeScreen) {
  SetNumberedEntries(3);
  Keys(Line("g"));
  EXPECT_TRUE(RunOutOfKeys(EditEntries));
  EXPECT_EQ(BoxRow(1), Padded("Input the grid size:"));
  EXPECT_EQ(BoxRow(2), Padded("Number of squares across, max: 24... "));
  EXPECT_TRUE(Colours(22, 59, 13, LightGreen, Black));
  EXPECT_EQ(CursorScreenY(), 14);
  EXPECT_TRUE(session.unsaved);
}

TEST_F(EditEntriesTest, GridSizeRefusesAllButAValidSize) {
  SetNumberedEntries(3);
  // Across: the empty reply and 25 are refused, 12 is taken. Down: 15 and the empty reply are
  // refused, 9 is taken. A refused reply repeats its own question only, so the 12 is not asked for
  // again.
  Keys(Line("g") + Return + Line("25") + Line("12") + Line("15") + Line("") + Line("9"));
  EXPECT_TRUE(RunOutOfKeys(EditEntries));
  ExpectAtNumberPrompt();
  EXPECT_EQ(puzzle.GridWidth, 12);
  EXPECT_EQ(puzzle.GridHeight, 9);
  // "12 by 9" is one character shorter than "24 by 14", so the blanks at the end check that the
  // old last digit is gone.
  EXPECT_EQ(Text(18, 24, 34), "              Grid size: 12 by 9  ");
}

// Sizes run from 3 to 24 across and from 3 to 14 down. As with the entry numbers, a leading blank
// or plus sign is accepted and a trailing blank is not.
TEST_F(EditEntriesTest, GridSizeReplies) {
  // clang-format off
  const struct {
    bool across;
    std::string reply;
    int stored;  // 0: refused
  } cases[] = {
      {true, "", 0},     {true, "25", 0},  {true, "2", 0},   {true, "0", 0},   {true, "-5", 0},
      {true, "abc", 0},  {true, "12 ", 0}, {true, "3", 3},   {true, "24", 24}, {true, " 7", 7},
      {true, "+8", 8},   {false, "15", 0}, {false, "2", 0},  {false, "", 0},   {false, "14", 14},
      {false, "3", 3},
  };
  // clang-format on
  for (const auto& c : cases) {
    ResetConsole();
    session = StartSession();
    SetNumberedEntries(3);
    // To reach the question about the height, the width is answered with a valid 10 first. For a
    // width the keys end after the reply, so the test also shows that it is stored before the
    // height is known.
    Keys(Line("G") + (c.across ? KeyScript() : Line("10")) + Line(c.reply));
    EXPECT_TRUE(RunOutOfKeys(EditEntries));
    const int size = c.across ? puzzle.GridWidth : puzzle.GridHeight;
    // A refused size leaves the grid as it was, at 24 by 14.
    EXPECT_EQ(size, c.stored == 0 ? (c.across ? 24 : 14) : c.stored) << c.reply;
    // A refused reply is asked for again on the next row of the scrolling box.
    const std::string again = c.across ? "Number of squares across, max: 24... " : "Number of squares down, max: 14...";
    if (c.stored == 0) {
      EXPECT_EQ(BoxRow(2), Padded(again)) << c.reply << "\n" << Dump();
    }
  }
}

TEST_F(EditEntriesTest, DeletingEveryEntry) {
  SetNumberedEntries(2);
  SetClues();
  // Number 1 is deleted twice, because the second entry has become number 1 by then.
  Keys(Line("1") + Return + Line("1") + Return);
  EXPECT_TRUE(RunOutOfKeys(EditEntries));
  EXPECT_EQ(puzzle.EntryCount, 0);
  EXPECT_EQ(puzzle.Entries[1].Text, "");
  EXPECT_EQ(puzzle.Entries[1].Clue, "");
  // An empty list reached by deleting does not bring up the message shown when the screen is
  // opened without entries: it stays open with the label as number 1, ready for a new entry.
  EXPECT_EQ(Text(1, 4, 17), " 1: New number.. ");
  ExpectAtNumberPrompt();
}

// The reconstruction has to cope with a list of no entries: it must not report a failed fit, and
// the menu goes on to the clues as after any other edit.
TEST_F(EditEntriesTest, DeletingEveryEntryStillReconstructs) {
  SetNumberedEntries(2);
  Keys(Line("1") + Return + Line("1") + Return + Line("0") + AfterReconstruction);
  EXPECT_FALSE(RunOutOfKeys(EditEntries));
  EXPECT_EQ(puzzle.EntryCount, 0);
  EXPECT_EQ(puzzle.Entries[1].Text, "");
  EXPECT_EQ(Dump().find("No words fit across the square!"), std::string::npos) << "the fit did not fail";
  EXPECT_EQ(session.menu.choice, EditCluesItem);
}

}  // namespace
}  // namespace gw::test
