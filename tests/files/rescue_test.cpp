#include "files/rescue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "files/puzzle_file.h"
#include "files/sample_puzzles.h"
#include "support/screen_test.h"
#include "support/temp_directory.h"

namespace gw::test {
namespace {

// Line 5 of a puzzle file.
std::string StoredName(const std::string& file) {
  std::istringstream in(ReadBytes(file));
  std::string line;
  for (int i = 0; i < 5; ++i) std::getline(in, line);
  return line.substr(0, line.size() - 1);
}

TEST(RescueFile, OnlyUnsavedChangesAreWritten) {
  TempDirectory dir;
  MakeSumsPuzzle();
  Puzzle.Unsaved = false;
  WriteRescueFile();
  EXPECT_TRUE(dir.Names().empty());
}

TEST(RescueFile, TakesTheFirstFreeNameAndReadsBackAsThePuzzle) {
  TempDirectory dir;
  MakeSumsPuzzle();
  WriteRescueFile();
  ASSERT_EQ(dir.Names(), std::vector<std::string>{"RESCUE.GWF"});
  EXPECT_EQ(StoredName("RESCUE.GWF"), "RESCUE.TT");
  Puzzle.FileName = "RESCUE.TT";
  EXPECT_EQ(ReadBytes("RESCUE.GWF"), PuzzleFileText(Puzzle));

  std::filesystem::create_directory("RESCUE2.GWF");  // a taken name, whatever stands there
  Puzzle.FileName = "";
  WriteRescueFile();
  EXPECT_EQ(StoredName("RESCUE1.GWF"), "RESCUE1.TT");
  Puzzle.FileName = "MUSIC.TT";
  WriteRescueFile();
  EXPECT_EQ(StoredName("RESCUE3.GWF"), "MUSIC.TT");  // a named puzzle keeps its own name
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"RESCUE.GWF", "RESCUE1.GWF", "RESCUE2.GWF", "RESCUE3.GWF"}));
}

TEST(RescueFile, ADirectoryThatCannotTakeItIsNoFault) {
  TempDirectory dir;
  const auto gone = dir.Path() / "gone";
  std::filesystem::create_directory(gone);
  std::filesystem::current_path(gone);
  std::filesystem::remove(gone);
  MakeSumsPuzzle();
  EXPECT_NO_THROW(WriteRescueFile());
  std::filesystem::current_path(dir.Path());
  EXPECT_TRUE(dir.Names().empty());
}

}  // namespace
}  // namespace gw::test
