// Save and Load against the host's file system, in a real terminal: an accented name as the
// shell sees it, a file the user may not write, and a symbolic link.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/temp_directory.h"
#include "tmux/road_steps.h"
#include "tmux/tmux_session.h"

namespace gw::test {
namespace {

namespace fs = std::filesystem;

constexpr char SaveError[] = "An error has occurred whilst saving! Is your disc full?";
constexpr char Overwrite[] = "This file already exists. Do you want to save the new file in its place?";

class FileNamesRoadTest : public TmuxTest {
 protected:
  void SetUp() override {
    TmuxTest::SetUp();
    if (IsSkipped()) return;
    dir = std::make_unique<TempDirectory>();
  }
  fs::path Dir() const { return dir->Path(); }
  TmuxOptions InDir() const { return TmuxOptions().InDirectory(Dir().string()); }

  // A two-entry puzzle made and left unsaved, at the menu.
  static void MakePuzzle(TmuxSession& s) {
    ASSERT_NO_FATAL_FAILURE(ToHomeMenu(s));
    ASSERT_NO_FATAL_FAILURE(CreatePuzzle(s, "Sums", "5", "3", {"123", "345"}));
  }
  // F2 with a name for a file that is there, and 'Y' to put the puzzle in its place.
  static void SaveOver(TmuxSession& s, const std::string& name) {
    s.Press({"F2"});
    ASSERT_TRUE(s.WaitForRow(7, "Input the file name, or type QUIT to abandon: "));
    Reply(s, name);
    ASSERT_TRUE(s.WaitForRow(10, Overwrite));
    s.Type("Y");
  }

  std::unique_ptr<TempDirectory> dir;
};

TEST_F(FileNamesRoadTest, AnAccentedNameIsTheShellsOwnAndLoadsInEitherCase) {
  TmuxSession s(InDir());
  ASSERT_NO_FATAL_FAILURE(MakePuzzle(s));
  s.Press({"F2"});
  ASSERT_TRUE(s.WaitForRow(7, "Input the file name, or type QUIT to abandon: "));
  Reply(s, "Résumé");
  ASSERT_NO_FATAL_FAILURE(PastSavedMessage(s, "RéSUMé.GWF"));
  // Save upper-cases the letters a to z only; the accented ones stay as typed.
  EXPECT_EQ(dir->Names(), std::vector<std::string>{"RéSUMé.GWF"});
  fs::rename(Dir() / "RéSUMé.GWF", Dir() / "RÉSUMÉ.GWF");
  s.Press({"5", "Enter"});
  ASSERT_TRUE(s.WaitFor("You have a crossword loaded!"));
  s.Type("Y");
  ASSERT_TRUE(s.WaitForRow(6, "Input the filename"));
  Reply(s, "résumé");
  EXPECT_TRUE(s.WaitForRow(24, "All the numbers have been placed"));
}

TEST_F(FileNamesRoadTest, AFileTheUserMayNotWriteIsNotReplaced) {
  if (::access("/usr/bin/setpriv", X_OK) != 0) GTEST_SKIP() << "no setpriv to run as another user";
  // The folder may be written by anyone, the file only by its owner, root.
  fs::permissions(Dir(), fs::perms::all);
  WriteBytes(Dir() / "MUSIC.GWF", "old");
  fs::permissions(Dir() / "MUSIC.GWF",
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
  const char* binary = std::getenv("GRIDWISE_BINARY");
  ASSERT_NE(binary, nullptr);
  TmuxSession s(
      InDir().Running("/usr/bin/setpriv").WithArgs({"--reuid=65534", "--regid=65534", "--clear-groups", binary}));
  ASSERT_NO_FATAL_FAILURE(MakePuzzle(s));
  ASSERT_NO_FATAL_FAILURE(SaveOver(s, "music"));
  ASSERT_TRUE(s.WaitFor(SaveError));
  EXPECT_EQ(ReadBytes(Dir() / "MUSIC.GWF"), "old");
  EXPECT_EQ(dir->Names(), std::vector<std::string>{"MUSIC.GWF"});
}

TEST_F(FileNamesRoadTest, ASymbolicLinkIsFollowedAndStays) {
  fs::create_directory(Dir() / "kept");
  WriteBytes(Dir() / "kept" / "REAL.GWF", "old");
  fs::create_symlink("kept/REAL.GWF", Dir() / "MUSIC.GWF");
  TmuxSession s(InDir());
  ASSERT_NO_FATAL_FAILURE(MakePuzzle(s));
  ASSERT_NO_FATAL_FAILURE(SaveOver(s, "music"));
  ASSERT_NO_FATAL_FAILURE(PastSavedMessage(s, "MUSIC.GWF"));
  EXPECT_TRUE(fs::is_symlink(Dir() / "MUSIC.GWF"));
  EXPECT_EQ(ReadBytes(Dir() / "kept" / "REAL.GWF").substr(0, 20), "5\r\n3\r\n2\r\n2\r\nMUSIC.TT");
  EXPECT_EQ(std::distance(fs::directory_iterator(Dir() / "kept"), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace gw::test
