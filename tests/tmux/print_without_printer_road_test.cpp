// Print on a machine as a teacher has it: no printer set up at all (GRIDWISE_PRINTER unset, no
// parallel port, no CUPS printer), so the printouts become PDF files beside the puzzle, found
// where the screen says; and a machine whose CUPS lists printers (lpstat and lp faked on PATH).
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "engines/files/puzzle_file.h"
#include "printing/pdf_checks.h"
#include "printing/pdf_test_support.h"
#include "printing/print_test_support.h"
#include "screens/console/boxes.h"
#include "support/pdf_reader.h"
#include "support/temp_directory.h"
#include "tmux/print_steps.h"
#include "tmux/road_steps.h"
#include "tmux/tmux_session.h"

namespace gw::test {
namespace {

namespace fs = std::filesystem;

const char* const Offer = "No printer was found. Save the printouts as PDF files instead?";

class PrintWithoutPrinterRoadTest : public TmuxTest {
 protected:
  // The program as a new teacher starts it: GRIDWISE_PRINTER unset, the rest as it is but for
  // these settings (NAME=value; tmux keeps its own PATH, so env sets them).
  static TmuxOptions Unconfigured(const std::vector<std::string>& settings = {}) {
    std::vector<std::string> args = {"-u", "GRIDWISE_PRINTER"};
    args.insert(args.end(), settings.begin(), settings.end());
    args.push_back(std::getenv("GRIDWISE_BINARY"));
    return TmuxOptions().Running("/usr/bin/env").WithArgs(args);
  }

  // WEEK.GWF, the Sums puzzle saved as WEEK, loaded with item 5.
  static void LoadWeek(TmuxSession& s) {
    Puzzle puzzle = StartSession().puzzle;
    SumsPuzzle(puzzle);
    puzzle.FileName = "WEEK.TT";
    WriteBytes(fs::path(s.WorkDir()) / "WEEK.GWF", PuzzleFileText(puzzle));
    ToHomeMenu(s);
    Choose(s, LoadItem);
    ASSERT_TRUE(s.WaitFor("Input the filename"));
    Reply(s, "week");
    ASSERT_TRUE(s.WaitFor("Press any key to continue."));
    s.Type("x");
    ASSERT_TRUE(WaitForMenuOn(s, PrintItem));
  }

  // The paths of the report's lines that begin with lead ("Written:"), as the screen shows them.
  static std::vector<std::string> ReportedPaths(TmuxSession& s, const std::string& lead = "Written") {
    const std::regex line(lead + R"(: (\S+), \d+ pages?)");
    std::vector<std::string> paths;
    for (const std::string& row : s.Rows()) {
      std::smatch match;
      if (std::regex_search(row, match, line)) paths.push_back(match[1]);
    }
    return paths;
  }

  // Item 7 with PDF files taken for want of a printer and the two questions answered; the paths
  // of the report, which a key then takes away.
  static std::vector<std::string> PrintToFiles(TmuxSession& s, const std::string& blank, const std::string& solution,
                                               const std::string& replace = "") {
    Choose(s, PrintItem);
    Answer(s, Offer, "Y");
    Answer(s, BlankQuestion, blank);
    // The report comes over the last question.
    EXPECT_TRUE(s.WaitFor(SolutionQuestion));
    s.Type(solution);
    if (!replace.empty()) {
      EXPECT_TRUE(s.WaitFor("WEEK-pupils.pdf is there already. Replace it?")) << s.Screen();
      s.Type(replace);
    }
    EXPECT_TRUE(s.WaitFor("Written: ")) << s.Screen();
    const std::vector<std::string> paths = ReportedPaths(s);
    s.Type("x");
    EXPECT_TRUE(WaitForMenuOn(s, PrintItem));
    return paths;
  }
};

// A machine with a printer set up is not the machine this road is about.
bool PrinterSetUp() { return access("/dev/lp0", F_OK) == 0 || std::system("lpstat -e 2>/dev/null | grep -q .") == 0; }

TEST_F(PrintWithoutPrinterRoadTest, ThePupilsSheetAndTheAnswersAreWrittenBesideThePuzzleWhereTheScreenSays) {
  if (PrinterSetUp()) GTEST_SKIP() << "this machine has a printer set up";
  TmuxSession s(Unconfigured());
  ASSERT_NO_FATAL_FAILURE(LoadWeek(s));
  const fs::path work = fs::canonical(s.WorkDir());
  const std::vector<std::string> paths = PrintToFiles(s, "Y", "Y");
  ASSERT_EQ(paths,
            (std::vector<std::string>{(work / "WEEK-pupils.pdf").string(), (work / "WEEK-answers.pdf").string()}));
  EXPECT_EQ(ReadPdfInfo(paths[0]).pages, 1);
  EXPECT_EQ(ReadPdfInfo(paths[1]).pages, 1);
  Puzzle puzzle = StartSession().puzzle;
  SumsPuzzle(puzzle);
  const PageModel model = CutToUsedSquares(PrintedModel(puzzle));
  ExpectSquaresDrawn(paths[0], 1, model);
  ExpectNumbersAtStartSquares(paths[0], 1, model);
  ExpectCharactersInSquares(paths[1], 1, model);

  // The sheet again, after the earlier one: kept when the teacher says no, the new one numbered.
  const std::string earlier = ReadBytes(paths[0]);
  EXPECT_EQ(PrintToFiles(s, "Y", "N", "N"), std::vector<std::string>{(work / "WEEK-pupils-2.pdf").string()});
  EXPECT_EQ(ReadBytes(paths[0]), earlier);
  EXPECT_EQ(ReadPdfInfo(work / "WEEK-pupils-2.pdf").pages, 1);
  EXPECT_EQ(SortedNames(work),
            (std::vector<std::string>{"WEEK-answers.pdf", "WEEK-pupils-2.pdf", "WEEK-pupils.pdf", "WEEK.GWF"}));
}

TEST_F(PrintWithoutPrinterRoadTest, NoToTheOfferLeavesTheFolderAsItWas) {
  if (PrinterSetUp()) GTEST_SKIP() << "this machine has a printer set up";
  TmuxSession s(Unconfigured());
  ASSERT_NO_FATAL_FAILURE(LoadWeek(s));
  Choose(s, PrintItem);
  Answer(s, Offer, "N");
  ASSERT_TRUE(WaitForMenuOn(s, PrintItem));
  EXPECT_EQ(SortedNames(s.WorkDir()), std::vector<std::string>{"WEEK.GWF"});
}

class CupsRoadTest : public PrintWithoutPrinterRoadTest {
 protected:
  CupsRoadTest() {
    fs::create_directory(bin.Path("bin"));
    Fake("lpstat",
         "case \"$1\" in\n"
         "  -e) printf 'office\\nlibrary\\n' ;;\n"
         "  -d) echo 'system default destination: library' ;;\n"
         "esac\n");
  }

  void Fake(const std::string& name, const std::string& script) const {
    const fs::path path = fs::path(bin.Path("bin")) / name;
    std::ofstream(path) << "#!/bin/sh\n" << script;
    fs::permissions(path, fs::perms::owner_all);
  }

  TmuxOptions WithCups() const { return Unconfigured({"PATH=" + bin.Path("bin") + ":" + std::getenv("PATH")}); }

  // Item 7 to the printer list, the default printer first and highlighted.
  static void ToPrinterList(TmuxSession& s) {
    Choose(s, PrintItem);
    ASSERT_TRUE(s.WaitFor("Print on which printer?"));
    const std::vector<std::string> rows = s.Rows();
    ASSERT_NE(rows[7].find("library"), std::string::npos) << s.Screen();
    EXPECT_EQ(s.ColourAt(8, ScreenColumn(rows[7], rows[7].find("library")) + 1), (CellColours{Black, LightGrey}));
    EXPECT_NE(rows[8].find("office"), std::string::npos) << s.Screen();
    EXPECT_NE(rows[9].find("Save as PDF"), std::string::npos) << s.Screen();
  }

  TempDir bin;
};

TEST_F(CupsRoadTest, ThePrinterChosenFromTheListGetsThePdfThroughLp) {
  Fake("lp", "echo \"$@\" > \"$PWD/lp.args\"; cat > \"$PWD/lp.pdf\"\n");
  TmuxSession s(WithCups());
  ASSERT_NO_FATAL_FAILURE(LoadWeek(s));
  ASSERT_NO_FATAL_FAILURE(ToPrinterList(s));
  s.Press({"Down"});
  s.Press({"Enter"});
  Answer(s, BlankQuestion, "Y");
  ASSERT_TRUE(s.WaitFor(SolutionQuestion));
  s.Type("N");
  ASSERT_TRUE(s.WaitFor("Sent to office: WEEK-pupils, 1 page")) << s.Screen();
  s.Type("x");
  ASSERT_TRUE(WaitForMenuOn(s, PrintItem));
  const fs::path work = s.WorkDir();
  EXPECT_EQ(ReadBytes(work / "lp.args"), "-d office -t WEEK-pupils\n");
  EXPECT_EQ(ReadPdfInfo(work / "lp.pdf").pages, 1);
  EXPECT_EQ(SortedNames(work), (std::vector<std::string>{"WEEK.GWF", "lp.args", "lp.pdf"}));
}

TEST_F(CupsRoadTest, LpFailingKeepsThePdfAndTheScreenSaysWhere) {
  Fake("lp", "cat > /dev/null; echo 'lp: Unable to connect to printer.' >&2; exit 1\n");
  TmuxSession s(WithCups());
  ASSERT_NO_FATAL_FAILURE(LoadWeek(s));
  ASSERT_NO_FATAL_FAILURE(ToPrinterList(s));
  s.Press({"Enter"});
  Answer(s, BlankQuestion, "N");
  ASSERT_TRUE(s.WaitFor(SolutionQuestion));
  s.Type("Y");
  ASSERT_TRUE(s.WaitFor("Kept: ")) << s.Screen();
  const fs::path kept = fs::canonical(s.WorkDir()) / "WEEK-answers.pdf";
  EXPECT_EQ(ReportedPaths(s, "Kept"), std::vector<std::string>{kept.string()});
  ExpectMessage(s, "Print command failed: lp: Unable to connect to printer.", PrintItem);
  EXPECT_EQ(ReadPdfInfo(kept).pages, 1);
  EXPECT_EQ(PageText(ReadPdfWords(kept), 1).substr(0, 18), "Solution for: Sums");
}

// A printer set for scripts stays the only one: no list, the bytes to it as ever.
TEST_F(CupsRoadTest, GridwisePrinterSetShowsNoList) {
  TmuxSession s(TmuxOptions()
                    .Running("/usr/bin/env")
                    .WithArgs({"GRIDWISE_PRINTER=p.prn", "PATH=" + bin.Path("bin") + ":" + std::getenv("PATH"),
                               std::getenv("GRIDWISE_BINARY")}));
  ASSERT_NO_FATAL_FAILURE(LoadWeek(s));
  Print(s, "N", "Y");
  EXPECT_EQ(ReadBytes(fs::path(s.WorkDir()) / "p.prn").substr(0, 19), " Solution for: Sums");
}

}  // namespace
}  // namespace gw::test
