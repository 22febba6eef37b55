// What every command says: its usage on asking, and names and texts shown so that they cannot
// drive the terminal.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "commands/command_line.h"
#include "commands/commands.h"
#include "commands/run_gridwise.h"
#include "support/temp_directory.h"

namespace gw::test {
namespace {

// Help wins over whatever else stands on the line: the second case has an option with its value
// and a lone "-" around -h, and still gives the usage. Only the start of the output is compared,
// so the rest of the help may change freely.
TEST(CommandMessagesTest, HelpPrintsTheCommandsUsageOnStandardOutput) {
  TempDirectory dir;
  // clang-format off
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
      {{"new", "--help"}, "usage: gridwise new NAME"},
      {{"new", "week", "-h", "--title", "T", "-"}, "usage: gridwise new NAME"},
      {{"clues", "--help"}, "usage: gridwise clues PUZZLE"},
      {{"clues", "music", "-h"}, "usage: gridwise clues PUZZLE"},
      {{"export", "--help"}, "usage: gridwise export PUZZLE OUTPUT"},
  };
  // clang-format on
  for (const auto& [args, usage] : cases) {
    const CommandOutcome run = RunGridwise(args);
    EXPECT_EQ(run.status, 0) << args.at(1) << run.err;
    EXPECT_TRUE(run.out.starts_with(usage)) << run.out;
    EXPECT_EQ(run.err, "");
  }
  // The temporary folder is the working folder of the run, so a puzzle made in spite of the help
  // would show here.
  EXPECT_TRUE(dir.Names().empty());
}

// Each command of the table is run by its name and named in the program's --help.
TEST(CommandMessagesTest, EachCommandOfTheTableIsRunByItsName) {
  TempDirectory dir;
  const CommandOutcome help = RunGridwise({"--help"});
  std::set<std::string> names;
  for (const CommandLineCommand& command : CommandLineCommands()) {
    const std::string name = command.name;
    // insert gives false in second when the name is already in the set, so a command listed twice
    // in the table fails here.
    EXPECT_TRUE(names.insert(name).second) << name;
    const CommandOutcome run = RunGridwise({name, "--help"});
    EXPECT_EQ(run.status, 0) << name << run.err;
    // The blank after the name makes the match a whole word: a command "new" is not satisfied by
    // the usage of one called "newer".
    EXPECT_TRUE(run.out.starts_with("usage: gridwise " + name + " ")) << run.out;
    // Seven blanks are as wide as "usage: ", so the command stands on a continuation line under
    // the first gridwise. The newline in front ties the match to the start of a line.
    EXPECT_NE(help.out.find("\n       gridwise " + name + " "), std::string::npos) << name;
    // The list of commands is matched by its layout: two blanks, the head, then at least two
    // blanks before whatever follows.
    EXPECT_NE(help.out.find("\n  " + std::string(command.head) + "  "), std::string::npos) << name;
    EXPECT_TRUE(std::string(command.synopsis).starts_with(name + " ")) << name;
  }
  EXPECT_TRUE(dir.Names().empty());
}

// Each option's own problem in its own words, and an option of another command unknown, before
// any file is looked at.
TEST(CommandMessagesTest, EachOptionProblemIsToldInItsOwnWords) {
  TempDirectory dir;
  // clang-format off
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
      {{"new", "w", "l", "--title"}, "--title takes the title"},
      {{"new", "w", "l", "--title", "T", "--force=1"}, "unknown option --force=1"},
      {{"new", "w", "l", "--title", "T", "--logic", "easiest"}, "--logic takes easy, medium or hard"},
      {{"new", "w", "l", "--title", "T", "--suggest-clues"}, "--suggest-clues takes 1, 2 or 3"},
      {{"new", "w", "l", "--title", "T", "--size"}, "--size takes WxH (3 to 24 across, 3 to 14 down) or auto"},
      {{"new", "w", "l", "--title", "T", "--explain"}, "unknown option --explain"},
      {{"fit", "p", "--fit"}, "--fit takes all or quick"},
      {{"fit", "p", "--effort=0"}, "--effort takes a whole number from 1 to 100"},
      {{"fit", "p", "--title", "T"}, "unknown option --title"},
      {{"clues", "p", "--level", "0"}, "--level takes 1, 2 or 3"},
      {{"clues", "p", "--logic"}, "--logic takes easy, medium or hard"},
      {{"clues", "p", "--size", "3x3"}, "unknown option --size"},
      {{"check", "p", "--all"}, "unknown option --all"},
      {{"export", "p", "-", "-f"}, "-f needs a format: pdf, ipuz, txt or html"},
      {{"export", "p", "o.txt", "--explain"}, "unknown option --explain"},
  };
  // clang-format on
  for (const auto& [args, problem] : cases) {
    const std::string line = ::testing::PrintToString(args);
    const CommandOutcome run = RunGridwise(args);
    // Status 2 marks a refused command line, apart from the 1 of a command that was understood and
    // failed.
    EXPECT_EQ(run.status, 2) << line;
    // The newline after the problem makes it the whole first line, so a message with words added
    // at its end fails too. The usage that follows has to be that of the command in args[0], not
    // the program's own.
    EXPECT_TRUE(run.err.starts_with("gridwise: " + problem + "\nusage: gridwise " + args[0] + " ")) << run.err;
    EXPECT_EQ(run.out, "") << line;
  }
  EXPECT_TRUE(dir.Names().empty());
}

// An exception inside any command ends it with one line and status 1, never an abort.
TEST(CommandMessagesTest, AnExceptionInAnyCommandEndsItWithOneLine) {
  TempDirectory dir;
  for (const CommandLineCommand& row : CommandLineCommands()) {
    const std::string command = row.name;
    // The variable names the one command that is to throw. All commands get the same two names,
    // and neither file exists in the empty folder, so the throw has to come before any complaint
    // about a missing file.
    const CommandOutcome run = RunGridwise({command, "week", "out.txt"}, "", {"GRIDWISE_TEST_THROW=" + command});
    EXPECT_EQ(run.status, 1) << command;
    // The whole of standard error is compared, so a second line, such as a usage or the runtime's
    // own message on an abort, would fail.
    EXPECT_EQ(run.err, "gridwise: internal error: thrown for a test\n") << command;
    EXPECT_EQ(run.out, "") << command;
  }
  EXPECT_TRUE(dir.Names().empty());
}

// A failure, a refused command line and a warning each have one form, whatever the command.
TEST(CommandMessagesTest, FailuresUsageErrorsAndWarningsHaveOneFormEach) {
  struct Case {
    const char* what;
    // Makes the call and gives the status a command would return. Fail and UsageError return
    // theirs, while Warn ends nothing, so its cases return 0 themselves.
    std::function<int()> tell;
    std::string err;
    int status;
  };
  // clang-format off
  const std::vector<Case> cases{
      {"failure", [] { return Fail("cannot read list.csv"); }, "gridwise: cannot read list.csv\n", 1},
      {"usage error", [] { return UsageError("missing OUTPUT", "usage: gridwise x\n"); },
       "gridwise: missing OUTPUT\nusage: gridwise x\n", 2},
      {"warning", [] { Warn("title cut to 38 characters"); return 0; },
       "gridwise: warning: title cut to 38 characters\n", 0},
      {"escaped warning", [] { Warn("name \x1B[2J"); return 0; }, "gridwise: warning: name \\x1B[2J\n", 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    ::testing::internal::CaptureStderr();
    const int status = c.tell();
    // Taking the text also ends the capture. It has to happen in each round, since gtest allows
    // only one capture of standard error at a time.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.err) << c.what;
    EXPECT_EQ(status, c.status) << c.what;
  }
}

// Escaping works byte by byte, as \x and two capital hex digits, while well-formed printable UTF-8
// passes unchanged. U+009B is well-formed but a control character, so both its bytes C2 9B are
// escaped; E2 82 is the start of a three-byte character and is escaped because the third byte is
// absent. The literal before "2J" is split because a hex escape would otherwise take the 2 as one
// more digit.
TEST(CommandMessagesTest, ControlCharactersAreShownEscaped) {
  // clang-format off
  const std::vector<std::pair<std::string, std::string>> cases{
      {"plain \xC3\xA9 text", "plain \xC3\xA9 text"},
      {"\x1B[31mred", "\\x1B[31mred"},
      {"tab\there\r\n", "tab\\x09here\\x0D\\x0A"},
      {"del\x7F", "del\\x7F"},
      {"c1 \xC2\x9B" "2J", "c1 \\xC2\\x9B2J"},  // U+009B, the one-character CSI
      {"lone \x9B byte", "lone \\x9B byte"},
      {"cut \xE2\x82", "cut \\xE2\\x82"},
  };
  // clang-format on
  for (const auto& [text, shown] : cases) EXPECT_EQ(Printable(text), shown) << shown;
  TempDirectory dir;
  // The same through a whole run: ESC ]0; up to BEL sets a terminal's window title, and here it
  // arrives as a puzzle name that the error message repeats.
  const CommandOutcome run = RunGridwise({"clues", "\x1B]0;owned\x07"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "gridwise: puzzle \\x1B]0;owned\\x07 not found\n");
}

}  // namespace
}  // namespace gw::test
