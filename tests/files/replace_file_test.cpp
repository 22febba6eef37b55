// Replacing a file as Save does, through symbolic links, with the reason of a failure.
#include <gtest/gtest.h>

#include "files/file_host.h"
#include "support/temp_directory.h"

namespace gw::test {
namespace {

namespace fs = std::filesystem;

// Writing through a link must change the file at its end and leave the link in place, whether the
// chain has one step (near) or two (far).
TEST(ReplaceFileTest, ALinkKeepsPointingAtTheFileItNames) {
  TempDirectory dir;
  fs::create_directory("real");
  WriteBytes("real/target.txt", "old");
  fs::create_symlink("real/target.txt", "near");
  fs::create_symlink("near", "far");                // a chain of links
  fs::create_symlink("real/absent.txt", "dangling");  // a link to a file not yet made
  for (const char* link : {"near", "far"}) {
    // The link's own name is the new text, so the second pass shows that far wrote again and did
    // not just find what near had left.
    ASSERT_TRUE(ReplaceFile(link, link)) << link;
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadBytes("real/target.txt"), link);
  }
  ASSERT_TRUE(ReplaceFile("dangling", "new"));
  EXPECT_TRUE(fs::is_symlink("dangling"));
  EXPECT_EQ(ReadBytes("real/absent.txt"), "new");
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"dangling", "far", "near", "real"}));
}

TEST(ReplaceFileTest, AFailureSaysWhyAndLeavesNothing) {
  TempDirectory dir;
  // A link to itself never resolves, so following it ends at the system's limit on links.
  fs::create_symlink("loop", "loop");
  // This success must come first: ok.txt has to stand as a plain file for ok.txt/a.txt to fail
  // with "Not a directory".
  EXPECT_EQ(TryReplaceFile("ok.txt", "x"), "");
  EXPECT_EQ(TryReplaceFile("none/a.txt", "x"), "cannot write none/a.txt: No such file or directory");
  EXPECT_EQ(TryReplaceFile("ok.txt/a.txt", "x"), "cannot write ok.txt/a.txt: Not a directory");
  EXPECT_EQ(TryReplaceFile("loop", "x"), "cannot write loop: Too many levels of symbolic links");
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"loop", "ok.txt"}));
}

TEST(ReplaceFileTest, SameFileFollowsLinksAndNames) {
  TempDirectory dir;
  WriteBytes("A.GWF", "a");
  // The same byte as in A.GWF: equal contents do not make two names one file.
  WriteBytes("B.GWF", "a");
  fs::create_symlink("A.GWF", "link");
  EXPECT_TRUE(SameFile("A.GWF", "./A.GWF"));
  EXPECT_TRUE(SameFile("link", "A.GWF"));
  EXPECT_FALSE(SameFile("A.GWF", "B.GWF"));
  EXPECT_FALSE(SameFile("A.GWF", "missing"));
}

}  // namespace
}  // namespace gw::test
