// The harness itself: working directory, environment, arguments and exit status reach
// the program it runs.
#include "tmux/tmux_session.h"

#include <unistd.h>

#include <filesystem>

namespace gw::test {
namespace {

TEST(TmuxSessionTest, RunsTheProgramWhereAndHowItIsAsked) {
  if (!TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("gw-harness-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  {
    TmuxSession s(TmuxOptions()
                      .Running("/bin/sh")
                      .WithArgs({"-c", "pwd; echo \"[$GW_VALUE] [$LANG]\"; read line; echo \"got $line\"; exit 3"})
                      .InDirectory(dir.string())
                      .WithEnv("GW_VALUE", "a b"));
    EXPECT_TRUE(s.WaitForRow(1, dir.string()));
    EXPECT_TRUE(s.WaitForRow(2, "[a b] [C.UTF-8]"));
    EXPECT_GT(s.ProgramPid(), 0);
    s.Type("x;");
    s.Press({"Enter"});
    EXPECT_TRUE(s.WaitForRow(4, "got x;"));
    EXPECT_EQ(s.WaitForExit(), 3);
    EXPECT_EQ(s.ProgramPid(), 0);
  }
  EXPECT_TRUE(std::filesystem::exists(dir)) << "a directory given to the session is the caller's";
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace gw::test
