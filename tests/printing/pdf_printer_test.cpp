// The Print command with a PDF printer: a file written anew as Save writes, or a command fed the
// PDF; what each failure tells the user and what it leaves behind.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <functional>

#include "base/toolkit/child_process.h"
#include "engines/printers/printout_files.h"
#include "printing/pdf_test_support.h"
#include "printing/print_test_support.h"
#include "screens/printing/print_puzzle.h"
#include "support/case_names.h"
#include "support/pdf_reader.h"
#include "support/processes.h"
#include "support/temp_directory.h"

namespace gw::test {
namespace {

// A job watch with no user: the job is never stopped.
class QuietWatch : public JobWatch {
 public:
  // The watch takes no notice of the start, of the argument of StopAsked or of the name given to
  // MayReplace, so a test that calls EndJob itself needs no keys and no screen.
  void Started() override {}
  bool StopAsked(int) override { return false; }
  bool MayReplace(const std::string&) override { return true; }
};

namespace fs = std::filesystem;

// The tests print into a folder of their own, so that its listing shows both the PDF and whatever
// a failed write might leave beside it.
class PdfPrinterTest : public PrintTest {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    // The folder is made but no PDF in it, so a test can take an empty listing to mean that
    // nothing was written.
    fs::create_directory(folder);
  }

  // One Print command of the Sums puzzle through the printer of setting, with these keys.
  void PrintSums(const std::string& setting, const KeyScript& keys) {
    // A new session and a newly filled puzzle for each call: the second PrintSums of a test starts
    // from the entries as typed, not from the order and numbers the first one gave them. The keys
    // answer the blank question first and the solution question second, so "ny" prints the
    // solution alone.
    session = StartSession();
    session.menu.choice = PrintItem;
    SumsPuzzle(puzzle);
    UsePrinter(MakePrinter(setting));
    Keys(keys);
    session.menu.choice = PrintPuzzle(session);
  }

  // Names compares the whole content of the folder, which catches a stray temporary file as well
  // as a missing PDF.
  std::vector<std::string> Names() const { return SortedNames(folder); }

  // No child of the test is left unwaited for.
  static void ExpectNoZombie() {
    // waitpid sets errno only when it fails, so it is cleared first to keep an old ECHILD from
    // passing the check. With WNOHANG, a result of 0 would mean a child still running and a
    // positive one a child that had ended unwaited for; -1 with ECHILD means there is no child.
    errno = 0;
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
  }

  // folder must stay declared before pdf, because members are initialised in order of declaration
  // and pdf is built from it.
  const fs::path folder = dir.Path("class");
  const std::string pdf = (folder / "class.pdf").string();
};

// The same path is printed to three times. Going from 2 pages after "yy" to 1 page after "ny"
// shows that the file is replaced and not added to.
TEST_F(PdfPrinterTest, EachPrintCommandThatPrintedWritesTheFileAnewWithItsPages) {
  PrintSums(pdf, Type("yy"));
  EXPECT_EQ(KeysLeft(), 0u) << "no message";
  EXPECT_EQ(session.menu.choice, PrintItem);
  EXPECT_EQ(ReadPdfInfo(pdf).pages, 2);
  // The first 18 characters are "Solution for: " (14) and the title "Sums" (4); the characters of
  // the grid follow them on the page.
  EXPECT_EQ(PageText(ReadPdfWords(pdf), 2).substr(0, 18), "Solution for: Sums");

  PrintSums(pdf, Type("ny"));
  EXPECT_EQ(ReadPdfInfo(pdf).pages, 1);
  EXPECT_EQ(PageText(ReadPdfWords(pdf), 1).substr(0, 18), "Solution for: Sums");

  // The bytes are compared, not the page count, since a rewritten PDF could have the same number
  // of pages.
  const std::string before = ReadFile(pdf);
  PrintSums(pdf, Type("nn"));
  EXPECT_EQ(ReadFile(pdf), before) << "a Print that printed nothing writes nothing";
  EXPECT_EQ(Names(), std::vector<std::string>{"class.pdf"});
}

TEST_F(PdfPrinterTest, NothingIsWrittenWhenThePrintCommandIsRefused) {
  PrintSums(pdf, Type("nn"));
  EXPECT_TRUE(Names().empty()) << "no empty PDF";
  session = StartSession();
  SumsPuzzle(puzzle);
  // Entry 1 is placed in the grid and now lacks its clue, so the command ends in EditCluesItem
  // before a question is asked; the one Return answers the message.
  puzzle.Entries[1].Clue = "";
  session.menu.choice = PrintItem;
  Keys(Return);
  session.menu.choice = PrintPuzzle(session);
  EXPECT_EQ(session.menu.choice, EditCluesItem);
  EXPECT_TRUE(Names().empty());
}

struct SettingCase {
  const char* setting;  // in the test's folder
  bool typesets;
};

TEST_F(PdfPrinterTest, APathEndingInPdfOrACommandAfterPdfBarIsTypeset) {
  // "x.pdf.prn" has the ending in the middle and "pdfcat" has the letters without the bar, so
  // neither typesets; "X.PDF" and "PDF|lp" show that case does not matter.
  const SettingCase cases[] = {{"x.pdf", true},  {"X.PDF", true}, {"pdf|cat > y", true}, {"PDF|lp", true},
                               {"x.prn", false}, {"|cat", false}, {"x.pdf.prn", false},  {"pdfcat", false}};
  for (const SettingCase& c : cases) {
    // A command is passed as it stands, because a folder put in front would move "pdf|" away from
    // the start of the setting. Plain names get the folder, so that they are paths into the test's
    // own directory.
    const bool command = std::string(c.setting).find('|') != std::string::npos;
    const std::string setting = command ? c.setting : (folder / c.setting).string();
    EXPECT_EQ(MakePrinter(setting)->Typesets(), c.typesets) << c.setting;
  }
}

TEST_F(PdfPrinterTest, TheBlankPuzzleOrdersAndNumbersTheEntriesAsTheTextPrintoutDoes) {
  // The text printout's effect, as the reference.
  session = StartSession();
  SumsPuzzle(puzzle);
  session.menu.choice = PrintItem;
  Keys(Type("yn"));
  session.menu.choice = PrintPuzzle(session);
  // A copy, since PrintSums fills the puzzle again before it prints.
  const auto byText = puzzle.Entries;

  PrintSums(pdf, Type("yn"));
  EXPECT_EQ(puzzle.Entries, byText);
  // The puzzle is typed as 345, 123, so finding 123 first proves that the entries were put in
  // order and not merely left alike by both printouts.
  EXPECT_EQ(puzzle.Entries[1].Text, "123");
  EXPECT_EQ(puzzle.Entries[2].ClueNo, 2);
  EXPECT_FALSE(session.unsaved);
}

TEST_F(PdfPrinterTest, TheSolutionAloneChangesNothingYetShowsTheNumbers) {
  session = StartSession();
  SumsPuzzle(puzzle);
  // These are the entries as typed. PrintSums fills the puzzle with the same ones, so equality
  // afterwards means that printing neither ordered nor numbered them.
  const auto before = puzzle.Entries;
  PrintSums(pdf, Type("ny"));
  EXPECT_EQ(puzzle.Entries, before);
  const std::vector<PdfWord> words = ReadPdfWords(pdf);
  // Solution for: Sums, then the numbers 1 and 2 among the characters.
  EXPECT_EQ(PageText(words, 1), "Solution for: Sums 1 1 2 2 3 4 5");
}

TEST_F(PdfPrinterTest, TheSolutionAfterTheBlankPuzzleIsTheSolutionAlone) {
  // Both printouts of one Print show one model: the blank's ordering changes nothing after it.
  PrintSums(pdf, Type("ny"));
  // The text is kept in a string because the next Print writes over the same file, where the
  // solution is then page 2 behind the blank puzzle.
  const std::string alone = PageText(ReadPdfWords(pdf), 1);
  PrintSums(pdf, Type("yy"));
  EXPECT_EQ(PageText(ReadPdfWords(pdf), 2), alone);
}

TEST_F(PdfPrinterTest, AMissingFolderFailsThePrinterTestWithAMessageOfItsOwn) {
  // The printer is tested before the first question, so a single Return, for the message, uses up
  // the keys.
  PrintSums((folder / "missing" / "class.pdf").string(), Return);
  EXPECT_TRUE(ShowedMessage(" The folder of the PDF file is missing or may not be written! ")) << Dump();
  EXPECT_EQ(KeysLeft(), 0u) << "no question follows";
  EXPECT_EQ(session.menu.choice, PrintItem);
  EXPECT_FALSE(fs::exists(folder / "missing"));
}

// Read and execute without write: the folder can be listed and entered, but no file can be made in
// it.
constexpr fs::perms ReadOnly = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                               fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;

TEST_F(PdfPrinterTest, AFolderThatMayNotBeWrittenFailsThePrinterTest) {
  // Execute permission for group and others lets a user who does not own the outer folder pass
  // through it. Without it the path could not be reached, and the test would fail for the wrong
  // reason.
  fs::permissions(dir.Path(""), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  fs::permissions(folder, ReadOnly);
  EXPECT_TRUE(HoldsForAUser([&] {
    // The printer is asked directly here, so the text lacks the blanks that the message box puts
    // around it.
    const std::unique_ptr<PrinterPort> printer = MakePrinter(pdf);
    return !printer->Test() &&
           printer->TestFailure().text == "The folder of the PDF file is missing or may not be written!";
  }));
  fs::permissions(folder, fs::perms::owner_all);
  EXPECT_TRUE(Names().empty());
}

TEST_F(PdfPrinterTest, AFileThatMayNotBeWrittenIsLeftAsItWas) {
  fs::permissions(dir.Path(""), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  // The folder may be written by everyone, so the mode of the file alone stands in the way.
  // Renaming a new file over the old one needs permission on the folder only, so the printer has
  // to heed the file's own mode for the old printout to survive.
  fs::permissions(folder, fs::perms::all);
  WriteBytes(pdf, "the old printout");
  fs::permissions(pdf, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  SumsPuzzle(puzzle);
  const PageModel model = PrintedModel(puzzle);
  EXPECT_TRUE(HoldsForAUser([&] {
    const std::unique_ptr<PrinterPort> printer = MakePrinter(pdf);
    // The printer test has to pass, as the folder can be written; the refusal is expected from
    // EndJob, after the printout was taken.
    if (!printer->Test()) return false;
    printer->TakePrintout(model, Printout::Blank);
    QuietWatch watch;
    const PrinterMessage failure = printer->EndJob(true, watch);
    return failure.text == "The PDF file may not be written!" && failure.bare;
  }));
  EXPECT_EQ(ReadFile(pdf), "the old printout");
  EXPECT_EQ(Names(), std::vector<std::string>{"class.pdf"});
}

TEST_F(PdfPrinterTest, AFolderOfThatNameIsToldAndNothingIsLeftBehind) {
  fs::create_directory(pdf);
  // Both questions are answered before the failure shows, hence the Return after "yy" for the
  // message at the end of the command.
  PrintSums(pdf, Type("yy") + Return);
  EXPECT_TRUE(ShowedMessage(" A folder has the name of the PDF file: it could not be written! ")) << Dump();
  EXPECT_EQ(KeysLeft(), 0u);
  EXPECT_EQ(session.menu.choice, PrintItem);
  EXPECT_EQ(Names(), std::vector<std::string>{"class.pdf"});
  EXPECT_TRUE(fs::is_empty(pdf));
}

// A limit on the size of written files, so that a write fails as on a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    // Only the soft limit is lowered. The hard limit stays as it was, so a process without
    // privileges can raise the soft one again in the destructor.
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  // The destructor body runs before the members are destroyed, so the old limit is back before
  // tooLarge_ goes.
  ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &saved_); }

 private:
  // The default action of SIGXFSZ ends the process. Being a member, this is set up before the
  // constructor body lowers the limit.
  const ScopedSignal tooLarge_{SIGXFSZ, SIG_IGN};  // the write fails instead
  rlimit saved_{};
};

TEST_F(PdfPrinterTest, AFailedWriteLeavesTheOldFileWholeAndNoTemporaryFile) {
  WriteBytes(pdf, "the old printout");
  {
    // 1000 bytes are too few for the PDF. The limit holds for the whole process, so the block ends
    // before the checks, whose own output might go to a file.
    const FileSizeLimit limit(1000);
    PrintSums(pdf, Type("yy") + Return);
  }
  EXPECT_TRUE(ShowedMessage(" The PDF file could not be written! ")) << Dump();
  EXPECT_EQ(session.menu.choice, PrintItem);
  EXPECT_EQ(ReadFile(pdf), "the old printout");
  EXPECT_EQ(Names(), std::vector<std::string>{"class.pdf"});
}

TEST_F(PdfPrinterTest, ACommandIsFedThePdfOnceForEachPrintCommandThatPrinted) {
  const fs::path piped = folder / "piped.pdf";
  const fs::path jobs = folder / "jobs";
  // cat writes piped.pdf anew on each run while echo adds a line to jobs: the first shows the
  // latest PDF, the second counts the runs. Three Print commands, one of them "nn", thus leave two
  // lines.
  const std::string setting = "pdf|cat > '" + piped.string() + "'; echo job >> '" + jobs.string() + "'";
  PrintSums(setting, Type("yy"));
  EXPECT_EQ(ReadFile(piped).substr(0, 5), "%PDF-");
  EXPECT_EQ(ReadPdfInfo(piped).pages, 2);
  PrintSums(setting, Type("nn"));
  PrintSums(setting, Type("yn"));
  EXPECT_EQ(ReadPdfInfo(piped).pages, 1);
  EXPECT_EQ(ReadFile(jobs), "job\njob\n");
  ExpectNoZombie();
}

struct PdfCommandFailure {
  const char* name;
  const char* command;
  std::string message;
  // The shell's words for an unknown command differ between systems, so that case compares the
  // beginning alone.
  bool whole = true;  // false: the message begins so
};
// GoogleTest finds this by argument-dependent lookup and shows the case by its name instead of its
// bytes.
void PrintTo(const PdfCommandFailure& c, std::ostream* os) { *os << c.name; }

class PdfCommandFailureTest : public PdfPrinterTest, public ::testing::WithParamInterface<PdfCommandFailure> {};

// The PDF that the command did not take is kept in the puzzle's folder, and the box says where.
TEST_P(PdfCommandFailureTest, IsToldAfterThePrintCommandWithThePdfKeptAndTheProgramGoesOn) {
  const PdfCommandFailure& c = GetParam();
  // Made before PrintSums, because the kept PDF is expected in this directory.
  const TempDirectory here;
  PrintSums(c.command, Type("yy") + Return);
  EXPECT_EQ(KeysLeft(), 0u);
  // The byte BA is the double vertical line at the left of the box, so the message must start its
  // line. The blank after a whole message shows that nothing follows it.
  EXPECT_TRUE(Showed("\xBA " + c.message + (c.whole ? " " : ""))) << Dump();
  const fs::path kept = here.Path() / "Sums.pdf";
  // "Kept: " takes 6 characters and ", 2 pages" takes 9, so the path is left with 15 fewer than
  // ReportRoom.
  EXPECT_TRUE(Showed("\xBA Kept: " + ShownPath(kept.string(), ReportRoom - 15) + ", 2 pages ")) << Dump();
  EXPECT_EQ(ReadPdfInfo(kept).pages, 2);
  EXPECT_EQ(here.Names(), std::vector<std::string>{"Sums.pdf"});
  EXPECT_EQ(session.menu.choice, PrintItem);
  ExpectNoZombie();
}

// In the first two cases cat takes in the whole PDF, so that the exit status or the words on
// standard error are the failure and not a broken pipe. The last two commands end with status 0
// and fail only by not reading to the end.
INSTANTIATE_TEST_SUITE_P(
    Cases, PdfCommandFailureTest,
    ::testing::Values(
        PdfCommandFailure{"ExitStatus", "pdf|cat > /dev/null; exit 3", "The print command failed with exit status 3!"},
        PdfCommandFailure{"ItsOwnWords",
                          "pdf|cat > /dev/null; echo 'lp: The printer or class does not exist.' >&2; exit 1",
                          "Print command failed: lp: The printer or class does not exist."},
        PdfCommandFailure{"CannotStart", "pdf|gridwise-no-such-print-command",
                          "Print command failed: /bin/sh: ", false},
        PdfCommandFailure{"ReadsNothing", "pdf|exec 0<&-; sleep 0.1",
                          "The print command stopped reading before the end of the printout!"},
        PdfCommandFailure{"StopsReadingEarly", "pdf|head -c 100 > /dev/null",
                          "The print command stopped reading before the end of the printout!"}),
    test::ByName);

TEST_F(PdfPrinterTest, ASettingWithoutACommandIsNoPrinter) {
  // Blanks after the bar count as no command, so the printer test fails and a Return for its
  // message is the one key needed.
  PrintSums("pdf|  ", Return);
  EXPECT_TRUE(ShowedMessage(NoPrinterMessage));
  EXPECT_EQ(KeysLeft(), 0u);
}

}  // namespace
}  // namespace gw::test
