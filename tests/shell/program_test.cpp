/*
 * Runs the shell's commands and its command loop on scripted keys, then checks the screen, the
 * menu choice and the session they leave behind. A test sets up session and puzzle, queues keys,
 * calls RunCommand, CommandLoopStep or ShutDown, and reads the result back from the screen. The
 * table-driven tests start a new session for each case, while the rotation test keeps one session
 * so that each Refit builds on the one before.
 */
#include "shell/program.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "base/toolkit/version.h"
#include "screens/console/boxes.h"
#include "shell/main_menu.h"
#include "support/puzzle_grid.h"
#include "support/screen_test.h"

namespace gw {
namespace {

class ProgramTest : public test::ScreenTest {
 protected:
  // Entries count from 1 and get distinct two-digit texts: a count of 2 gives "11" and "12".
  // Entries beyond the count keep what they held, so a smaller count given later hides them
  // without clearing them.
  void GiveEntries(int count) {
    puzzle.EntryCount = count;
    for (int i = 1; i <= count; ++i) puzzle.Entries[i].Text = std::to_string(10 + i);
  }
  // The text of the message box on screen row 11 (the box's message row).
  static std::string MessageOnScreen(const std::string& msg) {
    // The box is four columns wider than its message and centred on column 40, with the text
    // starting two columns in. A message of 35 characters gives w = 39 and a start at 40 - 19 + 2
    // = 23.
    const int w = static_cast<int>(msg.size()) + 4;
    return Text(40 - w / 2 + 2, 11, static_cast<int>(msg.size()));
  }
};

// Each case has too few entries for its command, so the command must show its message, move the
// menu to the item that helps (create with no entries, edit with one) and leave the puzzle as it
// was.
TEST_F(ProgramTest, GuardsOfCommandsThatNeedEntries) {
  struct Case {
    CommandId code;
    int entries;
    std::string message;
    MenuItem menuChoice;
  } cases[] = {
      {RefitItem, 0, " No numbers have been entered yet! ", CreateItem},
      {RefitItem, 1, " Only one number has been entered! ", EditEntriesItem},
      {ShowCode, 0, " No numbers have been entered yet! ", CreateItem},
      {ShowCode, 1, " Only one word entered so far! ", EditEntriesItem},
      {AutoFitCode, 0, " No numbers have been entered yet! ", CreateItem},
      {FitAllCode, 0, " No numbers have been entered yet! ", CreateItem},
      {FitAllCode, 1, " Only one number has been entered! ", EditEntriesItem},
  };
  for (const Case& c : cases) {
    session = test::StartSession();
    GiveEntries(c.entries);
    // Copied after the entries go in, so that the comparison below sees what the command changes
    // and not the set-up.
    const Puzzle before = session.puzzle;
    session.menu.choice = c.code;
    ScriptedTerminal terminal(Fn(2));  // any key closes the message, a function key whole
    UseTerminal(&terminal);
    RunCommand(session, c.code);
    EXPECT_EQ(MessageOnScreen(c.message), c.message) << c.code << "/" << c.entries << "\n" << Dump();
    EXPECT_EQ(session.menu.choice, c.menuChoice) << c.code << "/" << c.entries;
    EXPECT_EQ(terminal.KeysLeft(), 0u);
    EXPECT_FALSE(session.unsaved);
    EXPECT_EQ(session.puzzle, before) << c.code << "/" << c.entries;
    EXPECT_EQ(session.refit.start, 0) << "a refused Refit does not advance the rotation";
  }
}

TEST_F(ProgramTest, HelpReturnsToTheLastItem) {
  session.menu.last = RefitItem;
  session.menu.choice = HelpCode;
  Keys(Type(" "));
  RunCommand(session, HelpCode);
  EXPECT_EQ(session.menu.choice, RefitItem);
}

// The x before the answer is neither yes nor no. The last case depends on it: if x were taken as a
// refusal, the loop would go on and the y would never count.
TEST_F(ProgramTest, QuitQuestionTellsOfUnsavedChanges) {
  struct Case {
    bool unsaved;
    char answer;
    std::string question;
    bool goesOn;
  } cases[] = {
      {false, 'n', "   Are you really sure that you want to QUIT?   ", true},
      {true, 'N', " Unsaved changes made! Do you still want to QUIT? ", true},
      {false, 'y', "   Are you really sure that you want to QUIT?   ", false},
  };
  for (const Case& c : cases) {
    session = test::StartSession();
    session.unsaved = c.unsaved;
    session.menu.choice = session.menu.last = EditCluesItem;
    ScriptedTerminal terminal(Escape + Type("x") + Type(std::string(1, c.answer)));
    UseTerminal(&terminal);
    EXPECT_EQ(CommandLoopStep(session), c.goesOn);
    // The plain question has 48 characters, so left = 40 - 55 / 2 = 13 and the text starts at
    // column 17. The one for unsaved changes has 50, which gives 12 and 16.
    const int left = 40 - static_cast<int>(c.question.size() + 7) / 2;
    EXPECT_EQ(Text(left + 4, 9, static_cast<int>(c.question.size())), c.question);
    EXPECT_EQ(session.menu.last, EditCluesItem);
  }
}

TEST_F(ProgramTest, MenuOpensOnTheLastItemAfterDecliningToQuit) {
  session.menu.choice = session.menu.last = EditEntriesItem;
  Keys(Escape + Type("n"));
  EXPECT_TRUE(CommandLoopStep(session));
  // With no keys left, this step draws the menu and stops where it waits for one, so the highlight
  // can be read from the screen.
  EXPECT_TRUE(RunOutOfKeys([this] { CommandLoopStep(session); }));
  EXPECT_EQ(session.menu.choice, EditEntriesItem);
  EXPECT_EQ(Bg(22, 14), Cyan);
}

// The start entry goes up by one and wraps after the fifth, while the pass goes down 3, 2, 1 and
// wraps to 3. As 5 and 3 share no factor, the sixth Refit is back at entry 1 but with another
// pass.
TEST_F(ProgramTest, RefitRotatesStartEntryAndPass) {
  GiveEntries(5);
  const std::vector<std::pair<int, int>> expected = {{1, 2}, {2, 1}, {3, 3}, {4, 2}, {5, 1}, {1, 3}};
  for (const auto& [start, pass] : expected) {
    Keys(Type(" "));  // for the display after the fit
    session.menu.choice = RefitItem;
    RunCommand(session, RefitItem);
    EXPECT_EQ(session.refit.start, start);
    EXPECT_EQ(session.refit.pass, pass);
  }
}

TEST_F(ProgramTest, RefitRotationFollowsTheEntryCountOfTheMoment) {
  GiveEntries(5);
  session.refit.start = 4;
  session.refit.pass = 3;
  // Fewer entries than the stored start of 4, so the rotation must wrap by the present count
  // instead of going on to entry 5.
  GiveEntries(2);
  Keys(Type(" "));
  RunCommand(session, RefitItem);
  EXPECT_EQ(session.refit.start, 1);  // (4 mod 2) + 1
  EXPECT_EQ(session.refit.pass, 2);
}

TEST_F(ProgramTest, ShutdownLeavesTheClosingLineOnAClearScreen) {
  session.palette.text = LightGrey;
  // A background other than black, so that the black first row checked below must come from
  // ShutDown.
  SetBackColour(Blue);
  ShutDown(session);
  const std::string line = "Gridwise " GRIDWISE_VERSION;
  // For a line of 15 characters, (80 - 15) / 2 gives 32 blanks before it and leaves 33 after it.
  const std::string before((80 - line.size()) / 2, ' ');  // centred, the odd blank after it
  EXPECT_EQ(Row(3), before + line + std::string(80 - before.size() - line.size(), ' '));
  EXPECT_TRUE(Colours(1, 80, 1, LightGrey, Black));
  EXPECT_TRUE(CursorVisible());
  EXPECT_EQ(ClosingText(), "\n\n" + before + line + "\n\n\n\n");
}

}  // namespace
}  // namespace gw
