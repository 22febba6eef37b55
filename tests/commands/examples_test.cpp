// The lists in examples/ that a teacher starts from: each becomes a puzzle with the defaults of
// `gridwise new`, every number placed.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "commands/run_gridwise.h"
#include "support/temp_directory.h"

namespace gw::test {
namespace {

namespace fs = std::filesystem;

const fs::path ExampleLists = fs::path(GRIDWISE_TEST_SOURCES) / ".." / "examples";

TEST(ExamplesTest, EveryListIsAPuzzleWithEveryNumberPlaced) {
  // clang-format off
  const std::map<std::string, int> answers{
      {"week.csv", 12}, {"times-tables.csv", 15}, {"history.csv", 17}, {"challenge-40.csv", 40}};
  int seen = 0;
  for (const fs::directory_entry& file : fs::directory_iterator(ExampleLists)) {
    const std::string name = file.path().filename().string();
    if (file.path().extension() != ".csv") continue;
    ++seen;
    ASSERT_TRUE(answers.count(name)) << name << " is not in this test's table";
    TempDirectory folder;
    const CommandOutcome made = RunGridwise({"new", "example", "--title", name, file.path().string()});
    const std::string all = std::to_string(answers.at(name));
    EXPECT_EQ(made.status, 0) << name << ": " << made.err;
    EXPECT_EQ(made.out.rfind("Placed " + all + " of " + all + " numbers", 0), 0u) << name << ": " << made.out;
    EXPECT_TRUE(fs::exists("EXAMPLE.GWF")) << name;
  }
  // clang-format on
  EXPECT_EQ(seen, static_cast<int>(answers.size()));
}

}  // namespace
}  // namespace gw::test
