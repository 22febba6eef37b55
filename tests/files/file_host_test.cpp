// Puzzle files on the host's file system: names in the locale's encoding, links, files the
// user may not write, and what may stand under a name instead of a file.
#include "engines/files/file_host.h"

#include <fcntl.h>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <future>
#include <utility>

#include "engines/files/file_names.h"
#include "support/processes.h"
#include "support/temp_directory.h"

namespace gw::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Runs a test body in a locale of its choosing (for this thread only).
class InLocale {
 public:
  explicit InLocale(const char* name)
      : locale_(newlocale(LC_CTYPE_MASK, name, static_cast<locale_t>(nullptr))),
        previous_(locale_ != static_cast<locale_t>(nullptr) ? uselocale(locale_) : static_cast<locale_t>(nullptr)) {}
  ~InLocale() {
    if (!Ok()) return;
    uselocale(previous_);
    freelocale(locale_);
  }
  InLocale(const InLocale&) = delete;
  InLocale& operator=(const InLocale&) = delete;
  bool Ok() const { return locale_ != static_cast<locale_t>(nullptr); }

 private:
  locale_t locale_, previous_;
};

TEST(FileNamesTest, CodePageNamesAreWrittenInTheLocalesEncoding) {
  {
    InLocale utf8("C.UTF-8");
    if (!utf8.Ok()) GTEST_SKIP() << "no C.UTF-8 locale";
    EXPECT_EQ(LocaleFileName("R\x82SUM\x82.GWF"), "RéSUMé.GWF");
    EXPECT_EQ(LocaleFileName("\x9C\xE1"), "£ß");
  }
  InLocale ascii("C");
  EXPECT_EQ(LocaleFileName("MUSIC.GWF"), "MUSIC.GWF");
  EXPECT_EQ(LocaleFileName("R\x82SUM\x82.GWF"), std::nullopt);  // ASCII has no é
}

TEST(FileNamesTest, CaseIsIgnoredForAccentedLettersToo) {
  InLocale utf8("C.UTF-8");
  if (!utf8.Ok()) GTEST_SKIP() << "no C.UTF-8 locale";
  EXPECT_TRUE(SameNameIgnoringCase("résumé.gwf", "RÉSUMÉ.GWF"));
  EXPECT_TRUE(SameNameIgnoringCase("Ölmühle.GWF", "öLMÜHLE.gwf"));
  EXPECT_FALSE(SameNameIgnoringCase("résumé.GWF", "resume.GWF"));
  EXPECT_TRUE(SameNameIgnoringCase("a\xFF.GWF", "A\xFF.gwf"));  // bytes the locale cannot read
  EXPECT_FALSE(SameNameIgnoringCase("a\xFF.GWF", "a\xFE.GWF"));
}

TEST(FileHostTest, LoadFindsAnAccentedNameInEitherCase) {
  InLocale utf8("C.UTF-8");
  if (!utf8.Ok()) GTEST_SKIP() << "no C.UTF-8 locale";
  TempDirectory dir;
  WriteBytes("RÉSUMÉ.GWF", "x");
  EXPECT_EQ(FindPuzzleFile("résumé.GWF"), "RÉSUMÉ.GWF");
  EXPECT_EQ(FindPuzzleFile("Résumé.gwf"), "RÉSUMÉ.GWF");
  EXPECT_EQ(FindPuzzleFile("resume.GWF"), "");
}

class ReplaceFileTest : public ::testing::Test {
 protected:
  TempDirectory dir;
};

TEST_F(ReplaceFileTest, ASymbolicLinkIsFollowedAndStays) {
  fs::create_directory("real");
  WriteBytes("real/A.GWF", "old");
  fs::create_symlink("real/A.GWF", "A.GWF");
  fs::create_symlink("A.GWF", "B.GWF");  // a link to a link
  ASSERT_TRUE(ReplaceFile("B.GWF", "new"));
  EXPECT_TRUE(fs::is_symlink("A.GWF"));
  EXPECT_TRUE(fs::is_symlink("B.GWF"));
  EXPECT_EQ(ReadBytes("real/A.GWF"), "new");
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"A.GWF", "B.GWF", "real"}));
  EXPECT_EQ(fs::directory_iterator("real")->path().filename(), "A.GWF");  // nothing left beside it
}

// Files named as the program's temporaries, however old, may be the user's own or those of a
// save still running: a save takes none of them away, and leaves nothing of its own.
TEST_F(ReplaceFileTest, NoFileBesideIsTakenAway) {
  const std::vector<std::string> others = {".MUSIC.GWF.gw-short",  ".MUSIC.GWF.gw-Ab3dE9x", ".MUSIC.GWF.gw-ab!de9",
                                           ".OTHER.GWF.gw-Ab3dE9", ".music.gwf.gw-Ab3dE9",  "MUSIC.GWF.tmp-backup",
                                           "MUSIC.GWF.gw-Ab3dE9",  ".MUSIC.GWF.gw-young1",  ".MUSIC.GWF.gw-Ab3dE9",
                                           ".MUSIC.GWF.gw-backup"};
  for (const std::string& name : others) {
    WriteBytes(name, "keep");
    fs::last_write_time(name, fs::file_time_type::clock::now() - 48h);
  }
  ASSERT_TRUE(ReplaceFile("MUSIC.GWF", "new"));
  std::vector<std::string> expected = others;
  expected.push_back("MUSIC.GWF");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(dir.Names(), expected);
  EXPECT_EQ(ReadBytes(".MUSIC.GWF.gw-Ab3dE9"), "keep");
  EXPECT_EQ(ReadBytes("MUSIC.GWF"), "new");
}

// The temporary beside a file is never longer than the longest name the file system takes.
TEST_F(ReplaceFileTest, EveryNameTheFileSystemTakesCanBeReplaced) {
  for (const std::size_t length : {200u, 244u, 245u, 250u, 255u}) {
    const std::string name = std::string(length - 4, 'n') + ".txt";
    ASSERT_TRUE(ReplaceFile(name, "old")) << length << " " << std::strerror(errno);
    ASSERT_TRUE(ReplaceFile(name, "new")) << length << " " << std::strerror(errno);
    EXPECT_EQ(ReadBytes(name), "new");
    EXPECT_EQ(dir.Names(), std::vector<std::string>{name});
    fs::remove(name);
  }
  const std::string accented = std::string(243, 'a') + "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9";  // 255 bytes
  EXPECT_TRUE(ReplaceFile(accented, "new")) << std::strerror(errno);
  EXPECT_EQ(dir.Names(), std::vector<std::string>{accented});
}

TEST_F(ReplaceFileTest, ALinkToNothingYetCreatesItsTarget) {
  fs::create_directory("real");
  fs::create_symlink(fs::absolute("real/NEW.GWF"), "NEW.GWF");
  ASSERT_TRUE(ReplaceFile("NEW.GWF", "new"));
  EXPECT_TRUE(fs::is_symlink("NEW.GWF"));
  EXPECT_EQ(ReadBytes("real/NEW.GWF"), "new");
}

TEST_F(ReplaceFileTest, WhatIsNoRegularFileIsRefusedAndKept) {
  fs::create_symlink("LOOP.GWF", "LOOP.GWF");
  fs::create_directory("DIR.GWF");
  ASSERT_EQ(::mkfifo("PIPE.GWF", 0644), 0);
  // The reason, which the commands print, names what stands there.
  const std::pair<const char*, int> refusals[] = {{"LOOP.GWF", ELOOP}, {"DIR.GWF", EISDIR}, {"PIPE.GWF", ENOTSUP}};
  for (const auto& [name, reason] : refusals) {
    errno = 0;
    EXPECT_FALSE(ReplaceFile(name, "new")) << name;
    EXPECT_EQ(errno, reason) << name << ": " << std::strerror(errno);
  }
  EXPECT_TRUE(fs::is_symlink("LOOP.GWF"));
  EXPECT_TRUE(fs::is_directory("DIR.GWF"));
  EXPECT_TRUE(fs::is_fifo("PIPE.GWF"));
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"DIR.GWF", "LOOP.GWF", "PIPE.GWF"}));
}

// Whether ReplaceFile succeeds for a user who may not write the file but may write its folder.
bool ReplacesAFileItMayNotWrite(const fs::path& folder) {
  fs::permissions(folder, fs::perms::all);
  WriteBytes(folder / "RO.GWF", "old");
  fs::permissions(folder / "RO.GWF", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const std::string path = (folder / "RO.GWF").string();
  return HoldsForAUser([&] { return ReplaceFile(path, "new"); });
}

TEST_F(ReplaceFileTest, AFileTheUserMayNotWriteIsRefused) {
  EXPECT_FALSE(ReplacesAFileItMayNotWrite(dir.Path()));
  EXPECT_EQ(ReadBytes("RO.GWF"), "old");
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"RO.GWF"});
}

TEST(OpenPuzzleFileTest, APipeUnderTheNameIsMissingAtOnce) {
  TempDirectory dir;
  ASSERT_EQ(::mkfifo("PIPE.GWF", 0644), 0);
  auto opened = std::async(std::launch::async, [] { return OpenPuzzleFile("PIPE.GWF") != nullptr; });
  if (opened.wait_for(5s) != std::future_status::ready) {
    ADD_FAILURE() << "the open waits for a writer";
    ::close(::open("PIPE.GWF", O_WRONLY | O_NONBLOCK));  // lets it go, so the test can end
  }
  EXPECT_FALSE(opened.get());
}

TEST(OpenPuzzleFileTest, OnlyARegularFileOpens) {
  TempDirectory dir;
  WriteBytes("A.GWF", "5\r\n");
  fs::create_directory("DIR.GWF");
  const std::unique_ptr<std::istream> in = OpenPuzzleFile("A.GWF");
  ASSERT_NE(in, nullptr);
  std::string line;
  std::getline(*in, line);
  EXPECT_EQ(line, "5\r");
  EXPECT_EQ(OpenPuzzleFile("DIR.GWF"), nullptr);
  EXPECT_EQ(OpenPuzzleFile("/dev/null"), nullptr);
  EXPECT_EQ(OpenPuzzleFile("MISSING.GWF"), nullptr);
}

}  // namespace
}  // namespace gw::test
