// The harness itself: working directory, environment, arguments and exit status reach
// the program it runs.
#include "tmux/tmux_session.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/temp_directory.h"

namespace gw::test {
namespace {

TEST(TmuxSessionTest, RunsTheProgramWhereAndHowItIsAsked) {
  if (!TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("gw-harness-" + std::to_string(::getpid()));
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

// The program may still write on its hangup (a rescue file): the session waits for its end,
// and what it writes goes to its own folder, never to the tester's home.
TEST(TmuxSessionTest, TheProgramEndsBeforeTheSessionIsGone) {
  if (!TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("gw-harness-end-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const char* testerHome = std::getenv("HOME");
  {
    TmuxSession s(
        TmuxOptions()
            .Running("/bin/sh")
            .WithArgs(
                {"-c",
                 "echo \"[$HOME]\"; trap 'sleep 0.5; echo kept > ended; exit 1' HUP; while :; do sleep 0.1; done"})
            .InDirectory(dir.string()));
    ASSERT_TRUE(s.WaitForRow(1, "[/"));
    EXPECT_EQ(s.Row(1).find("[" + std::string(testerHome != nullptr ? testerHome : "") + "]"), std::string::npos);
  }
  EXPECT_EQ(ReadBytes(dir / "ended"), "kept\n");
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace gw::test
