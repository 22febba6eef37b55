// Several writers of one file at once, and the files of a user beside it: every write is whole,
// no writer loses its temporary to another, and nothing the program did not make is removed.
#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

#include "commands/export_fixture.h"

namespace gw::test {
namespace {

class WritersAtOnceTest : public ExportFixture {};

TEST_F(WritersAtOnceTest, AUsersFilesBesideTheOutputAreKept) {
  Save("SUMS.GWF", SumsState());
  for (const char* name : {"notes.txt.tmp-backup", "notes.txt.tmp-abc123", ".notes.txt.gw-backup"})
    WriteBytes(name, "mine");
  const ProgramRun run = RunExport({"sums", "notes.txt"});
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(Names(), (std::vector<std::string>{".notes.txt.gw-backup", "SUMS.GWF", "notes.txt",
                                               "notes.txt.tmp-abc123", "notes.txt.tmp-backup"}));
  EXPECT_EQ(Read("notes.txt.tmp-backup"), "mine");
}

TEST_F(WritersAtOnceTest, AnOutputOfTheLongestNameIsWritten) {
  Save("SUMS.GWF", SumsState());
  const std::string longest = std::string(251, 'o') + ".txt";
  const ProgramRun run = RunExport({"sums", longest});
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(Names(), (std::vector<std::string>{"SUMS.GWF", longest}));
}

TEST_F(WritersAtOnceTest, ExportsToOneOutputAtOnceAllSucceed) {
  Save("SUMS.GWF", SumsState());
  std::vector<std::future<ProgramRun>> runs;
  for (int i = 0; i < 16; ++i) runs.push_back(std::async(std::launch::async, [] { return RunExport({"sums", "out.txt"}); }));
  for (auto& run : runs) {
    const ProgramRun done = run.get();
    EXPECT_EQ(done.Status, 0) << done.Err;
  }
  EXPECT_EQ(Names(), (std::vector<std::string>{"SUMS.GWF", "out.txt"}));
  EXPECT_EQ(Read("out.txt"), RunExport({"sums", "-", "--format", "txt"}).Out);
}

}  // namespace
}  // namespace gw::test
