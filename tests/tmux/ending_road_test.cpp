// Every signal that ends a process, sent from outside to the real program while it holds an
// unsaved puzzle: at the menu, in a dialog, during construction, while the F6 interpreter
// runs and while a print command runs. Each ends it by that signal within 2 s, with the
// terminal as it was, a rescue file holding the same puzzle and no child left behind.
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "base/puzzle/puzzle.h"
#include "engines/construction/search.h"
#include "engines/files/puzzle_file.h"
#include "support/processes.h"
#include "support/temp_directory.h"
#include "tmux/rescue_steps.h"

namespace gw::test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

enum class Moment { Menu, Dialog, Construction, Shell, ShellJob, Printing };

struct EndCase {
  Moment moment;
  int signal;
};

std::string MomentName(Moment moment) {
  switch (moment) {
    case Moment::Menu: return "AtTheMenu";
    case Moment::Dialog: return "InTheSaveDialog";
    case Moment::Construction: return "DuringConstruction";
    case Moment::Shell: return "DuringTheInterpreter";
    case Moment::ShellJob: return "DuringAJobOfTheInterpreter";
    case Moment::Printing: return "DuringAPrintCommand";
  }
  return "";
}

std::string CaseName(const EndCase& c) {
  std::string name = sigabbrev_np(c.signal) != nullptr ? sigabbrev_np(c.signal) : std::to_string(c.signal);
  if (c.signal >= SIGRTMIN) name = "RealTime" + std::to_string(c.signal - SIGRTMIN);
  return MomentName(c.moment) + "_" + name;
}
void PrintTo(const EndCase& c, std::ostream* os) { *os << CaseName(c); }

// 40 entries that do not all fit a 24 by 14 grid, none placed yet: a construction that tries
// every start, slowed down further by the test.
std::string FortyEntries() {
  std::string file = "24\r\n14\r\n40\r\n2\r\nBIG.TT\r\nForty numbers\r\n";
  for (int i = 1; i <= 40; ++i) {
    const std::string digits = std::to_string(1000003 * i * i % 987654321);
    file += digits.substr(0, 3 + i % 7) + "\r\n0\r\n0\r\nN\r\n0\r\nClue " + std::to_string(i) + "\r\n";
  }
  for (int y = 1; y <= 14; ++y) file += std::string(24, ' ') + "\r\n";
  return file;
}

// Runs the program at a tenth of its speed, by stopping and continuing it, until destroyed.
class Throttle {
 public:
  explicit Throttle(int pid) : pid_(pid), thread_([this] { Run(); }) {}
  ~Throttle() {
    stop_ = true;
    thread_.join();
    ::kill(pid_, SIGCONT);
  }
  Throttle(const Throttle&) = delete;
  Throttle& operator=(const Throttle&) = delete;

 private:
  void Run() {
    while (!stop_) {
      ::kill(pid_, SIGSTOP);
      std::this_thread::sleep_for(std::chrono::milliseconds(9));
      ::kill(pid_, SIGCONT);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  int pid_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

class EndingRoadTest : public RescueRoadTest, public ::testing::WithParamInterface<EndCase> {
 protected:
  TmuxOptions Options(Moment moment) {
    TmuxOptions options = InFolder();
    if (moment == Moment::Shell || moment == Moment::ShellJob) {
      // An interactive shell that does not hear a termination.
      const fs::path shell = dir / "deaf-shell";
      WriteBytes(shell, "#!/bin/sh\ntrap '' TERM\necho $$ > child.pid\nexec /bin/sh -i\n");
      fs::permissions(shell, fs::perms::owner_all);
      options.WithEnv("COMSPEC", shell.string()).WithEnv("PS1", "deaf$ ").WithEnv("ENV", "");
    }
    if (moment == Moment::Printing) options.WithEnv("GRIDWISE_PRINTER", "|echo $$ > child.pid; exec sleep 30");
    return options;
  }

  // Brings the program to the moment; the throttle, when construction is to be caught.
  std::unique_ptr<Throttle> Reach(TmuxSession& s, Moment moment) {
    switch (moment) {
      case Moment::Menu: break;
      case Moment::Dialog:
        s.Press({"F2"});
        EXPECT_TRUE(s.WaitForRow(4, "Current file name: SUMS"));
        break;
      case Moment::Construction: {
        auto throttle = std::make_unique<Throttle>(s.ProgramPid());
        s.Press({"F8"});
        EXPECT_TRUE(s.WaitFor("Constructing the Crossnumber"));
        return throttle;
      }
      case Moment::Shell:
      case Moment::ShellJob:
        s.Press({"F6"});
        EXPECT_TRUE(s.WaitForRow(7, "or type  EXIT <ENTER>  to return to Gridwise: "));
        s.Press({"Enter"});
        EXPECT_TRUE(s.WaitForRow(17, "deaf$ "));
        if (moment == Moment::ShellJob) {
          // A job in the foreground, in a process group of its own.
          s.Type("sh -c 'echo $$ > job.pid; exec sleep 31'");
          s.Press({"Enter"});
          EXPECT_TRUE(s.WaitUntil([&] { return !ReadBytes(dir / "job.pid").empty(); }));
        }
        break;
      case Moment::Printing:
        Choose(s, PrintItem);
        EXPECT_TRUE(s.WaitFor("Do you want to print the crossnumber blank?"));
        s.Type("Y");
        EXPECT_TRUE(s.WaitFor("Do you want to print the crossnumber solution?"));
        s.Type("N");
        EXPECT_TRUE(s.WaitFor("Printing..."));
        break;
    }
    return nullptr;
  }
};

TEST_P(EndingRoadTest, KeepsThePuzzleAndGivesTheTerminalBack) {
  const auto [moment, signal] = GetParam();
  if (moment == Moment::Construction) WriteBytes(dir / "RESCUE.GWF", FortyEntries());
  TmuxSession s(Options(moment));
  ASSERT_NO_FATAL_FAILURE(LoadRescue(s));
  std::unique_ptr<Throttle> throttle = Reach(s, moment);
  ASSERT_FALSE(HasFailure());
  const auto sent = Clock::now();
  s.Signal(signal);
  throttle.reset();
  const std::optional<int> status = s.WaitForExit(std::chrono::seconds(5));
  ASSERT_TRUE(status.has_value()) << s.Screen();
  EXPECT_LT(Clock::now() - sent, std::chrono::seconds(2));
  EXPECT_EQ(*status, 128 + signal);
  EXPECT_EQ(s.TerminalModes(), s.TerminalModesAtStart());
  EXPECT_FALSE(s.AlternateScreen());
  EXPECT_TRUE(s.WaitFor("gridwise: the unsaved puzzle was written to RESCUE1.GWF", std::chrono::seconds(1)));
  if (moment == Moment::Construction) {
    EXPECT_TRUE(SamePuzzle(dir / "RESCUE1.GWF", dir / "RESCUE.GWF"));
  } else {
    EXPECT_EQ(ReadBytes(dir / "RESCUE1.GWF"), SumsRescue);
  }
  for (const char* file : {"child.pid", "job.pid"}) {
    if (!fs::exists(dir / file)) continue;
    const int child = std::atoi(ReadBytes(dir / file).c_str());
    ASSERT_GT(child, 0);
    EXPECT_TRUE(ProcessGone(child)) << "the child of " << file << " outlived the program";
  }
  if (moment == Moment::Shell || moment == Moment::Printing) {
    EXPECT_TRUE(fs::exists(dir / "child.pid"));
  }
}

// The Forty entries laid out as Create lays them: a layout that a fit under way must not lose.
std::string FortyLaidOut() {
  std::istringstream in(FortyEntries());
  Puzzle puzzle;
  EXPECT_EQ(ReadPuzzleFile(in, puzzle).message(), "");
  SortEntries(puzzle);
  ConstructPuzzle(puzzle);
  EXPECT_GT(PlacedCount(puzzle), 20);
  return PuzzleFileText(puzzle);
}

// A hangup while F8 or F9 searches: the rescue holds the layout the puzzle had, not the
// cleared one the search works on.
class FitEndingRoadTest : public RescueRoadTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(FitEndingRoadTest, TheRescueKeepsTheLayout) {
  const std::string laidOut = FortyLaidOut();
  WriteBytes(dir / "RESCUE.GWF", laidOut);
  TmuxSession s(InFolder());
  ASSERT_NO_FATAL_FAILURE(LoadRescue(s));
  auto throttle = std::make_unique<Throttle>(s.ProgramPid());
  s.Press({GetParam()});
  ASSERT_TRUE(s.WaitFor("Constructing the Crossnumber"));
  s.Signal(SIGHUP);
  throttle.reset();
  const std::optional<int> status = s.WaitForExit(std::chrono::seconds(5));
  ASSERT_TRUE(status.has_value()) << s.Screen();
  EXPECT_EQ(*status, 128 + SIGHUP);
  EXPECT_EQ(ReadBytes(dir / "RESCUE1.GWF"), laidOut);
}

INSTANTIATE_TEST_SUITE_P(Keys, FitEndingRoadTest, ::testing::Values("F8", "F9"),
                         [](const auto& info) { return std::string(info.param); });

std::vector<EndCase> Cases() {
  std::vector<EndCase> cases;
  for (int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2, SIGALRM, SIGXCPU, SIGVTALRM, SIGPROF, SIGTRAP,
                     SIGSYS, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGRTMIN + 3})
    cases.push_back({Moment::Menu, signal});
  for (int signal : {SIGHUP, SIGQUIT, SIGUSR1}) cases.push_back({Moment::Dialog, signal});
  for (int signal : {SIGHUP, SIGTERM, SIGSEGV}) cases.push_back({Moment::Construction, signal});
  for (int signal : {SIGHUP, SIGTERM}) cases.push_back({Moment::Shell, signal});
  for (int signal : {SIGHUP, SIGTERM}) cases.push_back({Moment::ShellJob, signal});
  for (int signal : {SIGHUP, SIGTERM, SIGALRM}) cases.push_back({Moment::Printing, signal});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Signals, EndingRoadTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return CaseName(info.param); });

}  // namespace
}  // namespace gw::test
