/*
 * Checks how an unsaved puzzle is rescued to a file and how such files are found again.
 * PrepareRescue is given the puzzle and its unsaved flag, and WriteRescueFile, which takes no
 * arguments, then writes what was prepared. So each test changes the puzzle first, prepares next
 * and writes last. The file goes to the current folder under the first free RESCUE name, or to a
 * fallback folder taken from the environment. The tests work inside a temporary folder, so
 * relative names stay there.
 */
#include "engines/files/rescue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>

#include "engines/files/puzzle_file.h"
#include "files/sample_puzzles.h"
#include "support/case_names.h"
#include "support/scoped_env.h"
#include "support/screen_test.h"
#include "support/temp_directory.h"

namespace gw::test {
namespace {

// Line 5 of a puzzle file.
std::string StoredName(const std::string& file) {
  // Lines end in CR LF and getline takes off the LF alone, so the last character dropped is the
  // CR: "RESCUE.TT\r" gives "RESCUE.TT".
  std::istringstream in(ReadBytes(file));
  std::string line;
  for (int i = 0; i < 5; ++i) std::getline(in, line);
  return line.substr(0, line.size() - 1);
}

TEST(RescueFile, OnlyUnsavedChangesAreWritten) {
  TempDirectory dir;
  Session session;
  MakeSumsPuzzle(session);
  Puzzle& puzzle = session.puzzle;
  // MakeSumsPuzzle leaves the session unsaved, so the flag has to be cleared after it. A null
  // result then means that there is nothing to report.
  session.unsaved = false;
  PrepareRescue(puzzle, session.unsaved);
  EXPECT_EQ(WriteRescueFile(), nullptr);
  EXPECT_TRUE(dir.Names().empty());
}

// Entries edited but not yet laid out again (a hangup during Edit entries) no longer agree with
// the grid: the rescue keeps them without the layout, so that it loads.
TEST(RescueFile, EditedEntriesAreKeptWithoutTheirOldLayout) {
  TempDirectory dir;
  Session session;
  MakeSumsPuzzle(session);
  Puzzle& puzzle = session.puzzle;
  // The grid still reads 345 down column 3, and with three rows it has no square for a fourth
  // digit.
  puzzle.Entries[2].Text = "3456";
  PrepareRescue(puzzle, session.unsaved);
  WriteRescueFile();
  std::istringstream in(ReadBytes("RESCUE.GWF"));
  Puzzle record;
  ASSERT_EQ(ReadPuzzleFile(in, record).message(), "");
  EXPECT_EQ(record.EntryCount, 2);
  EXPECT_EQ(record.Entries[2].Text, "3456");
  EXPECT_EQ(record.Entries[2].Clue, "Three more");
  // Entry 1 still agrees with the grid but loses its place as well: the layout is dropped whole,
  // not entry by entry.
  EXPECT_EQ(PlacedCount(record), 0);
}

TEST(RescueFile, TakesTheFirstFreeNameAndReadsBackAsThePuzzle) {
  TempDirectory dir;
  Session session;
  MakeSumsPuzzle(session);
  Puzzle& puzzle = session.puzzle;
  PrepareRescue(puzzle, session.unsaved);
  EXPECT_STREQ(WriteRescueFile(), "gridwise: the unsaved puzzle was written to RESCUE.GWF\n");
  ASSERT_EQ(dir.Names(), std::vector<std::string>{"RESCUE.GWF"});
  EXPECT_EQ(StoredName("RESCUE.GWF"), "RESCUE.TT");
  // The file's text includes the file name, so the puzzle must carry the stored one before the two
  // can be compared byte for byte.
  puzzle.FileName = "RESCUE.TT";
  EXPECT_EQ(ReadBytes("RESCUE.GWF"), PuzzleFileText(puzzle));

  // With RESCUE.GWF written and this folder in place, the next two rescues have to take RESCUE1
  // and then, skipping 2, RESCUE3.
  std::filesystem::create_directory("RESCUE2.GWF");  // a taken name, whatever stands there
  puzzle.FileName = "";
  PrepareRescue(puzzle, session.unsaved);
  WriteRescueFile();
  EXPECT_EQ(StoredName("RESCUE1.GWF"), "RESCUE1.TT");
  puzzle.FileName = "MUSIC.TT";
  PrepareRescue(puzzle, session.unsaved);
  WriteRescueFile();
  EXPECT_EQ(StoredName("RESCUE3.GWF"), "MUSIC.TT");  // a named puzzle keeps its own name
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"RESCUE.GWF", "RESCUE1.GWF", "RESCUE2.GWF", "RESCUE3.GWF"}));
}

struct FallbackCase {
  const char* name;
  const char* home;     // under the test's folder; nullptr: HOME unset
  const char* tmpdir;   // under the test's folder
  const char* written;  // where the file goes, under the test's folder; nullptr: nowhere
};
void PrintTo(const FallbackCase& c, std::ostream* os) { *os << c.name; }

class RescueFallbackTest : public ::testing::TestWithParam<FallbackCase> {};

// The current folder deleted under the program: the file goes to $HOME, else $TMPDIR.
TEST_P(RescueFallbackTest, AFolderThatCannotTakeItPassesItOn) {
  const FallbackCase& c = GetParam();
  TempDirectory dir;
  // Just these two folders are made, so "no-home" and "no-tmp" in the cases name folders that do
  // not exist.
  std::filesystem::create_directories(dir.Path() / "home");
  std::filesystem::create_directories(dir.Path() / "tmp");
  const std::string home = c.home ? (dir.Path() / c.home).string() : "";
  const std::string tmpdir = (dir.Path() / c.tmpdir).string();
  const ScopedEnv homeVariable("HOME", c.home ? std::optional<std::string>(home) : std::nullopt);
  const ScopedEnv tmpVariable("TMPDIR", tmpdir);
  const auto gone = dir.Path() / "gone";
  std::filesystem::create_directory(gone);
  // The program enters the folder before removing it, which POSIX allows; from then on a relative
  // name cannot be created.
  std::filesystem::current_path(gone);
  std::filesystem::remove(gone);
  Session session;
  MakeSumsPuzzle(session);
  Puzzle& puzzle = session.puzzle;
  PrepareRescue(puzzle, session.unsaved);
  // The session is unsaved, so a message is due here and not the null pointer, from which no
  // std::string may be built.
  const std::string report = WriteRescueFile();
  // Leaves the deleted folder before the checks and the early return, so that the current folder
  // exists again when the fixtures are torn down.
  std::filesystem::current_path(dir.Path());
  if (c.written == nullptr) {
    EXPECT_EQ(report, "gridwise: the unsaved puzzle could not be written to any folder!\n");
    return;
  }
  // Outside the current folder the report gives the full path, where otherwise the bare name is
  // enough.
  const std::string path = (dir.Path() / c.written / "RESCUE.GWF").string();
  EXPECT_EQ(report, "gridwise: the unsaved puzzle was written to " + path + "\n");
  puzzle.FileName = "RESCUE.TT";
  EXPECT_EQ(ReadBytes(path), PuzzleFileText(puzzle));
}

INSTANTIATE_TEST_SUITE_P(Folders, RescueFallbackTest,
                         ::testing::Values(FallbackCase{"Home", "home", "tmp", "home"},
                                           FallbackCase{"TempWithoutHome", nullptr, "tmp", "tmp"},
                                           FallbackCase{"TempWhenHomeIsGone", "no-home", "tmp", "tmp"},
                                           FallbackCase{"Nowhere", "no-home", "no-tmp", nullptr}),
                         test::ByName);

TEST(RescueFile, OnlyTheNamesThatRescueFilesGetCount) {
  for (const char* name : {"RESCUE.GWF", "RESCUE1.GWF", "rescue12.gwf", "Rescue9999.GWF"})
    EXPECT_TRUE(IsRescueFileName(name)) << name;
  for (const char* name : {"RESCUEME.GWF", "RESCUE1.TT", "MY RESCUE.GWF", "RESCUE", "RESCUE1.GWF.tmp-abcdef"})
    EXPECT_FALSE(IsRescueFileName(name)) << name;
}

// The times are set by hand against the order of writing: RESCUE2 is written first but made an
// hour newer than RESCUE. RESCUEME.GWF and the folder RESCUE7.GWF are newer still and must be
// passed over, one for its name and one for not being a file.
TEST(RescueFile, TheNewestIsTheOneWrittenLast) {
  TempDirectory dir;
  EXPECT_EQ(NewestRescueFile(), "");
  WriteBytes("RESCUE2.GWF", "x");
  WriteBytes("RESCUE.GWF", "x");
  WriteBytes("RESCUEME.GWF", "x");
  std::filesystem::create_directory("RESCUE7.GWF");
  const auto now = std::filesystem::file_time_type::clock::now();
  std::filesystem::last_write_time("RESCUE2.GWF", now - std::chrono::hours(1));
  std::filesystem::last_write_time("RESCUE.GWF", now - std::chrono::hours(2));
  std::filesystem::last_write_time("RESCUEME.GWF", now);
  EXPECT_EQ(NewestRescueFile(), "RESCUE2.GWF");
}

}  // namespace
}  // namespace gw::test
