/*
 * Tests printers from the setting down to the bytes that arrive. PrinterTest scripts the answers,
 * runs the whole print command, and checks the output, the boxes shown and the menu item left
 * chosen. PrintCommandTest calls RunPrintCommand directly, with a StubWatch in place of the
 * keyboard. The last tests call Test and Write on a pty and on FIFOs, where the test itself is the
 * reader and sets the pace.
 */
#include "engines/printers/printer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "printing/print_test_support.h"
#include "screens/printing/print_puzzle.h"
#include "support/case_names.h"
#include "support/processes.h"
#include "support/scoped_env.h"

namespace gw::test {
namespace {

// GRIDWISE_PRINTER set (or unset) for one test, and the printer opened from it as at start-up.
class PrinterSetting {
 public:
  // The member is initialized before the body runs, so the variable is already in place when
  // OpenPrinter reads it.
  explicit PrinterSetting(const std::optional<std::string>& value) : setting_("GRIDWISE_PRINTER", value) {
    OpenPrinter();
  }

 private:
  ScopedEnv setting_;
};

class PrinterTest : public PrintTest {
 protected:
  // One Print command of the Sums puzzle with these answers to the two questions.
  void PrintSums(const KeyScript& answers) {
    session = StartSession();
    session.menu.choice = PrintItem;
    // Both entries are written anew for each Print, since printing the blank page sorts them by
    // start square and so swaps 345 and 123.
    SumsPuzzle(puzzle);
    Keys(answers);
    session.menu.choice = PrintPuzzle(session);
  }
  // Leaves its own file printer in use, so a test calls this before it makes a PrinterSetting,
  // whose OpenPrinter then takes over.
  std::string SumsPrintout() {
    UsePrinter(MakePathPrinter(dir.Path("reference.prn"), true));
    PrintSums(Type("yy"));
    return ReadFile(dir.Path("reference.prn"));
  }
};

TEST_F(PrinterTest, AFileIsCreatedAtStartUpAndEveryPrintoutIsAppended) {
  const std::string expected = SumsPrintout();
  const std::string file = dir.Path("sums.prn");
  const PrinterSetting setting(file);
  EXPECT_TRUE(std::filesystem::exists(file));
  PrintSums(Type("yy"));
  PrintSums(Type("yy"));
  EXPECT_EQ(ReadFile(file), expected + expected);
}

TEST_F(PrinterTest, AnExistingFileKeepsWhatItHeld) {
  const std::string file = dir.Path("old.prn");
  { std::ofstream(file) << "earlier\r\n"; }
  const PrinterSetting setting(file);
  PrintSums(Type("nn"));
  PrintSums(Type("ny"));
  // Nothing from the Print that printed nothing; the test blank leads the next printout.
  EXPECT_EQ(ReadFile(file).substr(0, 30), "earlier\r\n Solution for: Sums\r\n");
}

TEST_F(PrinterTest, AFileThatCannotBeOpenedIsTriedAgainAtTheNextPrinterTest) {
  const std::string file = dir.Path("later/sums.prn");
  const PrinterSetting setting(file);
  // The folder is missing, so the file cannot be created. The one Return closes the message box,
  // and no key is left over because no question was asked.
  PrintSums(Return);
  EXPECT_TRUE(ShowedMessage(NoPrinterMessage));
  EXPECT_EQ(session.menu.choice, PrintItem);
  EXPECT_EQ(KeysLeft(), 0u);
  std::filesystem::create_directory(dir.Path("later"));
  PrintSums(Type("nn"));
  EXPECT_TRUE(std::filesystem::exists(file));
  // The second printer test created the file, but with both answers no even the test blank is not
  // written.
  EXPECT_EQ(ReadFile(file), "");
}

TEST_F(PrinterTest, ADeviceThatRefusesWritesIsNoPrinter) {
  // This device opens without error and fails each write with ENOSPC, so a successful open alone
  // does not show a printer that works.
  const PrinterSetting setting("/dev/full");
  PrintSums(Return);
  EXPECT_EQ(KeysLeft(), 0u);  // no question follows
  EXPECT_TRUE(ShowedMessage(NoPrinterMessage));
  EXPECT_EQ(session.menu.choice, PrintItem);
}

TEST_F(PrinterTest, AMissingDeviceIsNoPrinterAndNeverMadeIntoAFile) {
  const std::string device = "/dev/gridwise-test-lp" + std::to_string(getpid());
  const PrinterSetting setting(device);
  PrintSums(Return);
  // The result is kept and a file made by mistake is removed before the checks, so that a failed
  // run leaves nothing behind in /dev.
  const bool made = std::filesystem::exists(device);
  std::filesystem::remove(device);
  EXPECT_FALSE(made);
  EXPECT_EQ(KeysLeft(), 0u);
  EXPECT_TRUE(ShowedMessage(NoPrinterMessage));
  EXPECT_EQ(session.menu.choice, PrintItem);
}

// Where that port is missing and CUPS too (no lpstat on PATH), PDF files are offered instead.
TEST_F(PrinterTest, WithoutASettingTheFirstParallelPortIsUsed) {
  if (access("/dev/lp0", F_OK) == 0) GTEST_SKIP() << "this machine has /dev/lp0";
  const ScopedEnv path("PATH", dir.Path("no-programs"));
  // An unset variable and an empty one must give the same default printer.
  for (const std::optional<std::string>& value : {std::optional<std::string>{}, std::optional<std::string>{""}}) {
    const PrinterSetting setting(value);
    PrintSums(Type("n"));
    EXPECT_EQ(KeysLeft(), 0u);
    EXPECT_FALSE(ShowedMessage(NoPrinterMessage));
    EXPECT_TRUE(Showed(" No printer was found. Save the printouts as PDF files instead? "));
    EXPECT_EQ(session.menu.choice, PrintItem);
  }
  EXPECT_FALSE(std::filesystem::exists("/dev/lp0"));  // never made into a file
}

TEST_F(PrinterTest, ACommandGetsEveryByteOfThePrintCommand) {
  const std::string expected = SumsPrintout();
  const PrinterSetting setting("|cat > " + dir.Path("piped.prn"));
  PrintSums(Type("yy"));
  EXPECT_EQ(ReadFile(dir.Path("piped.prn")), expected);
}

TEST_F(PrinterTest, ACommandRunsOnceForEachPrintCommandThatPrintedAPage) {
  // The echo adds one line for each run of the command, so the file jobs counts the runs while
  // out.prn collects their pages.
  const PrinterSetting setting("|cat >> " + dir.Path("out.prn") + "; echo job >> " + dir.Path("jobs"));
  PrintSums(Type("yy"));
  PrintSums(Type("nn"));  // printed no page: no job
  PrintSums(Type("ny"));
  session = StartSession();
  session.menu.choice = PrintItem;
  SumsPuzzle(puzzle);
  puzzle.Entries[2].Clue = "";
  Keys(Return);
  session.menu.choice = PrintPuzzle(session);  // stopped by the missing clue: no job
  EXPECT_EQ(session.menu.choice, EditCluesItem);
  EXPECT_EQ(ReadFile(dir.Path("jobs")), "job\njob\n");
  const std::string out = ReadFile(dir.Path("out.prn"));
  EXPECT_EQ(out.substr(0, 5), " Sums");
  // The second job follows the form feed that ended the first and starts with a test blank of its
  // own.
  EXPECT_NE(out.find("\f\r\n Solution for: Sums"), std::string::npos);
}

struct CommandFailure {
  const char* name;
  const char* command;
  std::string message;  // empty: the job counts as done
  bool whole = true;    // false: the message begins so (the shell's own words follow)
};
// GoogleTest finds this by argument-dependent lookup and shows the case by its name instead of its
// raw bytes.
void PrintTo(const CommandFailure& c, std::ostream* os) { *os << c.name; }

class CommandFailureTest : public PrinterTest, public ::testing::WithParamInterface<CommandFailure> {};

TEST_P(CommandFailureTest, IsToldAfterThePrintCommand) {
  const CommandFailure& c = GetParam();
  const PrinterSetting setting(c.command);
  // The added Return closes the message box. A job that counts as done shows none, so there the
  // key would be left over and fail the check below.
  const KeyScript keys = c.message.empty() ? Type("yy") : Type("yy") + Return;
  PrintSums(keys);
  EXPECT_EQ(KeysLeft(), 0u);
  if (!c.message.empty()) {
    EXPECT_TRUE(c.whole ? ShowedMessage(c.message) : Showed("\xBA" + c.message)) << Dump();
  }
  EXPECT_EQ(session.menu.choice, PrintItem);
  // Printing the blank page sorted the entries, so 345 is now entry 2, and a failed command does
  // not undo that.
  EXPECT_EQ(puzzle.Entries[2].Clue, "Three more");
}

// A command that wrote to its standard error is quoted; otherwise the exit status or the signal is
// told. The long case writes 90 x, of which 53 fit after the 22 characters of the lead, 75 in all.
// In the UTF-8 case C3 A9 becomes the code page byte 82, while the snowman has no such byte and is
// dropped, which leaves two blanks side by side. The last case closes its input unread and exits
// with status 0, so the job counts as done.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandFailureTest,
    ::testing::Values(
        CommandFailure{"ExitStatus", "|cat > /dev/null; exit 4", "The print command failed with exit status 4!"},
        CommandFailure{"ItsOwnWords", "|cat > /dev/null; echo 'lp: no default destination' >&2; exit 1",
                       "Print command failed: lp: no default destination"},
        CommandFailure{"LongOutputIsCutToTheBox", "|echo $(printf 'x%.0s' $(seq 90)) >&2; exit 1",
                       "Print command failed: " + std::string(53, 'x')},
        CommandFailure{"OutputInUtf8", "|echo 'lp: caf\xC3\xA9 \xE2\x98\x83 ok' >&2; exit 1",
                       "Print command failed: lp: caf\x82  ok"},
        CommandFailure{"NoSuchCommand", "|gridwise-no-such-printer-command", "Print command failed: /bin/sh: ", false},
        CommandFailure{"Killed", "|kill -9 $$", "The print command was stopped by signal 9!"},
        CommandFailure{"ReadingNothingIsNoFailure", "|exec 0<&-; sleep 0.1", ""}),
    test::ByName);

TEST_F(PrinterTest, ARunningCommandIsShownAndOnlyEscEndsIt) {
  const PrinterSetting setting("|sleep 30");
  Terminal().KeysWhileBusy(Type("y") + Ext(27) + Escape);  // not a letter, nor an extended key of code 27
  // The command would run for 30 seconds, so it is the Esc among the busy keys that ends it. The
  // Return here closes the message that follows.
  PrintSums(Type("ny") + Return);
  EXPECT_TRUE(Showed("\xBA Printing... \xBA")) << Dump();
  EXPECT_TRUE(ShowedMessage("The print command has been ended with Esc!"));
  EXPECT_EQ(KeysLeft(), 0u);
  EXPECT_EQ(session.menu.choice, PrintItem);
}

TEST_F(PrinterTest, ASettingWithoutACommandIsNoPrinter) {
  const PrinterSetting setting("|  ");
  PrintSums(Return);
  EXPECT_TRUE(ShowedMessage(NoPrinterMessage));
}

// A watch that records the start and asks to stop after a number of looks (never: -1).
class StubWatch : public JobWatch {
 public:
  explicit StubWatch(int stopAfter = -1) : stopAfter_(stopAfter) {}
  void Started() override { ++started; }
  bool StopAsked(int ms) override {
    // Waits as long as it is told to, so that the looks are spaced out and a command has time to
    // start before the stop.
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    // With stopAfter 2 the first two looks answer false and the third true. With -1 the looks are
    // not even counted.
    return stopAfter_ >= 0 && ++looks > stopAfter_;
  }
  bool MayReplace(const std::string&) override { return true; }
  int started = 0, looks = 0;

 private:
  int stopAfter_;
};

class PrintCommandTest : public ::testing::Test {
 protected:
  TempDir dir;
  // A missing or empty file gives 0, which the tests rule out before they ask whether the process
  // is gone.
  int ChildPid() { return std::atoi(ReadFile(dir.Path("child.pid")).c_str()); }
};

TEST_F(PrintCommandTest, EscEndsTheCommandAndWhatItStarted) {
  StubWatch watch(2);
  const auto start = std::chrono::steady_clock::now();
  // The shell starts sleep in the background, notes its process id and waits. Ending the shell
  // alone would leave that sleep running.
  const Status said = RunPrintCommand("sleep 30 & echo $! > " + dir.Path("child.pid") + "; wait", "page", watch);
  EXPECT_EQ(said.message(), "The print command has been ended with Esc!");
  EXPECT_EQ(watch.started, 1);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  ASSERT_GT(ChildPid(), 0);
  EXPECT_TRUE(ProcessGone(ChildPid())) << "the command's own child is ended with it";
}

TEST_F(PrintCommandTest, ACommandThatRunsTooLongIsEnded) {
  StubWatch watch;
  // An ignored TERM is inherited by the sleep as well, so neither process ends until it is killed.
  // The limit of 1000 ms is the 1 s of the message.
  const Status said = RunPrintCommand("trap '' TERM; echo $$ > " + dir.Path("child.pid") + "; sleep 30", "page", watch,
                                      false, std::chrono::milliseconds(1000));
  EXPECT_EQ(said.message(), "The print command was still running after 1 s and has been ended!");
  ASSERT_GT(ChildPid(), 0);
  EXPECT_TRUE(ProcessGone(ChildPid())) << "killed when it does not hear the termination";
}

TEST_F(PrintCommandTest, ACommandThatReadsNothingOfALargeJobEndsWithoutAWait) {
  StubWatch watch;
  const std::string job(1 << 20, 'j');  // far more than a pipe holds
  // With its input closed the pipe has no reader, so the rest of the job cannot be delivered. That
  // is no failure as long as the command exits with status 0.
  EXPECT_EQ(RunPrintCommand("exec 0<&-; sleep 0.2", job, watch).message(), "");
  EXPECT_EQ(watch.started, 1);
}

// A PDF is bytes of every value, and larger than a text page.
TEST_F(PrintCommandTest, EveryByteOfALargeBinaryJobArrives) {
  std::string job;
  // As 7 and 256 share no factor, each run of 256 bytes holds every value once, zero and both line
  // end characters among them.
  for (int i = 0; i < 300000; ++i) job.push_back(static_cast<char>(i * 7 % 256));
  StubWatch watch;
  EXPECT_EQ(RunPrintCommand("cat > " + dir.Path("job.pdf"), job, watch).message(), "");
  EXPECT_EQ(ReadFile(dir.Path("job.pdf")), job);
}

// A serial printer is a terminal device; a pty stands in for it.
TEST(TerminalDevicePrinterTest, GetsEachLineEndAsPrinted) {
  // O_NOCTTY keeps the pty from becoming the controlling terminal of the test program.
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(grantpt(master), 0);
  ASSERT_EQ(unlockpt(master), 0);
  auto printer = MakePathPrinter(ptsname(master), false);
  ASSERT_TRUE(printer->Test());
  // A terminal in its usual output mode turns a line feed into CR LF, so the bare one after b
  // shows whether the bytes pass unchanged.
  ASSERT_TRUE(printer->Write("a\r\nb\n\f\r\n"));
  std::string received;
  char buffer[256];
  // Reads until 200 ms pass without a byte, since the master side gives no end of file while the
  // printer is open.
  for (pollfd fd{master, POLLIN, 0}; poll(&fd, 1, 200) > 0;) {
    const ssize_t n = read(master, buffer, sizeof buffer);
    if (n <= 0) break;
    received.append(buffer, static_cast<std::size_t>(n));
  }
  close(master);
  EXPECT_EQ(received, " a\r\nb\n\f\r\n");
}

// A FIFO stands for a device: its reader is the printer.
class FifoPrinterTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }
  TempDir dir;
  // Declared after dir, because members are initialized in that order and the path is built from
  // it.
  std::string path = dir.Path("printer.fifo");
  const std::string page = std::string(20000, 'p');
};

TEST_F(FifoPrinterTest, WithoutAReaderTheTestFailsAtOnce) {
  auto printer = MakePathPrinter(path, true);
  // Opening a FIFO for writing normally blocks until a reader comes, so the printer must not wait
  // in the open.
  EXPECT_FALSE(printer->Test());
}

TEST_F(FifoPrinterTest, ABusyPrinterIsWaitedForAndGetsEveryByte) {
  // The reader is opened before the printer test, and without blocking, as no writer is there yet.
  const int reader = open(path.c_str(), O_RDONLY | O_NONBLOCK);
  // A pipe of 4096 bytes fills several times over during the 20000 byte page, so the write has to
  // wait for the reader.
  fcntl(reader, F_SETPIPE_SZ, 4096);
  auto printer = MakePathPrinter(path, true, std::chrono::milliseconds(2000));
  ASSERT_TRUE(printer->Test());
  std::string received;
  std::thread slowPrinter([&] {
    char buffer[1000];
    // One byte more than the page, for the blank that the printer test sent. At 1000 bytes every 5
    // ms this takes some 21 reads, far within the 2000 ms allowed.
    while (received.size() < page.size() + 1) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      const ssize_t n = read(reader, buffer, sizeof buffer);
      if (n > 0) received.append(buffer, static_cast<std::size_t>(n));
    }
  });
  EXPECT_TRUE(printer->Write(page));
  slowPrinter.join();
  EXPECT_EQ(received, " " + page);
  close(reader);
}

TEST_F(FifoPrinterTest, APrinterThatStopsTakingBytesFailsTheWriteAndIsOpenedAgainLater) {
  int reader = open(path.c_str(), O_RDONLY | O_NONBLOCK);
  fcntl(reader, F_SETPIPE_SZ, 4096);
  auto printer = MakePathPrinter(path, true, std::chrono::milliseconds(200));
  ASSERT_TRUE(printer->Test());
  // Nobody reads, so the small pipe fills up and the write gives up after its 200 ms.
  EXPECT_FALSE(printer->Write(page));
  close(reader);
  EXPECT_FALSE(printer->Test());  // nobody reads now
  reader = open(path.c_str(), O_RDONLY | O_NONBLOCK);
  EXPECT_TRUE(printer->Test());
  close(reader);
}

TEST_F(FifoPrinterTest, AReaderThatGoesAwayFailsTheWriteWithoutEndingTheProgram) {
  const int reader = open(path.c_str(), O_RDONLY | O_NONBLOCK);
  auto printer = MakePathPrinter(path, true);
  ASSERT_TRUE(printer->Test());
  close(reader);
  // Writing to a pipe without a reader raises SIGPIPE, which by default ends the process, so
  // getting as far as this check is part of the test.
  EXPECT_FALSE(printer->Write(page));
}

}  // namespace
}  // namespace gw::test
