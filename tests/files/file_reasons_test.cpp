// The reason a replaced file could not be written, and the test for one file under two names.
#include <gtest/gtest.h>

#include <unistd.h>

#include "engines/files/file_host.h"
#include "support/temp_directory.h"

namespace gw::test {
namespace {

namespace fs = std::filesystem;

TEST(ReplaceFileReasonTest, AFailureSaysWhyAndLeavesNothing) {
  TempDirectory dir;
  fs::create_symlink("loop", "loop");
  EXPECT_EQ(TryReplaceFile("ok.txt", "x").message(), "");
  EXPECT_EQ(TryReplaceFile("none/a.txt", "x").message(), "cannot write none/a.txt: No such file or directory");
  EXPECT_EQ(TryReplaceFile("ok.txt/a.txt", "x").message(), "cannot write ok.txt/a.txt: Not a directory");
  EXPECT_EQ(TryReplaceFile("loop", "x").message(), "cannot write loop: Too many levels of symbolic links");
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"loop", "ok.txt"}));
}

TEST(ReplaceFileReasonTest, APipeOrDeviceIsNamedAsSuch) {
  TempDirectory dir;
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  // What /dev/stdout leads to when standard output is a pipe.
  const std::string pipe = "/proc/self/fd/" + std::to_string(ends[1]);
  for (const std::string& path : {std::string("/dev/null"), pipe})
    EXPECT_EQ(TryReplaceFile(path, "x").message(), "cannot write " + path + ": it is a pipe or device, not a file");
  ::close(ends[0]);
  ::close(ends[1]);
}

TEST(SameFileTest, FollowsLinksAndNames) {
  TempDirectory dir;
  WriteBytes("A.GWF", "a");
  WriteBytes("B.GWF", "a");
  fs::create_symlink("A.GWF", "link");
  EXPECT_TRUE(SameFile("A.GWF", "./A.GWF"));
  EXPECT_TRUE(SameFile("link", "A.GWF"));
  EXPECT_FALSE(SameFile("A.GWF", "B.GWF"));
  EXPECT_FALSE(SameFile("A.GWF", "missing"));
}

}  // namespace
}  // namespace gw::test
