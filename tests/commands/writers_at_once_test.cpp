// Several writers of one file at once, and the files of a user beside it: every write is whole,
// no writer loses its temporary to another, and nothing the program did not make is removed.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <thread>
#include <string>
#include <vector>

#include "commands/export_fixture.h"

namespace gw::test {
namespace {

// Adds a way to run something exactly between the read and the write of clues, so these tests do
// not depend on lucky timing.
class WritersAtOnceTest : public ExportFixture {
 protected:
  // gridwise clues held between its read and its write (GRIDWISE_TEST_HOLD) while meanwhile
  // runs; then let go.
  ProgramRun CluesHeldWhile(const std::function<void()>& meanwhile) {
    // launch::async starts the program at once. A deferred call would not begin before get(), and
    // hold would never appear.
    auto clues = std::async(std::launch::async, [] {
      return RunProgram({"clues", "sums", "--all"}, {"", "", {"GRIDWISE_TEST_HOLD=hold", "GRIDWISE_CLUE_LEVEL"}});
    });
    // The file hold shows that clues has read the puzzle and is waiting. 3000 rounds of 10 ms give
    // it about 30 seconds.
    for (int i = 0; i < 3000 && !std::filesystem::exists("hold"); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(std::filesystem::exists("hold")) << "clues never got to its write";
    meanwhile();
    // This has to come before get(), which waits for a program that is itself waiting for hold to
    // go.
    std::filesystem::remove("hold");
    return clues.get();
  }
};

TEST_F(WritersAtOnceTest, AUsersFilesBesideTheOutputAreKept) {
  Save("SUMS.GWF", SumsState());
  // Names close to that of the output, as a temporary file might have. A writer that cleaned up by
  // pattern would take them along.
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
  // 251 + 4 = 255 bytes, the usual limit for a file name on Linux, so a temporary cannot be named
  // by adding to it.
  const std::string longest = std::string(251, 'o') + ".txt";
  const ProgramRun run = RunExport({"sums", longest});
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(Names(), (std::vector<std::string>{"SUMS.GWF", longest}));
}

TEST_F(WritersAtOnceTest, CluesNeverReplacesASaveMadeSinceItRead) {
  Save("SUMS.GWF", SumsState());
  std::string replaced;
  const ProgramRun run = CluesHeldWhile([&] {
    const ProgramRun made = RunProgram({"new", "sums", "--force", "--title", "Other", "-"}, {"12\n34\n", "", {}});
    EXPECT_EQ(made.Status, 0) << made.Err;
    // Read after new has saved, so the comparison below shows that its bytes are the ones that
    // stay.
    replaced = Read("SUMS.GWF");
  });
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Err, "gridwise: SUMS.GWF changed since it was read: nothing written; run the command again\n");
  EXPECT_EQ(Read("SUMS.GWF"), replaced);
  EXPECT_EQ(Names(), (std::vector<std::string>{"SUMS.GWF"}));
}

TEST_F(WritersAtOnceTest, CluesHeldWritesWhenNothingChangedMeanwhile) {
  const std::string saved = Save("SUMS.GWF", SumsState());
  // The counterpart of the test above: with nothing done in between, being held is no reason to
  // refuse.
  const ProgramRun run = CluesHeldWhile([] {});
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_NE(Read("SUMS.GWF"), saved);
  EXPECT_EQ(Names(), (std::vector<std::string>{"SUMS.GWF"}));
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
  // The same export to standard output is the measure: the file holds one whole export and no
  // mixture of several.
  EXPECT_EQ(Read("out.txt"), RunExport({"sums", "-", "--format", "txt"}).Out);
}

}  // namespace
}  // namespace gw::test
