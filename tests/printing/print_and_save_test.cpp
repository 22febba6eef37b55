// The order and numbers that printing leaves in the puzzle, as Save and Load carry them.
#include <gtest/gtest.h>

#include "files/sample_puzzles.h"
#include "printing/print_test_support.h"
#include "screens/files/load_save.h"
#include "screens/printing/print_puzzle.h"
#include "support/temp_directory.h"

namespace gw::test {
namespace {

class PrintAndSaveTest : public PrintTest {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    SumsPuzzle(puzzle);  // typed as 345, 123: no numbers yet
    session.unsaved = true;
  }
  TempDirectory files;
};

TEST_F(PrintAndSaveTest, APrintedPuzzleIsSavedAndLoadedInItsNewOrderWithItsNumbers) {
  Keys(Type("yn"));
  session.menu.choice = PrintPuzzle(session);
  Keys(Line("sums") + Return);  // the name, and a key for the word of where it went
  session.menu.choice = SavePuzzle(session);
  EXPECT_EQ(ReadBytes(files.Path() / "SUMS.GWF"), JoinLines(SumsLines()));

  Keys(Type("y") + Line("sums") + Return);
  RunOutOfKeys([this] { session.menu.choice = LoadPuzzle(session); });
  ASSERT_EQ(puzzle.EntryCount, 2);
  EXPECT_EQ(puzzle.Entries[1].Text, "123");
  EXPECT_EQ(puzzle.Entries[1].ClueNo, 1);
  EXPECT_EQ(puzzle.Entries[2].Text, "345");
  EXPECT_EQ(puzzle.Entries[2].ClueNo, 2);
}

TEST_F(PrintAndSaveTest, PrintingAfterASaveLeavesNothingToSaveAndTheFileAsItWas) {
  Keys(Line("sums") + Return);  // the name, and a key for the word of where it went
  session.menu.choice = SavePuzzle(session);
  const std::string saved = ReadBytes(files.Path() / "SUMS.GWF");
  Keys(Type("yn"));
  session.menu.choice = PrintPuzzle(session);
  EXPECT_FALSE(session.unsaved);
  Keys(Return);
  session.menu.choice = SavePuzzle(session);
  EXPECT_TRUE(ShowedMessage(" No changes have been made! "));
  EXPECT_EQ(ReadBytes(files.Path() / "SUMS.GWF"), saved);
  EXPECT_NE(saved.find("345\r\n3\r\n1\r\nD\r\n0\r\n"), std::string::npos);  // as typed, unnumbered
}

}  // namespace
}  // namespace gw::test
