// The saved puzzles Load offers: which files of the folder are listed and in what order, and
// the list on Load's screen, chosen with the arrows and Return or left with Esc.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engines/files/saved_puzzles.h"
#include "files/sample_puzzles.h"
#include "screens/console/boxes.h"
#include "screens/console/keys.h"
#include "screens/files/load_save.h"
#include "shell/program.h"
#include "support/screen_test.h"
#include "support/temp_directory.h"

namespace gw::test {
namespace {

namespace fs = std::filesystem;

// Sums under another title: the title is line 6.
std::string SumsTitled(const std::string& title) {
  std::vector<std::string> lines = SumsLines();
  lines[5] = title;
  return JoinLines(lines);
}

// A file written hoursAgo hours before now, so that the order of the list is known.
void WriteAged(const std::string& name, const std::string& bytes, int hoursAgo) {
  static const fs::file_time_type now = fs::file_time_type::clock::now();
  WriteBytes(name, bytes);
  fs::last_write_time(name, now - std::chrono::hours(hoursAgo));
}

std::vector<std::string> ListedNames() {
  std::vector<std::string> names;
  for (const SavedPuzzle& puzzle : SavedPuzzles()) names.push_back(puzzle.baseName + " " + puzzle.title);
  return names;
}

TEST(SavedPuzzlesTest, PuzzleFilesWithEntriesNewestFirstTheRestLeftOut) {
  TempDirectory dir;
  WriteAged("OLD.GWF", SumsTitled("Old one"), 30);
  WriteAged("week.gwf", SumsTitled("Week"), 2);
  WriteAged("NEW.GWF", SumsTitled("New one"), 1);
  WriteAged("SAME.GWF", SumsTitled("Same age"), 30);  // a tie goes by name
  WriteAged("EMPTY.GWF", JoinLines({"3", "3", "0", "2", "EMPTY.TT", "Empty", "   ", "   ", "   "}), 1);
  WriteAged("WIDE.GWF", JoinLines({"25", "3", "2", "2", "W.TT", "Too wide"}), 1);
  WriteAged("SHORT.GWF", JoinLines({"5", "3", "2"}), 1);
  WriteAged("A.B.GWF", SumsTitled("Dotted"), 1);  // a name Load would refuse
  WriteAged("NOTES.TXT", SumsTitled("Not a puzzle file"), 1);
  WriteAged(".GWF", SumsTitled("No name"), 1);
  fs::create_directory("DIR.GWF");
  // A huge file is read no further than its start: only the header counts.
  WriteAged("HUGE.GWF", SumsTitled("Huge") + std::string(1 << 20, 'x'), 3);
  EXPECT_EQ(ListedNames(),
            (std::vector<std::string>{"NEW New one", "week Week", "HUGE Huge", "OLD Old one", "SAME Same age"}));
  const std::vector<SavedPuzzle> saved = SavedPuzzles();
  EXPECT_EQ(saved[1].path, "week.gwf");
}

TEST(SavedPuzzlesTest, AnEmptyFolderHasNone) {
  TempDirectory dir;
  EXPECT_TRUE(SavedPuzzles().empty());
}

class LoadListTest : public ScreenTest {
 protected:
  TempDirectory dir;

  void SetUp() override {
    ScreenTest::SetUp();
    WriteAged("MONDAY.GWF", SumsTitled("Monday sums"), 3);
    WriteAged("TUESDAY.GWF", SumsTitled("Tuesday sums"), 2);
    WriteAged("WEEK.GWF", SumsTitled("The week"), 1);
  }
  void RunLoad(const KeyScript& keys) {
    Keys(keys);
    session.menu.choice = LoadItem;
    RunCommand(session, LoadItem);
  }
  // The chosen line is lit as wide as the longest line, and no further.
  static bool Highlighted(int row) { return Colours(2, 24, row, White, Cyan) && Colours(25, 80, row, LightGrey, Blue); }
};

TEST_F(LoadListTest, AnUnknownNameShowsTheListAndTheArrowsChoose) {
  EXPECT_TRUE(RunOutOfKeys([&] { RunLoad(Line("music") + Down + Down + Up); }));
  EXPECT_EQ(Text(2, 8, 55), "File music not found. Saved crossnumbers, newest first:");
  EXPECT_EQ(Text(2, 10, 27), " WEEK     The week         ");
  EXPECT_EQ(Text(2, 11, 27), " TUESDAY  Tuesday sums     ");
  EXPECT_EQ(Text(2, 12, 27), " MONDAY   Monday sums      ");
  EXPECT_TRUE(Highlighted(11));
  EXPECT_TRUE(Colours(2, 80, 10, LightGrey, Blue));
  const std::string hint = "\x18 \x19 to choose, <RETURN> to load, Esc to leave";
  EXPECT_EQ(Text(1, 24, 80), " " + hint + std::string(79 - hint.size(), ' '));
  EXPECT_FALSE(CursorVisible());
}

TEST_F(LoadListTest, ReturnLoadsTheChosenPuzzle) {
  const KeyScript display = Type("x");
  RunLoad(Line("music") + Down + Return + display);
  EXPECT_EQ(puzzle.Title, "Tuesday sums");
  EXPECT_EQ(puzzle.EntryCount, 2);
  EXPECT_EQ(puzzle.FileName, "SUMS.TT");  // the name stored in the file, as Load always takes it
  EXPECT_FALSE(session.unsaved);
  EXPECT_EQ(session.menu.choice, PrintItem);
  EXPECT_EQ(KeysLeft(), 0u);
}

TEST_F(LoadListTest, ReturnAloneShowsTheListAndTheLastRowStopsTheArrows) {
  RunLoad(Return + Down + Down + Down + Down + Return + Type("x"));
  EXPECT_EQ(puzzle.Title, "Monday sums");
  EXPECT_EQ(KeysLeft(), 0u);
}

TEST_F(LoadListTest, EscLeavesAsBefore) {
  // After an unknown name: its message, and the menu on Load again, the puzzle as it was.
  MakeSumsPuzzle(session);
  RunLoad(Type("y") + Line("music") + Escape + Type("x"));
  EXPECT_TRUE(Dump().find(" File music not found!") != std::string::npos) << Dump();
  EXPECT_EQ(session.menu.choice, LoadItem);
  EXPECT_EQ(puzzle.Title, "Sums");
  EXPECT_EQ(KeysLeft(), 0u);
  // After Return alone: the prompt again, the list gone.
  session = StartSession();
  EXPECT_TRUE(RunOutOfKeys([&] { RunLoad(Return + Escape); }));
  EXPECT_EQ(Text(2, 6, 42), "Input the filename, type QUIT to abandon: ");
  for (int row = 8; row <= 25; ++row) EXPECT_EQ(Row(row), std::string(80, ' ')) << row;
  EXPECT_TRUE(CursorVisible());
}

TEST_F(LoadListTest, AFolderWithoutPuzzlesSaysSoOnReturnAlone) {
  for (const char* name : {"MONDAY.GWF", "TUESDAY.GWF", "WEEK.GWF"}) fs::remove(name);
  EXPECT_TRUE(RunOutOfKeys([&] { RunLoad(Return); }));
  EXPECT_EQ(Text(2, 8, 47), "There are no saved crossnumbers in this folder.");
  EXPECT_EQ(Text(2, 6, 42), "Input the filename, type QUIT to abandon: ");
  RunLoad(Line("quit"));
  EXPECT_EQ(session.menu.choice, LoadItem);
}

TEST_F(LoadListTest, ALongListScrollsAndSaysWhereTheChoiceIs) {
  for (int i = 1; i <= 20; ++i)
    WriteAged("P" + std::to_string(i) + ".GWF", SumsTitled("Puzzle " + std::to_string(i)), 10 + i);
  EXPECT_TRUE(RunOutOfKeys([&] { RunLoad(Return + Ext(KeyEnd)); }));
  // 23 puzzles in 13 rows: the last is on the last row, chosen.
  EXPECT_EQ(Text(2, 22, 21), " P20      Puzzle 20  ");
  EXPECT_TRUE(Highlighted(22));
  EXPECT_EQ(Text(2, 10, 21), " P8       Puzzle 8   ");
  EXPECT_NE(Row(24).find("23 of 23"), std::string::npos) << Row(24);
  EXPECT_EQ(Row(23), std::string(80, ' '));
  EXPECT_TRUE(RunOutOfKeys([&] { RunLoad(Return + Ext(KeyPgDn) + Up); }));
  EXPECT_NE(Row(24).find("13 of 23"), std::string::npos) << Row(24);
}

}  // namespace
}  // namespace gw::test
