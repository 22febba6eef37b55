/*
 * Types clues into the clue entry screen and checks where they are written, which of them are
 * stored and where the menu goes next. With no clues yet the screen asks for them entry by entry;
 * with some already there it first asks about starting again and then about filling in only the
 * missing ones. Each reply is stored as it is given and an empty one asks whether the user has
 * finished, so old clues stay until they are replaced. Running out of keys stops a test at the
 * prompt it wants to look at, while a screen that returns sets the menu choice.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/toolkit/utilities.h"
#include "editing/editing_test.h"
#include "screens/console/boxes.h"
#include "screens/editing/enter_clues.h"

namespace gw::test {
namespace {

using EnterCluesTest = EditingTest;

// The reply for the last entry ends the screen by itself, without the question about having
// finished. The number and text fill columns 2 to 21, and the reply starts in column 22.
TEST_F(EnterCluesTest, OneEntryAsksForOneClueAndLeadsToPrint) {
  SetEntries(puzzle, {"1234"});
  Keys(Line("Half of 2468"));
  EXPECT_FALSE(RunOutOfKeys(EnterClues));
  EXPECT_EQ(puzzle.Entries[1].Clue, "Half of 2468");
  EXPECT_TRUE(session.unsaved);
  EXPECT_EQ(session.menu.choice, PrintItem);
  EXPECT_FALSE(CursorVisible());
  EXPECT_EQ(Text(2, 5, 20), "1. 1234" + std::string(13, ' '));
  EXPECT_TRUE(Colours(2, 21, 5, Yellow, Blue));
  EXPECT_EQ(Text(22, 5, 12), "Half of 2468");
  EXPECT_TRUE(Colours(22, 33, 5, LightGrey, Blue));
}

// A clue typed with characters that code page 437 lacks: the box after the reply tells how it
// was written, any key takes it away, and the clues so far are shown as they are kept.
TEST_F(EnterCluesTest, AClueWrittenToFitTheCodePageIsToldInAMessageBox) {
  SetEntries(puzzle, {"1234", "5678"});
  const std::string message = " Clue 1 changed: superscript 3 written as ^3, minus sign as - ";
  Keys(TypeUnicode("3³ − 3") + Return);
  EXPECT_TRUE(RunOutOfKeys(EnterClues));
  EXPECT_EQ(MessageShown(message), message);
  EXPECT_TRUE(
      Colours(MessageColumn(message), MessageColumn(message) + static_cast<int>(message.size()) - 1, 11, White, Red));
  // The message has 62 characters, so it starts in column 40 - 66 / 2 + 2 = 9. Its key hint then
  // starts in column 9 + 33 - 10 = 32, two rows below.
  EXPECT_EQ(Text(MessageColumn(message) + static_cast<int>(message.size() + 4) / 2 - 10, 13, 14), "Hit any key...");
}

TEST_F(EnterCluesTest, AfterTheBoxTheCluesAreShownAsKept) {
  SetEntries(puzzle, {"1234", "5678"});
  // The function key only takes the box away and does not become part of the next clue. The second
  // clue has no Return, so the screen is still reading it when the keys end.
  Keys(TypeUnicode("3³ − 3") + Return + Fn(1) + TypeUnicode("Double 2839"));
  EXPECT_TRUE(RunOutOfKeys(EnterClues));
  EXPECT_EQ(puzzle.Entries[1].Clue, "3^3 - 3");
  EXPECT_EQ(Text(2, 5, 27), "1. 1234" + std::string(13, ' ') + "3^3 - 3");
  EXPECT_EQ(Text(2, 6, 31), "2. 5678" + std::string(13, ' ') + "Double 2839");
  EXPECT_EQ(Row(1), CentreText("Enter the clues", 80));
  for (int y = 7; y <= 25; ++y) EXPECT_EQ(Row(y), std::string(80, ' ')) << y;
  // The message box stood on these rows in other colours, so the background is checked as well as
  // the text.
  for (int y = 10; y <= 14; ++y)
    for (int x = 1; x <= 80; ++x) EXPECT_EQ(Bg(x, y), Blue) << x << ", " << y;
  EXPECT_TRUE(Colours(22, 28, 5, LightGrey, Blue));
  EXPECT_TRUE(Colours(2, 21, 5, Yellow, Blue));
  EXPECT_TRUE(CursorVisible());
}

TEST_F(EnterCluesTest, FixedPartOfTheScreen) {
  SetEntries(puzzle, {"1234", "5678"});
  EXPECT_TRUE(RunOutOfKeys(EnterClues));
  EXPECT_EQ(Row(1), CentreText("Enter the clues", 80));
  EXPECT_TRUE(Colours(1, 80, 1, LightGreen, Blue));
  // The centred line starts one column right, so its last blank wraps to row 3.
  const std::string limit = CentreText("[max. 96 characters per clue]", 80);
  EXPECT_EQ(Text(2, 2, 79), limit.substr(0, 79));
  EXPECT_EQ(Ch(1, 3), ' ');
  EXPECT_EQ(Fg(1, 3), LightGreen);
  EXPECT_EQ(Text(2, 3, 23), "<RETURN> only to finish");
  EXPECT_TRUE(Colours(2, 24, 3, LightGrey, Blue));
  // The bars mark the column in which the 96th character of a clue falls when the reply starts in
  // column 22.
  for (int row : {3, 4}) {
    EXPECT_EQ(Ch(38, row), '|');
    EXPECT_EQ(Fg(38, row), LightMagenta);
  }
  EXPECT_TRUE(CursorVisible());
  EXPECT_EQ(CursorScreenX(), 22);
  EXPECT_EQ(CursorScreenY(), 5);
}

TEST_F(EnterCluesTest, NoEntriesShowsTheWordMessage) {
  Keys(Return);
  EXPECT_FALSE(RunOutOfKeys(EnterClues));
  EXPECT_EQ(MessageShown(" No words have been entered yet! "), " No words have been entered yet! ");
  EXPECT_EQ(session.menu.choice, CreateItem);
}

// The count goes before fixed wording, so a single clue also reads "1 words".
TEST_F(EnterCluesTest, RestartQuestionCountsTheCluesGiven) {
  SetEntries(puzzle, {"1234", "5678"});
  puzzle.Entries[2].Clue = "Old";
  EXPECT_TRUE(RunOutOfKeys(EnterClues));
  const std::string question = "1 words have got clues. Do you want to start again with new clues? ";
  EXPECT_EQ(Text(QuestionColumn(question), 9, static_cast<int>(question.size())), question);
}

TEST_F(EnterCluesTest, NoToRestartAndToTheMissingOnesLeadsToEditCluesAndKeepsEverything) {
  SetEntries(puzzle, {"1234", "5678"});
  puzzle.Entries[2].Clue = "Old";
  // One entry lacks a clue, so the first "n" leads to the second question. Both are answered by a
  // single key without Return, which the empty key queue confirms at the end.
  Keys(Type("n") + Type("n"));
  EXPECT_FALSE(RunOutOfKeys(EnterClues));
  EXPECT_EQ(session.menu.choice, EditCluesItem);
  EXPECT_EQ(puzzle.Entries[1].Clue, "");
  EXPECT_EQ(puzzle.Entries[2].Clue, "Old");
  EXPECT_FALSE(session.unsaved);
  EXPECT_EQ(KeysLeft(), 0u);
}

TEST_F(EnterCluesTest, NoToRestartWithEveryClueGivenAsksNoMore) {
  SetEntries(puzzle, {"1234", "5678"});
  puzzle.Entries[1].Clue = "One";
  puzzle.Entries[2].Clue = "Two";
  // One key is enough, as no clue is missing; a second question would find no key and RunOutOfKeys
  // would give true.
  Keys(Type("n"));
  EXPECT_FALSE(RunOutOfKeys(EnterClues));
  EXPECT_EQ(session.menu.choice, EditCluesItem);
}

TEST_F(EnterCluesTest, OnlyTheMissingCluesAreAskedForUnderTheirOwnNumbers) {
  SetEntries(puzzle, {"1111", "2222", "3333", "4444"});
  puzzle.Entries[1].Clue = "One";
  puzzle.Entries[3].Clue = "Three";
  // This first run only goes as far as the second question. It stores nothing, so the run below
  // starts from the same clues.
  Keys(Type("n"));
  EXPECT_TRUE(RunOutOfKeys(EnterClues));
  const std::string question = "2 words have no clue yet. Do you want to fill in only those? ";
  EXPECT_EQ(Text(QuestionColumn(question), 9, static_cast<int>(question.size())), question) << Dump();
  EXPECT_TRUE(Colours(QuestionColumn(question), QuestionColumn(question) + 10, 9, Yellow, Green));

  ResetConsole();
  // Refuses the restart, accepts the missing ones, gives a clue for 2, answers 4 with nothing,
  // says it has not finished and then gives the clue for 4.
  Keys(Type("n") + Type("y") + Line("two") + Return + Type("n") + Line("four"));
  EXPECT_FALSE(RunOutOfKeys(EnterClues));
  // Asked for 2, then 4; "no" to finishing redrew the clues given so far and asked for 4 again.
  EXPECT_EQ(Text(2, 5, 7), "2. 2222");
  EXPECT_NE(Row(5).find(" two"), std::string::npos) << Dump();
  // Rows are handed out to the entries asked for and not by entry number, so 4 follows directly
  // below 2.
  EXPECT_EQ(Text(2, 6, 7), "4. 4444");
  EXPECT_NE(Row(6).find(" four"), std::string::npos) << Dump();
  EXPECT_EQ(puzzle.Entries[1].Clue, "One");
  EXPECT_EQ(puzzle.Entries[2].Clue, "two");
  EXPECT_EQ(puzzle.Entries[3].Clue, "Three");
  EXPECT_EQ(puzzle.Entries[4].Clue, "four");
  EXPECT_EQ(session.menu.choice, PrintItem);
  EXPECT_TRUE(session.unsaved);
}

TEST_F(EnterCluesTest, RestartThenFinishAtOnceKeepsEveryOldClue) {
  SetEntries(puzzle, {"1234", "5678"});
  puzzle.Entries[1].Clue = "First";
  puzzle.Entries[2].Clue = "Second";
  // Starting again does not erase anything by itself: the empty reply comes before a clue was
  // typed, so both old clues remain and the session is not marked as changed.
  Keys(Type("y") + Return + Type("y"));
  EXPECT_FALSE(RunOutOfKeys(EnterClues));
  // The finishing question is still on the screen, as the box leaves it.
  const std::string question = "Have you finished entering clues? ";
  // The question has 34 characters with its trailing blank, so it starts in column 40 - 41 / 2 + 4
  // = 24 and ends in column 57.
  EXPECT_EQ(Text(QuestionColumn(question), 9, static_cast<int>(question.size())), question);
  EXPECT_TRUE(Colours(QuestionColumn(question), QuestionColumn(question) + 33, 9, Yellow, Green));
  EXPECT_EQ(static_cast<unsigned char>(Ch(60, 8)), 187);  // the box is sized by the trailing blank too
  EXPECT_EQ(puzzle.Entries[1].Clue, "First");
  EXPECT_EQ(puzzle.Entries[2].Clue, "Second");
  EXPECT_FALSE(session.unsaved);
  EXPECT_EQ(session.menu.choice, PrintItem);
}

TEST_F(EnterCluesTest, FinishingEarlyKeepsTheLaterClues) {
  SetEntries(puzzle, {"1234", "5678", "9012"});
  for (int i = 1; i <= 3; ++i) puzzle.Entries[i].Clue = "old " + std::to_string(i);
  // Only the first clue is replaced before the empty reply. A capital Y is accepted like the small
  // one.
  Keys(Type("Y") + Line("new 1") + Return + Type("Y"));
  EXPECT_FALSE(RunOutOfKeys(EnterClues));
  EXPECT_EQ(puzzle.Entries[1].Clue, "new 1");
  EXPECT_EQ(puzzle.Entries[2].Clue, "old 2");
  EXPECT_EQ(puzzle.Entries[3].Clue, "old 3");
  EXPECT_TRUE(session.unsaved);
}

// After "n" the screen is drawn anew from the stored clues, which removes the question box, and
// the entry left without a reply is asked for again on its own row.
TEST_F(EnterCluesTest, NotFinishedRedrawsTheCluesSoFarAndAsksTheSameEntry) {
  SetEntries(puzzle, {"1234", "5678", "9012"});
  Keys(Line("First") + Return + Type("n"));
  EXPECT_TRUE(RunOutOfKeys(EnterClues));
  EXPECT_EQ(Row(1), CentreText("Enter the clues", 80));
  EXPECT_EQ(Text(2, 5, 25), "1. 1234             First");
  EXPECT_TRUE(Colours(2, 21, 5, Yellow, Blue));
  EXPECT_TRUE(Colours(22, 26, 5, LightGrey, Blue));
  EXPECT_EQ(Text(2, 6, 20), "2. 5678" + std::string(13, ' '));
  EXPECT_EQ(CursorScreenX(), 22);
  EXPECT_EQ(CursorScreenY(), 6);
  for (int row = 7; row <= 25; ++row) EXPECT_EQ(Row(row), std::string(80, ' ')) << Dump();
  EXPECT_TRUE(CursorVisible());
}

// The empty reply and the "n" use up no entry: the next clue typed belongs to entry 2, not 3.
TEST_F(EnterCluesTest, NotFinishedThenGoesOnToTheEnd) {
  SetEntries(puzzle, {"1234", "5678", "9012"});
  Keys(Line("First") + Return + Type("n") + Line("Second") + Line("Third"));
  EXPECT_FALSE(RunOutOfKeys(EnterClues));
  EXPECT_EQ(puzzle.Entries[1].Clue, "First");
  EXPECT_EQ(puzzle.Entries[2].Clue, "Second");
  EXPECT_EQ(puzzle.Entries[3].Clue, "Third");
  EXPECT_EQ(session.menu.choice, PrintItem);
}

// Blanks are kept as typed, and a reply of blanks alone is a clue and not the empty reply that
// means finishing. Of 120 characters the first 96 are stored.
TEST_F(EnterCluesTest, RepliesAreStoredAsTypedUpToTheClueLength) {
  const std::string longReply(120, 'x');
  // clang-format off
  const struct {
    std::string reply, stored;
  } cases[] = {
      {"   ", "   "},
      {"lower case kept", "lower case kept"},
      {"  Padded  ", "  Padded  "},
      {longReply, longReply.substr(0, 96)},
  };
  // clang-format on
  for (const auto& c : cases) {
    session = StartSession();
    SetEntries(puzzle, {"1234"});
    Keys(Line(c.reply));
    EXPECT_FALSE(RunOutOfKeys(EnterClues)) << c.reply;
    EXPECT_EQ(puzzle.Entries[1].Clue, c.stored);
    EXPECT_TRUE(session.unsaved);
  }
}

TEST_F(EnterCluesTest, AFullClueEndsUnderTheBars) {
  SetEntries(puzzle, {"1234", "5678"});
  // 96 characters with a distinct last one, to find where a clue of full length ends. It takes two
  // rows, so the next entry starts on row 7 instead of row 6.
  Keys(Line(std::string(95, 'a') + "z"));
  EXPECT_TRUE(RunOutOfKeys(EnterClues));
  EXPECT_EQ(Ch(38, 6), 'z');
  EXPECT_EQ(Ch(39, 6), ' ');
  EXPECT_EQ(Text(2, 7, 3), "2. ");
}

// After the number, its full stop and a blank, the text with one blank behind it takes at least 17
// columns. From column 2, "1. " and 16 digits give 2 + 3 + 17 = 22, 17 digits give 23 and 24
// digits give 30. The extra digit of entry 10 moves even a short text's reply to column 23.
TEST_F(EnterCluesTest, ReplyColumnFollowsTheEntryLengthAndNumber) {
  // clang-format off
  const struct {
    int count, k;
    std::string text;
    int replyColumn;
  } cases[] = {
      {1, 1, "12", 22},
      {1, 1, std::string(15, '1'), 22},
      {1, 1, std::string(16, '1'), 22},
      {1, 1, std::string(17, '1'), 23},
      {1, 1, std::string(24, '1'), 30},
      {10, 9, "12", 22},
      {10, 10, "12", 23},
  };
  // clang-format on
  for (const auto& c : cases) {
    session = StartSession();
    ResetConsole();
    SetNumberedEntries(c.count);
    puzzle.Entries[c.k].Text = c.text;
    KeyScript keys;
    // Answers the entries before k, so that the keys run out at the prompt under test. These short
    // clues take one row each, which puts entry k on row 4 + k.
    for (int i = 1; i < c.k; ++i) keys += Line("clue");
    Keys(keys);
    EXPECT_TRUE(RunOutOfKeys(EnterClues));
    EXPECT_EQ(CursorScreenX(), c.replyColumn) << c.text.size() << " characters, entry " << c.k;
    EXPECT_EQ(CursorScreenY(), 4 + c.k);
  }
}

}  // namespace
}  // namespace gw::test
