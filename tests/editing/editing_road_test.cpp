// The editing commands reached through the main menu, one after the other, as a user goes.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "base/toolkit/utilities.h"
#include "editing/editing_test.h"
#include "shell/program.h"

namespace gw::test {
namespace {

using EditingRoadTest = EditingTest;

// Each CommandLoopStep runs one command on the same session, so the entries, the clues and the
// menu choice left by one command are the start of the next.
TEST_F(EditingRoadTest, CluesThenFixesThenEntries) {
  SetNumberedEntries(3);
  session.menu.choice = EnterCluesItem;  // where Create leaves the menu

  Keys(Return + Line("first") + Line("second") + Line("third"));
  ASSERT_TRUE(CommandLoopStep(session));
  EXPECT_EQ(puzzle.Entries[3].Clue, "third");
  EXPECT_EQ(session.menu.choice, PrintItem);

  // The 3 moves the menu from Print to the clue editor and Return runs it.
  Keys(Type("3") + Return + Line("2") + Line("fixed") + Line("t") + Line("road test") + Line("0"));
  ASSERT_TRUE(CommandLoopStep(session));
  // The clue editor and the title prompt turn the first letter into a capital, while "third" above
  // was kept as typed.
  EXPECT_EQ(puzzle.Entries[2].Clue, "Fixed");
  EXPECT_EQ(puzzle.Title, "Road test");
  EXPECT_EQ(session.menu.choice, EditCluesItem);

  // Adds "5555" as entry 4, deletes "1001", sets the grid to 10 by 8 and finishes; the last two
  // Returns are for the reconstruction.
  Keys(Type("4") + Return + Line("4") + Line("5555") + Line("1") + Return + Line("g") + Line("10") + Line("8") +
       Line("0") + Return + Return);
  ASSERT_TRUE(CommandLoopStep(session));
  EXPECT_EQ(puzzle.EntryCount, 3);
  // The reconstruction may reorder the entries, so texts are compared as a set and clues by their
  // text.
  std::set<std::string> texts;
  for (int i = 1; i <= 3; ++i) texts.insert(puzzle.Entries[i].Text);
  EXPECT_EQ(texts, (std::set<std::string>{"1002", "1003", "5555"}));
  for (int i = 1; i <= 3; ++i) {
    const std::string clue = puzzle.Entries[i].Text == "1002"   ? "Fixed"
                             : puzzle.Entries[i].Text == "1003" ? "third"
                                                                : "";
    EXPECT_EQ(puzzle.Entries[i].Clue, clue) << puzzle.Entries[i].Text.str();
  }
  EXPECT_EQ(puzzle.GridWidth, 10);
  EXPECT_EQ(puzzle.GridHeight, 8);
  EXPECT_EQ(session.menu.choice, EditCluesItem);
  EXPECT_TRUE(session.unsaved);
}

TEST_F(EditingRoadTest, DecliningToRestartTheCluesLeadsToEditClues) {
  SetNumberedEntries(2);
  puzzle.Entries[1].Clue = "kept";
  session.menu.choice = EnterCluesItem;
  Keys(Return + Type("n") + Type("n"));  // nor only the missing one
  ASSERT_TRUE(CommandLoopStep(session));
  EXPECT_EQ(session.menu.choice, EditCluesItem);
  Keys(Return + Line("0"));  // the menu opens on item 3, so Return runs it
  ASSERT_TRUE(CommandLoopStep(session));
  // The heading is still there after the 0 and shows which command Return ran.
  EXPECT_EQ(Row(2), CentreText("Editing the Clues for: ", 80)) << Dump();
}

}  // namespace
}  // namespace gw::test
