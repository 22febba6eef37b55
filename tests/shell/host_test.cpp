// The program's command line and its refusal to run without a terminal.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace gw {
namespace {

struct Outcome {
  int status = -1;
  std::string out, err;
};

// Runs the program with its standard input from /dev/null, so never on a terminal.
Outcome RunGridwise(const std::string& args) {
  const char* binary = std::getenv("GRIDWISE_BINARY");
  if (binary == nullptr) throw std::runtime_error("GRIDWISE_BINARY is not set");
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("gw-host-" + std::to_string(::getpid()) + "-" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::create_directories(dir);
  const std::string out = (dir / "out").string(), err = (dir / "err").string();
  const std::string command = "'" + std::string(binary) + "' " + args + " < /dev/null > '" + out + "' 2> '" + err + "'";
  const int status = std::system(command.c_str());
  auto read = [](const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  };
  Outcome outcome{WIFEXITED(status) ? WEXITSTATUS(status) : -1, read(out), read(err)};
  std::filesystem::remove_all(dir);
  return outcome;
}

TEST(HostTest, HelpAndVersionPrintAShortTextAndSucceed) {
  const Outcome help = RunGridwise("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("Usage: gridwise"), std::string::npos);
  EXPECT_EQ(help.err, "");
  const Outcome version = RunGridwise("--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "Gridwise 1.07\n");
}

TEST(HostTest, OtherArgumentsAreRefusedWithAUsageLine) {
  for (const char* args : {"--bogus", "PUZZLE.GWF", "--help --version", "--version x"}) {
    const Outcome refused = RunGridwise(args);
    EXPECT_EQ(refused.status, 2) << args;
    EXPECT_EQ(refused.out, "") << args;
    EXPECT_NE(refused.err.find("usage: gridwise"), std::string::npos) << args;
  }
}

TEST(HostTest, WithoutATerminalItSaysSoAndEnds) {
  const Outcome refused = RunGridwise("");
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("needs a terminal"), std::string::npos);
  EXPECT_EQ(refused.out, "");
}

}  // namespace
}  // namespace gw
