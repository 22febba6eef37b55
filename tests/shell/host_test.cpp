// The program's command line and its refusal to run without a terminal.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "base/toolkit/version.h"
#include "support/run_program.h"

namespace gw {
namespace {

struct Outcome {
  int status = -1;
  std::string out, err;
};

// Runs the program with these blank-separated arguments and an empty standard input, so never
// on a terminal.
Outcome RunGridwise(const std::string& args) {
  std::istringstream words(args);
  std::vector<std::string> argv;
  for (std::string word; words >> word;) argv.push_back(word);
  const test::ProgramRun run = test::RunProgram(argv);
  return {run.status, run.out, run.err};
}

TEST(HostTest, HelpAndVersionPrintAShortTextAndSucceed) {
  const Outcome help = RunGridwise("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("Usage: gridwise"), std::string::npos);
  EXPECT_EQ(help.err, "");
  const Outcome version = RunGridwise("--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "Gridwise " GRIDWISE_VERSION "\n");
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
