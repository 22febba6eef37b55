// The shared reading of a command's arguments by its table of options: operands and options in
// any order, values after '=' or as the next word, "--", and the first problem stopping it.
#include "commands/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gw::test {
namespace {

// What the options did, in their order: "all;size=3x3;".
struct Taken {
  std::string log;
};

Status Note(Taken& taken, const std::string& what) {
  taken.log += what + ";";
  return {};
}

const OptionRule<Taken> TestOptions[] = {
    {"--all", OptionKind::Flag, [](Taken& taken, const std::string&) { return Note(taken, "all"); }},
    {"-v", OptionKind::Flag, [](Taken& taken, const std::string&) { return Note(taken, "v"); }},
    {"--size", OptionKind::Value, [](Taken& taken, const std::string& value) { return Note(taken, "size=" + value); }},
    {"--name", OptionKind::Value, [](Taken& taken, const std::string& value) { return Note(taken, "name=" + value); },
     [](const std::string& name) { return name + " needs a name"; }},
    {"--stop", OptionKind::Value,
     [](Taken& taken, const std::string& value) {
       return value == "bad" ? Status(Failure{"bad stop"}) : Note(taken, "stop=" + value);
     }},
};

TEST(ReadArgumentsTest, ATableOfCommandLines) {
  struct Case {
    Arguments args;
    std::string problem;  // empty: read through
    std::string log;
    std::vector<std::string> operands = {};
  };
  // clang-format off
  const Case cases[] = {
      {{"a", "--all", "b"}, "", "all;", {"a", "b"}},
      {{"--all", "--all", "-v"}, "", "all;all;v;"},
      {{"--size=3x3", "a"}, "", "size=3x3;", {"a"}},
      {{"--size", "3x3", "a"}, "", "size=3x3;", {"a"}},
      // the next word is the value, whatever it looks like
      {{"--size", "--all", "a"}, "", "size=--all;", {"a"}},
      {{"--size", "--", "a"}, "", "size=--;", {"a"}},
      // a value missing: the option's own problem, else an empty value
      {{"a", "--size"}, "", "size=;", {"a"}},
      {{"a", "--name"}, "--name needs a name", ""},
      {{"--name=", "a"}, "", "name=;", {"a"}},
      {{"--name=x=y"}, "", "name=x=y;"},
      // "-" and the words after "--" are operands; a second "--" is one of them
      {{"-", "", "a"}, "", "", {"-", "", "a"}},
      {{"a", "--", "--all", "--", "-v"}, "", "", {"a", "--all", "--", "-v"}},
      // a flag given a value, a short option run together, an option not in the table
      {{"--all=yes"}, "unknown option --all=yes", ""},
      {{"-v=1"}, "unknown option -v=1", ""},
      {{"-vx"}, "unknown option -vx", ""},
      {{"--=x"}, "unknown option --=x", ""},
      {{"--sizes", "3"}, "unknown option --sizes", ""},
      // the first problem ends the reading, with what came before it taken
      {{"--all", "--bogus", "--name"}, "unknown option --bogus", "all;"},
      {{"-v", "--stop", "bad", "--all", "a"}, "bad stop", "v;"},
      {{"--stop", "good", "a"}, "", "stop=good;", {"a"}},
  };
  // clang-format on
  for (const Case& c : cases) {
    const std::string line = ::testing::PrintToString(c.args);
    Taken taken;
    std::vector<std::string> operands;
    const Status read = ReadArguments(c.args, TestOptions, taken, operands);
    EXPECT_EQ(read.message(), c.problem) << line;
    EXPECT_EQ(taken.log, c.log) << line;
    if (read.ok()) {
      EXPECT_EQ(operands, c.operands) << line;
    }
  }
}

}  // namespace
}  // namespace gw::test
