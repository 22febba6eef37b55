// The rescue file where the current folder cannot take it, a save past a file-size limit, the
// way on from a loaded rescue file, and Ctrl+Q in the notice of a terminal too small to use.
#include <sys/mount.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "support/temp_directory.h"
#include "tmux/rescue_steps.h"

namespace gw::test {
namespace {

namespace fs = std::filesystem;

// The screen's rows joined, as a long line wrapped over them reads.
std::string Unwrapped(TmuxSession& s) {
  std::string text;
  for (const std::string& row : s.Rows()) text += row;
  return text;
}

// `stty -a` without its first line, which tells the size of the terminal.
std::string WithoutSize(const std::string& modes) { return modes.substr(modes.find('\n') + 1); }

// A folder that takes no new file: a small tmpfs mounted read-only or filled up where the test
// may mount one, else (without the right to mount) a folder without write permission, where
// that holds the test's own user back.
class Unwritable {
 public:
  enum class Kind { ReadOnly, Full };
  Unwritable(const fs::path& path, Kind kind) : path_(path) {
    fs::create_directories(path_);
    if (::mount("tmpfs", path_.c_str(), "tmpfs", 0, "size=64k") == 0) {
      mounted_ = true;
      WriteBytes(path_ / "RESCUE.GWF", SumsRescue);
      if (kind == Kind::ReadOnly) {
        ready_ = ::mount("tmpfs", path_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k") == 0;
      } else {
        std::ofstream filler(path_ / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), block.size())) {
        }
        ready_ = true;
      }
    } else if (kind == Kind::ReadOnly) {
      WriteBytes(path_ / "RESCUE.GWF", SumsRescue);
      fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_exec);
      ready_ = ::access(path_.c_str(), W_OK) != 0;
    }
  }
  ~Unwritable() {
    if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
    std::error_code ignored;
    fs::permissions(path_, fs::perms::owner_all, ignored);
  }
  Unwritable(const Unwritable&) = delete;
  Unwritable& operator=(const Unwritable&) = delete;
  bool Ready() const { return ready_; }

 private:
  fs::path path_;
  bool mounted_ = false, ready_ = false;
};

const char* KindName(Unwritable::Kind kind) { return kind == Unwritable::Kind::ReadOnly ? "ReadOnly" : "Full"; }
void PrintTo(Unwritable::Kind kind, std::ostream* os) { *os << KindName(kind); }

class UnwritableFolderTest : public RescueRoadTest, public ::testing::WithParamInterface<Unwritable::Kind> {};

TEST_P(UnwritableFolderTest, TheRescueGoesToTheHomeFolderAndSaysSo) {
  const fs::path folder = dir / "work";
  const Unwritable unwritable(folder, GetParam());
  if (!unwritable.Ready()) GTEST_SKIP() << "no folder here refuses new files to this user";
  fs::create_directories(dir / "home");
  {
    TmuxSession s(InFolder().InDirectory(folder.string()));
    ASSERT_NO_FATAL_FAILURE(LoadRescue(s));
    s.Signal(SIGHUP);
    EXPECT_EQ(s.WaitForExit(), 128 + SIGHUP);
    const std::string said = "gridwise: the unsaved puzzle was written to " + (dir / "home" / "RESCUE.GWF").string();
    EXPECT_TRUE(s.WaitUntil([&] { return Unwrapped(s).find(said) != std::string::npos; })) << said;
    EXPECT_EQ(s.TerminalModes(), s.TerminalModesAtStart());
  }
  EXPECT_EQ(ReadBytes(dir / "home" / "RESCUE.GWF"), SumsRescue);
  EXPECT_EQ(NameSet(folder).count("RESCUE1.GWF"), 0u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, UnwritableFolderTest,
                         ::testing::Values(Unwritable::Kind::ReadOnly, Unwritable::Kind::Full),
                         [](const auto& info) { return std::string(KindName(info.param)); });

using RescueTest = RescueRoadTest;

// Loaded from its rescue file, the puzzle is saved under its own name at once.
TEST_F(RescueTest, F2AfterLoadingARescueFileSavesItUnderItsOwnName) {
  TmuxSession s(InFolder());
  ASSERT_NO_FATAL_FAILURE(LoadRescue(s));
  s.Press({"F2"});
  ASSERT_TRUE(s.WaitForRow(4, "Current file name: SUMS"));
  s.Press({"Enter"});
  ASSERT_NO_FATAL_FAILURE(PastSavedMessage(s, "SUMS.GWF"));
  EXPECT_EQ(ReadBytes(dir / "SUMS.GWF"), SumsRescue);
  // Saved now: a hangup has nothing more to keep.
  s.Signal(SIGHUP);
  EXPECT_EQ(s.WaitForExit(), 128 + SIGHUP);
  EXPECT_EQ(NameSet(dir), (std::set<std::string>{"RESCUE.GWF", "SUMS.GWF"}));
}

// A save past the file-size limit fails as a full disc does: the old file whole, no
// temporary file, the changes still unsaved; the program goes on.
TEST_F(RescueTest, ASaveBeyondTheFileSizeLimitIsAFailedSave) {
  const std::string big = [] {
    std::string file = "24\r\n14\r\n2\r\n2\r\nBIG.TT\r\nBig\r\n";
    for (const char* entry : {"123", "345"})
      file += std::string(entry) + "\r\n0\r\n0\r\nN\r\n0\r\n" + std::string(90, 'c') + "\r\n";
    for (int y = 1; y <= 14; ++y) file += std::string(24, ' ') + "\r\n";
    return file;
  }();
  ASSERT_GT(big.size(), 512u);
  WriteBytes(dir / "RESCUE.GWF", big);
  WriteBytes(dir / "BIG.GWF", "the old file\r\n");
  const char* binary = std::getenv("GRIDWISE_BINARY");
  ASSERT_NE(binary, nullptr);
  TmuxSession s(InFolder().Running("/bin/sh").WithArgs({"-c", "ulimit -f 1; exec \"$0\"", binary}));
  ASSERT_NO_FATAL_FAILURE(LoadRescue(s));
  for (int attempt = 0; attempt < 2; ++attempt) {
    s.Press({"F2"});
    ASSERT_TRUE(s.WaitForRow(4, "Current file name: BIG"));
    s.Press({"Enter"});
    ASSERT_TRUE(s.WaitFor("This file already exists."));
    s.Type("Y");
    ASSERT_TRUE(s.WaitFor("An error has occurred whilst saving! Is your disc full?"));
    s.Type("x");
    ASSERT_TRUE(WaitForMenuOn(s, PrintItem));
  }
  EXPECT_EQ(ReadBytes(dir / "BIG.GWF"), "the old file\r\n");
  EXPECT_EQ(NameSet(dir), (std::set<std::string>{"BIG.GWF", "RESCUE.GWF"}));
  s.Press({"Escape"});
  ASSERT_TRUE(s.WaitFor(" Unsaved changes made! Do you still want to QUIT? "));
}

// A closed window hangs the terminal up first and sends the hangup signal a moment later: the
// signal waits until the rescue file, slowed down here by many names already taken, is whole.
TEST_F(RescueTest, AClosedWindowKeepsThePuzzleWhileTheRescueTakesAMoment) {
  constexpr int taken = 3000;
  const auto older = fs::last_write_time(dir / "RESCUE.GWF") - std::chrono::hours(1);
  for (int n = 1; n <= taken; ++n) {
    const fs::path taken = dir / ("RESCUE" + std::to_string(n) + ".GWF");
    WriteBytes(taken, "");
    fs::last_write_time(taken, older);  // RESCUE.GWF stays the newest
  }
  {
    TmuxSession s(InFolder());
    ASSERT_NO_FATAL_FAILURE(LoadRescue(s));
  }  // the window closes: the session waits for the program's end
  EXPECT_EQ(ReadBytes(dir / ("RESCUE" + std::to_string(taken + 1) + ".GWF")), SumsRescue);
}

TEST_F(RescueTest, CtrlQInTheTooSmallNoticeEndsAsAHangup) {
  TmuxSession s(InFolder());
  ASSERT_NO_FATAL_FAILURE(LoadRescue(s));
  s.Resize(60, 20);
  ASSERT_TRUE(s.WaitFor("Ctrl+Q quits; unsaved work is kept."));
  s.Type("q");  // other keys are still not taken
  s.Press({"Escape"});
  EXPECT_FALSE(s.WaitForExit(std::chrono::milliseconds(300)).has_value());
  s.Press({"C-q"});
  EXPECT_EQ(s.WaitForExit(), 128 + SIGHUP);
  EXPECT_EQ(WithoutSize(s.TerminalModes()), WithoutSize(s.TerminalModesAtStart()));
  EXPECT_EQ(ReadBytes(dir / "RESCUE1.GWF"), SumsRescue);
}

}  // namespace
}  // namespace gw::test
