// Several writers of one file at once, and the files of a user beside it: every write is whole,
// no writer loses its temporary to another, and nothing the program did not make is removed.
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "commands/export_fixture.h"
#include "engines/files/puzzle_file.h"
#include "engines/files/puzzle_store.h"

namespace gw::test {
namespace {

namespace fs = std::filesystem;

// Waits (a minute at most) until something stands under one of the names that match.
bool AppearsSoon(const std::function<bool()>& there) {
  for (int i = 0; i < 6000 && !there(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return there();
}

bool AnyNameStartsWith(const std::string& start) {
  for (const auto& item : fs::directory_iterator("."))
    if (item.path().filename().string().starts_with(start)) return true;
  return false;
}

// The puzzle a file holds, or an empty one where it does not read.
Puzzle PuzzleIn(const std::string& path) {
  Puzzle puzzle;
  EXPECT_EQ(ReadPuzzleAt(path, puzzle).message(), "");
  return puzzle;
}

class WritersAtOnceTest : public ExportFixture {
 protected:
  // A command held once its new file is written beside the old one (GRIDWISE_TEST_HOLD) while
  // meanwhile runs, given the process id; then let go.
  ProgramRun HeldWhile(const std::vector<std::string>& args, const std::function<void(int pid)>& meanwhile,
                       const std::string& input = "") {
    auto held = std::async(std::launch::async, [&] {
      return RunProgram(args, {input, "", {"GRIDWISE_TEST_HOLD=hold", "GRIDWISE_CLUE_LEVEL", "LC_ALL=C.UTF-8"}});
    });
    EXPECT_TRUE(AppearsSoon([] { return fs::exists("hold") && fs::file_size("hold") > 0; }))
        << "the command never got to its write";
    meanwhile(std::stoi(Read("hold")));
    fs::remove("hold");
    return held.get();
  }
  ProgramRun CluesHeldWhile(const std::function<void()>& meanwhile) {
    return HeldWhile({"clues", "sums", "--all"}, [&](int) { meanwhile(); });
  }
};

TEST_F(WritersAtOnceTest, AUsersFilesBesideTheOutputAreKept) {
  Save("SUMS.GWF", SumsState());
  for (const char* name : {"notes.txt.tmp-backup", "notes.txt.tmp-abc123", ".notes.txt.gw-backup"})
    WriteBytes(name, "mine");
  const ProgramRun run = RunExport({"sums", "notes.txt"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Names(), (std::vector<std::string>{".notes.txt.gw-backup", "SUMS.GWF", "notes.txt", "notes.txt.tmp-abc123",
                                               "notes.txt.tmp-backup"}));
  EXPECT_EQ(Read("notes.txt.tmp-backup"), "mine");
}

// A file of the user's named as a temporary of the program is never taken for one, however old.
TEST_F(WritersAtOnceTest, AUsersFilesBesideThePuzzleAreKept) {
  Save("SUMS.GWF", SumsState());
  for (const char* name : {".SUMS.GWF.gw-backup", ".SUMS.GWF.gw-Ab3dE9"}) {
    WriteBytes(name, "mine");
    fs::last_write_time(name, fs::file_time_type::clock::now() - std::chrono::hours(48));
  }
  const ProgramRun run = RunProgram({"clues", "sums", "--all"}, {"", "", {"LC_ALL=C.UTF-8"}});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Names(), (std::vector<std::string>{".SUMS.GWF.gw-Ab3dE9", ".SUMS.GWF.gw-backup", "SUMS.GWF"}));
  EXPECT_EQ(Read(".SUMS.GWF.gw-backup"), "mine");
}

TEST_F(WritersAtOnceTest, AnOutputOfTheLongestNameIsWritten) {
  Save("SUMS.GWF", SumsState());
  const std::string longest = std::string(251, 'o') + ".txt";
  const ProgramRun run = RunExport({"sums", longest});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Names(), (std::vector<std::string>{"SUMS.GWF", longest}));
}

// Another program, which takes no lock, replaces the file meanwhile.
TEST_F(WritersAtOnceTest, CluesNeverReplacesASaveMadeSinceItRead) {
  Save("SUMS.GWF", SumsState());
  std::string replaced;
  const ProgramRun run = CluesHeldWhile([&] {
    Puzzle other = SumsState();
    other.Title = "Other";
    WriteBytes("copy", PuzzleFileText(other));
    fs::rename("copy", "SUMS.GWF");
    replaced = Read("SUMS.GWF");
  });
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "gridwise: SUMS.GWF changed since it was read: nothing written; run the command again\n");
  EXPECT_EQ(Read("SUMS.GWF"), replaced);
  EXPECT_EQ(Names(), (std::vector<std::string>{"SUMS.GWF"}));
}

// Every writer of the puzzle takes its lock: one that finds it held past its wait writes nothing.
TEST_F(WritersAtOnceTest, AWriterThatFindsThePuzzleBeingChangedWritesNothing) {
  Save("SUMS.GWF", SumsState());
  // clang-format off
  const std::vector<std::vector<std::string>> others = {
      {"fit", "sums", "--size", "10x10"}, {"clues", "sums", "--all"}, {"new", "sums", "--force", "--title", "O", "-"}};
  const ProgramRun run = CluesHeldWhile([&] {
    for (const std::vector<std::string>& other : others) {
      const ProgramRun refused = RunProgram(other, {"12\n23\n", "", {"LC_ALL=C.UTF-8"}});
      EXPECT_EQ(refused.status, 1) << other[0];
      EXPECT_EQ(refused.err, "gridwise: SUMS.GWF is being changed by another gridwise: try again\n") << other[0];
    }
  });
  EXPECT_EQ(run.status, 0) << run.err;
  const Puzzle written = PuzzleIn("SUMS.GWF");
  EXPECT_EQ(written.GridWidth, 5);
  EXPECT_NE(written.Entries[1].Clue.str(), "Three more");
  EXPECT_EQ(Names(), (std::vector<std::string>{"SUMS.GWF"}));
}

// gridwise run under strace with each rename held for a second once the new file is written:
// the moment between a writer's last check and its rename.
RunOptions RenameHeld() {
  return {"", "", {"LC_ALL=C.UTF-8", "GRIDWISE_CLUE_LEVEL", "ASAN_OPTIONS=detect_leaks=0"},
          {"strace", "-f", "-qq", "-o", "/dev/null", "-e", "trace=rename,renameat,renameat2,link",
           "-e", "inject=rename,renameat,renameat2,link:delay_enter=1000000"}};
}

TEST_F(WritersAtOnceTest, TwoWritersAtOnceBothKeepTheirChange) {
  Save("SUMS.GWF", SumsState());
  auto fit = std::async(std::launch::async, [] { return RunProgram({"fit", "sums", "--size", "10x10"}, RenameHeld()); });
  ASSERT_TRUE(AppearsSoon([] { return AnyNameStartsWith(".SUMS.GWF.gw-"); }));
  const ProgramRun clues = RunProgram({"clues", "sums", "--all"}, {"", "", {"LC_ALL=C.UTF-8", "GRIDWISE_CLUE_LEVEL"}});
  const ProgramRun fitted = fit.get();
  EXPECT_EQ(fitted.status, 0) << fitted.err;
  EXPECT_EQ(clues.status, 0) << clues.err;
  const Puzzle written = PuzzleIn("SUMS.GWF");
  EXPECT_EQ(written.GridWidth, 10);
  for (int i = 1; i <= 2; ++i) EXPECT_NE(written.Entries[i].Clue.str(), SumsState().Entries[i].Clue.str()) << i;
  EXPECT_EQ(Names(), (std::vector<std::string>{"SUMS.GWF"}));
}

// Of two new puzzles of one name at once, one is made and the other is told the file exists.
TEST_F(WritersAtOnceTest, OfTwoNewPuzzlesOfOneNameOnlyOneIsMade) {
  for (int round = 0; round < 8; ++round) {
    std::vector<std::future<ProgramRun>> runs;
    for (const char* title : {"First", "Second"})
      runs.push_back(std::async(std::launch::async, [title] {
        return RunProgram({"new", "q", "--title", title, "-"}, {"12\n23\n", "", {"LC_ALL=C.UTF-8"}});
      }));
    std::vector<int> statuses;
    std::string refusal;
    for (auto& run : runs) {
      const ProgramRun done = run.get();
      statuses.push_back(done.status);
      if (done.status != 0) refusal = done.err;
    }
    std::sort(statuses.begin(), statuses.end());
    EXPECT_EQ(statuses, (std::vector<int>{0, 1})) << "round " << round;
    EXPECT_EQ(refusal, "gridwise: Q.GWF exists already; --force writes over it\n");
    EXPECT_EQ(Names(), (std::vector<std::string>{"Q.GWF"}));
    fs::remove("Q.GWF");
  }
  // clang-format on
}

// A file made by another program after new looked is never replaced without --force.
TEST_F(WritersAtOnceTest, NewNeverReplacesAFileMadeWhileItWorked) {
  const ProgramRun run = HeldWhile(
      {"new", "q", "--title", "T", "-"}, [](int) { WriteBytes("Q.GWF", "mine"); }, "12\n23\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "gridwise: Q.GWF exists already; --force writes over it\n");
  EXPECT_EQ(Read("Q.GWF"), "mine");
  EXPECT_EQ(Names(), (std::vector<std::string>{"Q.GWF"}));
}

// A signal that ends a command on its way takes away the new file and the lock it made, and
// nothing else; the puzzle stays as it was.
TEST_F(WritersAtOnceTest, ACommandEndedByASignalLeavesNothingOfItsOwn) {
  const std::string saved = Save("SUMS.GWF", SumsState());
  for (int signal : {SIGTERM, SIGHUP, SIGINT, SIGPIPE}) {
    const ProgramRun run = HeldWhile({"clues", "sums", "--all"}, [signal](int pid) {
      ::kill(pid, signal);
      AppearsSoon([] { return !AnyNameStartsWith(".SUMS.GWF."); });
    });
    EXPECT_EQ(run.signal, signal) << run.err;
    EXPECT_EQ(Names(), (std::vector<std::string>{"SUMS.GWF"})) << signal;
    EXPECT_EQ(Read("SUMS.GWF"), saved);
  }
}

TEST_F(WritersAtOnceTest, CluesHeldWritesWhenNothingChangedMeanwhile) {
  const std::string saved = Save("SUMS.GWF", SumsState());
  const ProgramRun run = CluesHeldWhile([] {});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(Read("SUMS.GWF"), saved);
  EXPECT_EQ(Names(), (std::vector<std::string>{"SUMS.GWF"}));
}

TEST_F(WritersAtOnceTest, ExportsToOneOutputAtOnceAllSucceed) {
  Save("SUMS.GWF", SumsState());
  std::vector<std::future<ProgramRun>> runs;
  for (int i = 0; i < 16; ++i)
    runs.push_back(std::async(std::launch::async, [] { return RunExport({"sums", "out.txt"}); }));
  for (auto& run : runs) {
    const ProgramRun done = run.get();
    EXPECT_EQ(done.status, 0) << done.err;
  }
  EXPECT_EQ(Names(), (std::vector<std::string>{"SUMS.GWF", "out.txt"}));
  EXPECT_EQ(Read("out.txt"), RunExport({"sums", "-", "--format", "txt"}).out);
}

}  // namespace
}  // namespace gw::test
