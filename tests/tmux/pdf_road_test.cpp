// The PDF road in the real program: a puzzle printed to a .pdf file and to a pdf| command, the
// pages read back with poppler's tools as a user's viewer would show them; the failures a
// teacher can meet, each told in a message box with the program going on.
#include <filesystem>
#include <string>
#include <vector>

#include "engines/files/puzzle_file.h"
#include "printing/pdf_checks.h"
#include "printing/pdf_test_support.h"
#include "printing/print_test_support.h"
#include "support/case_names.h"
#include "support/pdf_reader.h"
#include "support/temp_directory.h"
#include "tmux/print_steps.h"
#include "tmux/road_steps.h"
#include "tmux/tmux_session.h"

namespace gw::test {
namespace {

namespace fs = std::filesystem;

class PdfRoadTest : public TmuxTest {};

// Typed as a user types them: the accents go in as UTF-8.
const std::vector<std::string> Entries = {"123", "345"};
const std::vector<std::string> Clues = {"Count up, café", "Three more, ½ of π"};

void CreateWithClues(TmuxSession& s) {
  CreatePuzzle(s, "Café Sums", "5", "3", Entries);
  GiveClues(s, Entries, Clues);
}

TEST_F(PdfRoadTest, PrintWritesTheFileAnewOnTheSystemsPaper) {
  TmuxSession s(TmuxOptions().WithEnv("GRIDWISE_PRINTER", "class.pdf").WithEnv("PAPERSIZE", "letter"));
  const fs::path pdf = fs::path(s.WorkDir()) / "class.pdf";
  ToHomeMenu(s);
  EXPECT_FALSE(fs::exists(pdf)) << "nothing is written before a page is printed";
  CreateWithClues(s);
  Print(s, "Y", "Y");
  ASSERT_TRUE(s.WaitUntil([&] { return ReadPdfInfo(pdf).pages == 2; })) << ReadPdfInfo(pdf).pages;
  const PdfInfo info = ReadPdfInfo(pdf);
  EXPECT_NEAR(info.width, 612, 0.01);
  EXPECT_NEAR(info.height, 792, 0.01);
  EXPECT_EQ(info.title, "Café Sums");
  const std::vector<PdfWord> words = ReadPdfWords(pdf);
  const std::string blank = PageText(words, 1);
  EXPECT_EQ(blank.substr(0, 9 + 1), "Café Sums") << blank;
  // 123 down from (1, 1) numbered 1, 345 across from (1, 3) numbered 2.
  EXPECT_NE(blank.find("Across Down 2. Three more, ½ of π 1. Count up, café"), std::string::npos) << blank;
  EXPECT_EQ(PageText(words, 2).substr(0, 23 + 1), "Solution for: Café Sums");

  Print(s, "N", "Y");
  ASSERT_TRUE(s.WaitUntil([&] { return ReadPdfInfo(pdf).pages == 1; }));
  EXPECT_EQ(SortedNames(s.WorkDir()), std::vector<std::string>{"class.pdf"});
}

TEST_F(PdfRoadTest, APdfCommandGetsThePdfOnA4WhenNothingSaysOtherwise) {
  TmuxSession s(TmuxOptions()
                    .WithEnv("GRIDWISE_PRINTER", "pdf|cat > piped.pdf")
                    .WithEnv("PAPERSIZE", "")
                    .WithEnv("PAPERCONF", "/nonexistent/papersize"));
  const fs::path pdf = fs::path(s.WorkDir()) / "piped.pdf";
  ToHomeMenu(s);
  CreateWithClues(s);
  Print(s, "Y", "Y");
  ASSERT_TRUE(s.WaitUntil([&] { return ReadPdfInfo(pdf).pages == 2; }));
  EXPECT_NEAR(ReadPdfInfo(pdf).width, 595.276, 0.01);
  EXPECT_NEAR(ReadPdfInfo(pdf).height, 841.89, 0.01);
}

// The longest pupils' sheet there is, forty answers with clues of 96 characters, printed as a
// teacher prints it on either paper: one page for the pupils, one for the answers.
class FortyRoadTest : public PdfRoadTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(FortyRoadTest, ThePupilsSheetIsOnePageWithEveryClueAndEverySquare) {
  TmuxSession s(TmuxOptions().WithEnv("GRIDWISE_PRINTER", "forty.pdf").WithEnv("PAPERSIZE", GetParam()));
  Puzzle puzzle;
  FortyEntryPuzzle(puzzle);
  puzzle.FileName = "FORTY.TT";
  WriteBytes(fs::path(s.WorkDir()) / "FORTY.GWF", PuzzleFileText(puzzle));
  ToHomeMenu(s);
  Choose(s, LoadItem);
  ASSERT_TRUE(s.WaitFor("Input the filename"));
  Reply(s, "forty");
  ASSERT_TRUE(s.WaitFor("Press any key to continue."));
  s.Type("x");
  ASSERT_TRUE(WaitForMenuOn(s, PrintItem));
  Print(s, "Y", "Y");
  const fs::path pdf = fs::path(s.WorkDir()) / "forty.pdf";
  ASSERT_TRUE(s.WaitUntil([&] { return ReadPdfInfo(pdf).pages > 0; }));
  ASSERT_EQ(ReadPdfInfo(pdf).pages, 2);
  ExpectFortyCluesInTheirColumns(pdf, 1);
  // The pages drawn from the puzzle as the program ordered and numbered it, cut to its used
  // columns and rows.
  const PageModel model = CutToUsedSquares(PrintedModel(puzzle));
  ExpectSquaresDrawn(pdf, 1, model);
  ExpectNumbersAtStartSquares(pdf, 1, model);
  ExpectSquaresDrawn(pdf, 2, model);
  ExpectCharactersInSquares(pdf, 2, model);
}

INSTANTIATE_TEST_SUITE_P(Papers, FortyRoadTest, ::testing::Values("a4", "letter"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// What stands in the way before the program starts.
enum class Obstacle { None, AFolderNamedClassPdf, NoFonts };

struct FailureCase {
  const char* name;
  const char* printer;
  const char* message;
  bool beforeTheQuestions;  // the printer test fails
  Obstacle obstacle = Obstacle::None;
  const char* kept = nullptr;  // the PDF kept in the folder, for a command that failed
};
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class PdfFailureRoadTest : public PdfRoadTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(PdfFailureRoadTest, IsToldAndTheProgramGoesOnWithTheMenuOnPrint) {
  const FailureCase& c = GetParam();
  TmuxOptions options = TmuxOptions().WithEnv("GRIDWISE_PRINTER", c.printer);
  TempDir dir;
  if (c.obstacle == Obstacle::NoFonts) {
    WriteBytes(dir.Path("fonts.conf"), "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n");
    options.WithEnv("FONTCONFIG_FILE", dir.Path("fonts.conf"));
  }
  TmuxSession s(options);
  if (c.obstacle == Obstacle::AFolderNamedClassPdf) fs::create_directory(fs::path(s.WorkDir()) / "class.pdf");
  ToHomeMenu(s);
  CreateWithClues(s);
  Choose(s, PrintItem);
  if (!c.beforeTheQuestions) {
    Answer(s, BlankQuestion, "Y");
    ASSERT_TRUE(s.WaitFor(SolutionQuestion));
    s.Type("Y");  // the message comes over the question
  }
  ExpectMessage(s, c.message, PrintItem);
  // The program goes on: the same Print once more asks its questions again.
  Choose(s, PrintItem);
  if (!c.beforeTheQuestions) {
    ASSERT_TRUE(s.WaitFor(BlankQuestion));
  }
  // No temporary file is left behind, and no PDF but the one kept, whole.
  for (const std::string& name : SortedNames(s.WorkDir())) {
    EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
    if (c.kept != nullptr && name == c.kept) {
      EXPECT_EQ(ReadPdfInfo(fs::path(s.WorkDir()) / name).pages, 2);
      continue;
    }
    EXPECT_FALSE(name.ends_with(".pdf") && fs::is_regular_file(fs::path(s.WorkDir()) / name)) << name;
  }
  if (c.kept != nullptr) {
    EXPECT_TRUE(fs::exists(fs::path(s.WorkDir()) / c.kept)) << c.kept;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PdfFailureRoadTest,
    ::testing::Values(FailureCase{"MissingFolder", "nowhere/class.pdf",
                                  " The folder of the PDF file is missing or may not be written! ", true},
                      FailureCase{"AFolderOfThatName", "class.pdf",
                                  " A folder has the name of the PDF file: it could not be written! ", false,
                                  Obstacle::AFolderNamedClassPdf},
                      FailureCase{
                          "CommandFails",
                          "pdf|cat > /dev/null; echo 'lp: Error - no default destination available.' >&2; exit 1",
                          "Print command failed: lp: Error - no default destination available.", false, Obstacle::None,
                          "Café-Sums.pdf"},
                      FailureCase{"CommandStopsReading", "pdf|head -c 10 > /dev/null",
                                  "The print command stopped reading before the end of the printout!", false,
                                  Obstacle::None, "Café-Sums.pdf"},
                      FailureCase{"FontMissing", "class.pdf",
                                  " The font DejaVu Sans is missing- install the package fonts-dejavu-core! ", false,
                                  Obstacle::NoFonts}),
    test::ByName);

}  // namespace
}  // namespace gw::test
