// Print where no printer was set up: the default printer does not answer, so the printouts go to
// PDF files in the puzzle's folder, or to a printer that CUPS lists (lpstat and lp faked on PATH).
#include <sys/stat.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "engines/printers/printer.h"
#include "engines/printers/printout_files.h"
#include "printing/print_test_support.h"
#include "screens/console/boxes.h"
#include "screens/printing/print_puzzle.h"
#include "shell/program.h"
#include "support/case_names.h"
#include "support/golden_test.h"
#include "support/pdf_reader.h"
#include "support/scoped_env.h"
#include "support/temp_directory.h"

namespace gw::test {
namespace {

namespace fs = std::filesystem;

const GoldenFile NoPrinterOffer{"printing", "no_printer_offer", ColourLegend};
const GoldenFile PrinterList{"printing", "printer_list", ColourLegend};

const char* const Offer = " No printer was found. Save the printouts as PDF files instead? ";
// lpstat as CUPS answers with two printers, the second of them the default.
const char* const TwoPrinters =
    "case \"$1\" in\n"
    "  -e) printf 'office\\nlibrary\\n' ;;\n"
    "  -d) echo 'system default destination: library' ;;\n"
    "esac\n";
// lp that keeps its arguments and what it was fed.
const char* const RecordingLp = "echo \"$@\" >> lp.args; cat > \"lp-$#-$(wc -l < lp.args).pdf\"\n";

class StandInPrinterTest : public PrintTest {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    fs::create_directory(bin);
    FakeProgram("lpstat", "echo 'lpstat: Scheduler is not running.' >&2; exit 1\n");
    UsePrinter(std::make_unique<NeverReadyPort>(), true);
    SumsPuzzle(puzzle);
  }

  // A program on PATH, found before the system's: CUPS without a scheduler until a test makes
  // an lpstat of its own.
  void FakeProgram(const std::string& name, const std::string& script) const {
    const fs::path path = bin / name;
    std::ofstream(path) << "#!/bin/sh\nPATH=/usr/bin:/bin\n" << script;
    fs::permissions(path, fs::perms::owner_all);
  }

  void Print(const KeyScript& keys) {
    Keys(keys);
    session.menu.choice = PrintPuzzle(session);
    EXPECT_EQ(KeysLeft(), 0u) << Dump();
  }

  // The line of a report box, as it stands after the frame.
  bool Reported(const std::string& line) { return Showed("\xBA " + line + " "); }
  // A report's line on a file of the folder, its path cut to the room the line leaves.
  static std::string FileLine(const std::string& lead, const std::string& name, int pages) {
    const std::string tail = ", " + PagesText(pages);
    return lead + ShownPath((fs::current_path() / name).string(), ReportRoom - lead.size() - tail.size()) + tail;
  }
  static std::string Written(const std::string& name, int pages) { return FileLine("Written: ", name, pages); }

  const TempDirectory here;  // the puzzle's folder, entered
  const fs::path bin = here.Path() / ".bin";
  const ScopedEnv path{"PATH", bin.string() + ":/usr/bin:/bin"};
};

TEST_F(StandInPrinterTest, WithNoPrinterAtAllThePupilsSheetAndTheAnswersAreTwoPdfFilesHere) {
  Print(Type("yyy") + Return);
  EXPECT_TRUE(Showed(Offer));
  EXPECT_EQ(here.Names(), (std::vector<std::string>{".bin", "Sums-answers.pdf", "Sums-pupils.pdf"}));
  EXPECT_EQ(ReadPdfInfo("Sums-pupils.pdf").pages, 1);
  EXPECT_EQ(PageText(ReadPdfWords("Sums-pupils.pdf"), 1).substr(0, 4), "Sums");
  EXPECT_EQ(PageText(ReadPdfWords("Sums-answers.pdf"), 1).substr(0, 18), "Solution for: Sums");
  EXPECT_TRUE(Reported(Written("Sums-pupils.pdf", 1))) << Dump();
  EXPECT_TRUE(Reported(Written("Sums-answers.pdf", 1))) << Dump();
  EXPECT_EQ(session.menu.choice, PrintItem);
  // Printed as the blank puzzle always is: in the order of the start squares, numbered.
  EXPECT_EQ(puzzle.Entries[1].Text, "123");
  EXPECT_EQ(puzzle.Entries[1].ClueNo, 1);
}

TEST_F(StandInPrinterTest, NoToTheOfferWritesNothingAndTheMenuStaysOnPrint) {
  Print(Type("n"));
  EXPECT_EQ(here.Names(), std::vector<std::string>{".bin"});
  EXPECT_EQ(session.menu.choice, PrintItem);
}

TEST_F(StandInPrinterTest, APlacedEntryWithoutAClueIsToldBeforeAnyPrinterIsOffered) {
  puzzle.Entries[2].Clue = "";
  Print(Return);
  EXPECT_FALSE(Showed(Offer));
  EXPECT_TRUE(ShowedMessage(" 123 does not have a clue. "));
  EXPECT_EQ(session.menu.choice, EditCluesItem);
}

// The pupils' sheet printed again after a change: the earlier one goes only when the teacher says
// so; otherwise the new one gets the next free number, which the report names.
struct ReplaceCase {
  const char* name;
  const char* answer;
  std::vector<std::string> names;
  const char* written;
  bool oldKept;
};
void PrintTo(const ReplaceCase& c, std::ostream* os) { *os << c.name; }

class ReplaceTest : public StandInPrinterTest, public ::testing::WithParamInterface<ReplaceCase> {};

TEST_P(ReplaceTest, AnEarlierPrintoutIsReplacedOnlyWhenTheTeacherSaysSo) {
  const ReplaceCase& c = GetParam();
  WriteBytes("Sums-pupils.pdf", "earlier");
  Print(Type("yyn") + Type(c.answer) + Return);
  EXPECT_TRUE(Showed(" Sums-pupils.pdf is there already. Replace it? "));
  EXPECT_EQ(here.Names(), c.names);
  EXPECT_EQ(ReadBytes("Sums-pupils.pdf") == "earlier", c.oldKept);
  EXPECT_EQ(ReadPdfInfo(c.written).pages, 1);
  EXPECT_TRUE(Reported(Written(c.written, 1))) << Dump();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReplaceTest,
    ::testing::Values(ReplaceCase{"Yes", "y", {".bin", "Sums-pupils.pdf"}, "Sums-pupils.pdf", false},
                      ReplaceCase{
                          "No", "n", {".bin", "Sums-pupils-2.pdf", "Sums-pupils.pdf"}, "Sums-pupils-2.pdf", true}),
    test::ByName);

TEST_F(StandInPrinterTest, APrinterThatCupsListsGetsEachPrintoutThroughLp) {
  FakeProgram("lpstat", TwoPrinters);
  FakeProgram("lp", RecordingLp);
  // The default printer first, then the others, then the files; Down to office.
  Print(Down + Return + Type("yy") + Return);
  EXPECT_EQ(ReadBytes("lp.args"), "-d office -t Sums-pupils\n-d office -t Sums-answers\n");
  EXPECT_EQ(ReadPdfInfo("lp-4-1.pdf").pages, 1);
  EXPECT_EQ(PageText(ReadPdfWords("lp-4-2.pdf"), 1).substr(0, 18), "Solution for: Sums");
  EXPECT_TRUE(Reported("Sent to office: Sums-pupils, 1 page")) << Dump();
  EXPECT_TRUE(Reported("Sent to office: Sums-answers, 1 page")) << Dump();
  EXPECT_FALSE(fs::exists("Sums-pupils.pdf"));
}

TEST_F(StandInPrinterTest, APrinterNameReachesLpAsOneArgumentAndNeverAShell) {
  FakeProgram("lpstat", "[ \"$1\" = -e ] && echo 'a;touch${IFS}shell-ran'\n");
  FakeProgram("lp", RecordingLp);
  Print(Return + Type("yn") + Return);
  EXPECT_EQ(ReadBytes("lp.args"), "-d a;touch${IFS}shell-ran -t Sums-pupils\n");
  EXPECT_FALSE(fs::exists("shell-ran"));
}

TEST_F(StandInPrinterTest, SaveAsPdfIsTheLastChoiceOfTheList) {
  FakeProgram("lpstat", TwoPrinters);
  FakeProgram("lp", RecordingLp);
  Print(Up + Return + Type("ny") + Return);
  EXPECT_FALSE(fs::exists("lp.args"));
  EXPECT_EQ(ReadPdfInfo("Sums-answers.pdf").pages, 1);
}

TEST_F(StandInPrinterTest, EscOnTheListPrintsNothing) {
  FakeProgram("lpstat", TwoPrinters);
  FakeProgram("lp", RecordingLp);
  Print(Escape);
  EXPECT_EQ(here.Names(), std::vector<std::string>{".bin"});
  EXPECT_EQ(session.menu.choice, PrintItem);
}

// Nothing is lost when lp fails: that printout and the rest are kept as files, and the box says
// what lp said and where they are.
TEST_F(StandInPrinterTest, LpFailingKeepsThePdfsAndSaysWhereTheyAre) {
  FakeProgram("lpstat", TwoPrinters);
  FakeProgram("lp", "cat > /dev/null; echo 'lp: Unable to connect to printer.' >&2; exit 1\n");
  Print(Return + Type("yy") + Return);
  EXPECT_TRUE(Reported("Print command failed: lp: Unable to connect to printer.")) << Dump();
  EXPECT_TRUE(Reported(FileLine("Kept: ", "Sums-pupils.pdf", 1))) << Dump();
  EXPECT_TRUE(Reported(FileLine("Kept: ", "Sums-answers.pdf", 1))) << Dump();
  EXPECT_EQ(ReadPdfInfo("Sums-pupils.pdf").pages, 1);
  EXPECT_EQ(ReadPdfInfo("Sums-answers.pdf").pages, 1);
}

// A printer chosen by GRIDWISE_PRINTER is the one for scripts: never replaced, never a list.
TEST_F(StandInPrinterTest, ASetPrinterThatDoesNotAnswerIsToldAsEverEvenWithCupsPrinters) {
  FakeProgram("lpstat", TwoPrinters);
  UsePrinter(std::make_unique<NeverReadyPort>(), false);
  Print(Return);
  EXPECT_TRUE(ShowedMessage(NoPrinterMessage));
  EXPECT_FALSE(Showed("Print on which printer?"));
  EXPECT_EQ(session.menu.choice, PrintItem);
}

using StandInGoldenTest = GoldenTest<StandInPrinterTest>;

TEST_F(StandInGoldenTest, TheOfferOfPdfFiles) { EXPECT_TRUE(ItemWaitsOn(PrintItem, {}, NoPrinterOffer)); }

TEST_F(StandInGoldenTest, ThePrinterListWithTheSecondChoiceHighlighted) {
  FakeProgram("lpstat", TwoPrinters);
  EXPECT_TRUE(ItemWaitsOn(PrintItem, Down, PrinterList));
}

// Twelve printers scroll in the list's ten lines; the one chosen from the bottom is sent to.
TEST_F(StandInPrinterTest, ALongListScrollsToThePrinterChosen) {
  FakeProgram("lpstat", "[ \"$1\" = -e ] && seq -f 'room%g' 1 12\n");
  FakeProgram("lp", RecordingLp);
  KeyScript downs;
  for (int k = 0; k < 11; ++k) downs += Down;
  Print(downs + Return + Type("yn") + Return);
  EXPECT_EQ(ReadBytes("lp.args"), "-d room12 -t Sums-pupils\n");
  EXPECT_TRUE(Showed("room12")) << Dump();
}

// What lpstat says is taken only from a run that ended well and soon: a scheduler that hangs
// counts as no printer, and is ended.
struct OutputCase {
  const char* name;
  std::vector<std::string> args;
  std::optional<std::string> output;
};
void PrintTo(const OutputCase& c, std::ostream* os) { *os << c.name; }

class ProgramOutputTest : public ::testing::TestWithParam<OutputCase> {};

TEST_P(ProgramOutputTest, IsTheStandardOutputOfARunThatEndedWell) {
  const OutputCase& c = GetParam();
  EXPECT_EQ(ProgramOutput(c.args, std::chrono::milliseconds(300)), c.output);
  errno = 0;
  EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1) << "no child left";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramOutputTest,
    ::testing::Values(OutputCase{"Lines", {"printf", "office\\nlibrary\\n"}, "office\nlibrary\n"},
                      OutputCase{"ErrorsAreNotOutput", {"sh", "-c", "echo office; echo oops >&2"}, "office\n"},
                      OutputCase{"AFailedRun", {"sh", "-c", "echo office; exit 1"}, std::nullopt},
                      OutputCase{"NoSuchProgram", {"gridwise-no-such-lpstat"}, std::nullopt},
                      OutputCase{"AHangingRun", {"sleep", "30"}, std::nullopt}),
    test::ByName);

// The file names of the printouts, from the puzzle's file or else from its title.
struct BaseCase {
  const char* name;
  const char* fileName;
  const char* title;
  const char* base;
};
void PrintTo(const BaseCase& c, std::ostream* os) { *os << c.name; }

class PrintoutBaseTest : public ::testing::TestWithParam<BaseCase> {};

TEST_P(PrintoutBaseTest, NamesTheFiles) {
  const BaseCase& c = GetParam();
  Puzzle puzzle;
  puzzle.FileName = c.fileName;
  puzzle.Title = Cp437(c.title);
  const PrintoutFiles files = FilesOfPuzzle(puzzle);
  EXPECT_EQ(files.base, c.base);
  EXPECT_EQ(files.folder, fs::current_path().string());
  EXPECT_EQ(PrintoutPath(files, PupilsPart), (fs::current_path() / (std::string(c.base) + "-pupils.pdf")).string());
}

INSTANTIATE_TEST_SUITE_P(Cases, PrintoutBaseTest,
                         ::testing::Values(BaseCase{"SavedPuzzle", "WEEK.TT", "Numbers of the week", "WEEK"},
                                           BaseCase{"TitleOfAnUnsavedOne", "", "Week 3: sums & times!",
                                                    "Week-3-sums-times"},
                                           BaseCase{"SlashesAndDotsGo", "", "../etc/passwd", "etc-passwd"},
                                           BaseCase{"NothingToNameItBy", "", " ?! ", "puzzle"}),
                         test::ByName);

struct ShownPathCase {
  const char* name;
  const char* path;
  std::size_t room;
  const char* shown;
};
void PrintTo(const ShownPathCase& c, std::ostream* os) { *os << c.name; }

class ShownPathTest : public ::testing::TestWithParam<ShownPathCase> {};

TEST_P(ShownPathTest, KeepsTheFirstFolderAndTheName) {
  const ShownPathCase& c = GetParam();
  EXPECT_EQ(ShownPath(c.path, c.room), c.shown);
  EXPECT_LE(std::string(c.shown).size(), c.room);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShownPathTest,
                         ::testing::Values(ShownPathCase{"FitsWhole", "/home/ann/WEEK.pdf", 30, "/home/ann/WEEK.pdf"},
                                           ShownPathCase{"MiddleFoldersGo", "/home/ann/school/year-7/WEEK-pupils.pdf",
                                                         30, "/home/.../WEEK-pupils.pdf"},
                                           ShownPathCase{"ALongNameKeepsItsEnd",
                                                         "/home/ann/a-very-long-name-indeed-pupils.pdf", 20,
                                                         "...indeed-pupils.pdf"}),
                         test::ByName);

}  // namespace
}  // namespace gw::test
