// The PDF as a user's tools read it: pages and paper, the text layer, and the rendered pixels.
#include "engines/pages/pdf_pages.h"

#include <gtest/gtest.h>

#include <optional>
#include <regex>

#include "base/toolkit/cp437.h"
#include "base/toolkit/version.h"
#include "engines/pages/pdf_fonts.h"
#include "printing/pdf_checks.h"
#include "printing/pdf_test_support.h"
#include "printing/print_test_support.h"
#include "support/case_names.h"
#include "support/pdf_reader.h"
#include "support/scoped_env.h"
#include "support/screen_test.h"

namespace gw::test {
namespace {

namespace fs = std::filesystem;

// Renders puzzles to real PDF files and reads them back with PDF tools, so that what is tested is
// the finished document and not the layout's own figures. A test fills the puzzle, may alter it,
// and calls Render, which turns it into a page model, renders it and saves the bytes in a
// temporary folder. The file is then compared with the expected text, or with a model made again
// from the same puzzle. The last tests leave the puzzle aside and check how the system's paper is
// chosen and that the fonts load.
const PaperSize A4{"a4", 595.276, 841.89};
const PaperSize Letter{"letter", 612, 792};

// Holds the puzzle and the folder its PDFs go to. A puzzle must be filled and altered before
// Render, which takes the model from it at the moment of the call.
class PdfPagesTest : public ::testing::Test {
 protected:
  Puzzle puzzle = StartSession().puzzle;  // as the start-up leaves it

  // A failed rendering is reported here but does not stop the test: an empty file is saved in its
  // place, and the checks that follow run on that. Rendering twice under one name replaces the
  // first file, so a test that wants both must name them.
  fs::path Render(const PdfOptions& options, const std::string& name = "out.pdf") {
    const Outcome<PdfResult> pdf = RenderPdf(PrintedModel(puzzle), options);
    EXPECT_TRUE(pdf.ok()) << pdf.message();
    return Saved(dir.Path(name), pdf.ok() ? pdf->bytes : "");
  }

  TempDir dir;
};

struct PaperCase {
  const char* name;
  PaperSize paper;
  const char* shownAs;  // by pdfinfo
};
// GoogleTest finds this by the argument's type and shows the case's name in its messages instead
// of the raw bytes.
void PrintTo(const PaperCase& c, std::ostream* os) { *os << c.name; }

// The parameter interface is added beside the fixture because PdfPagesTest is a plain Test and
// carries no parameter itself.
class PdfPaperTest : public PdfPagesTest, public ::testing::WithParamInterface<PaperCase> {};

TEST_P(PdfPaperTest, TheBlankPageAndTheSolutionOnThePaperWithTitleAndCreator) {
  SumsPuzzle(puzzle);
  // The puzzle holds one-byte CP437 codes while this source is in UTF-8. The title goes in
  // converted and must come out of the PDF's properties as the same UTF-8 text.
  puzzle.Title = Cp437("Café ½ of π²");
  const PdfInfo info = ReadPdfInfo(Render({GetParam().paper, true, true}));
  EXPECT_EQ(info.pages, 2);
  EXPECT_NEAR(info.width, GetParam().paper.width, 0.01);
  EXPECT_NEAR(info.height, GetParam().paper.height, 0.01);
  EXPECT_EQ(info.title, "Café ½ of π²");
  EXPECT_EQ(info.creator, "Gridwise " GRIDWISE_VERSION);
  // Reads the file that Render saved above under its default name, so the two names must agree.
  // The paper's name is pdfinfo's own reading of the page size.
  EXPECT_NE(CommandOutput("pdfinfo '" + dir.Path("out.pdf") + "'").find(GetParam().shownAs), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Papers, PdfPaperTest,
                         ::testing::Values(PaperCase{"A4", A4, "(A4)"}, PaperCase{"Letter", Letter, "(letter)"}),
                         test::ByName);

TEST_F(PdfPagesTest, OnlyTheChosenPrintoutsArePages) {
  SumsPuzzle(puzzle);
  EXPECT_EQ(ReadPdfInfo(Render({A4, true, false})).pages, 1);
  const fs::path solution = Render({A4, false, true});
  EXPECT_EQ(ReadPdfInfo(solution).pages, 1);
  // 18 is the length of "Solution for: Sums"; what follows on the page is left out of the
  // comparison.
  EXPECT_EQ(PageText(ReadPdfWords(solution), 1).substr(0, 18), "Solution for: Sums");
  const Outcome<PdfResult> none = RenderPdf(PrintedModel(puzzle), {A4, false, false});
  EXPECT_FALSE(none.ok());
  EXPECT_EQ(none.message(), "There are no pages to print!");
}

TEST_F(PdfPagesTest, APuzzleWithoutSquaresOrCluesStillGivesItsPages) {
  // The first model has no grid at all, the second nine default squares, none of them with a clue.
  // Sizes worked out from the width and height must therefore stand a grid of nought by nought.
  for (const PageModel& model : {PageModel{}, PageModel{"", 3, 3, std::vector<PageSquare>(9), {}, {}}}) {
    const Outcome<PdfResult> pdf = RenderPdf(model, {A4, true, true});
    ASSERT_TRUE(pdf.ok()) << pdf.message();
    EXPECT_EQ(ReadPdfInfo(Saved(dir.Path("empty.pdf"), pdf->bytes)).pages, 2);
    EXPECT_EQ(pdf->pages, 2);
  }
}

TEST_F(PdfPagesTest, DejaVuSansIsEmbedded) {
  SumsPuzzle(puzzle);
  const std::string fonts = CommandOutput("pdffonts '" + Render({A4, true, true}).string() + "'");
  std::istringstream lines(fonts);
  int count = 0;
  for (std::string line; std::getline(lines, line);) {
    if (line.find("DejaVuSans") == std::string::npos) continue;
    ++count;
    // The three columns of pdffonts in a row: embedded, subset, and with a map to Unicode. The
    // last is what lets the text be searched and copied.
    EXPECT_TRUE(std::regex_search(line, std::regex(R"( yes +yes +yes )"))) << line;
  }
  // At least two lines, as the pages set both a regular and a bold face.
  EXPECT_GE(count, 2) << fonts;
}

TEST_F(PdfPagesTest, AccentedCharactersAreTheirUnicodeForms) {
  SumsPuzzle(puzzle);
  puzzle.Title = Cp437("Straße");
  puzzle.Entries[2].Clue = Cp437("Café: ½ of π ÷ 2² ±1 ÷ 3");
  const std::vector<PdfWord> words = ReadPdfWords(Render({A4, true, false}));
  const std::string text = PageText(words, 1);
  // Lengths are in bytes: ß takes two in UTF-8, so the six letters make seven.
  EXPECT_EQ(text.substr(0, 6 + 1), "Straße");
  EXPECT_NE(text.find("Café: ½ of π ÷ 2² ±1 ÷ 3"), std::string::npos) << text;
}

TEST_F(PdfPagesTest, UsedSquaresAreWhiteUnusedGreyAndTheNumbersStandAtTheirStartSquares) {
  SumsPuzzle(puzzle);
  const fs::path pdf = Render({A4, true, true});
  // Made from the unchanged puzzle, so it equals the model that Render drew from.
  const PageModel model = PrintedModel(puzzle);
  ExpectSquaresDrawn(pdf, 1, model);
  ExpectNumbersAtStartSquares(pdf, 1, model);
  ExpectSquaresDrawn(pdf, 2, model);
  ExpectNumbersAtStartSquares(pdf, 2, model);
}

TEST_F(PdfPagesTest, TheLargestGridIsDrawnSquareBySquareToo) {
  FortyEntryPuzzle(puzzle);
  const fs::path pdf = Render({Letter, true, false});
  const PageModel model = PrintedModel(puzzle);
  ExpectSquaresDrawn(pdf, 1, model);
  ExpectNumbersAtStartSquares(pdf, 1, model);
}

TEST_F(PdfPagesTest, TheSolutionShowsEachCharacterInItsSquare) {
  SumsPuzzle(puzzle);
  puzzle.Grid[1][1] = static_cast<char>(0xE3);  // π stands for whatever the grid holds
  const fs::path pdf = Render({A4, false, true});
  // Looks at the middle half of a square, from a quarter to three quarters of its side, so a clue
  // number in the corner is not taken for the character.
  ExpectCharactersInSquares(pdf, 1, PrintedModel(puzzle));
}

// The pupils' sheet of forty answers, each clue as long as a clue may be, on one page of A4 and of
// Letter: the grid and the clues' type shrink, yet every clue is whole and a square keeps room
// for a pupil's digit.
TEST_F(PdfPagesTest, FortyLongestCluesFitThePupilsSheetOnOnePageOfA4AndOfLetter) {
  FortyEntryPuzzle(puzzle);
  for (const PaperSize& paper : {A4, Letter}) {
    SCOPED_TRACE(paper.name);
    // A name for each paper, so that the second PDF does not replace the first.
    const fs::path pdf = Render({paper, true, true}, paper.name + ".pdf");
    ASSERT_EQ(ReadPdfInfo(pdf).pages, 2) << "the pupils' sheet and the answers";
    // One list page: page two holds the answers, whose words must not be counted among the clues.
    ExpectFortyCluesInTheirColumns(pdf, 1);
    const PageModel model = PrintedModel(puzzle);
    ExpectSquaresDrawn(pdf, 1, model);
    // At 72 dots to the inch a pixel is a point. The frame adds a third of a square on either
    // side, so its width is divided by the squares across and two thirds. The least allowed is 5
    // mm, or 14.17 points, less half a point for the pixels' rounding: 13.67.
    const FoundBox frame = ShadedFrame(RenderPdfPage(pdf, 1, 72));
    // A square of a squared exercise book at the least.
    EXPECT_GE((frame.right - frame.left) / (model.width + 2.0 / 3), 5 * 72 / 25.4 - 0.5) << "points a square";
    EXPECT_EQ(PageText(ReadPdfWords(pdf), 2).substr(0, 19), "Solution for: Forty");
  }
}

// On A5 the lists truly need a second page: it carries the title, the name field and "continued".
TEST_F(PdfPagesTest, ListsThatNeedASecondPageRunOnUnderTheTitleAndTheNameField) {
  FortyEntryPuzzle(puzzle);
  const fs::path pdf = Render({{"a5", 419.528, 595.276}, true, false});
  const int pages = ReadPdfInfo(pdf).pages;
  ASSERT_GE(pages, 2);
  // No solution was asked for, so every page of this file belongs to the lists.
  ExpectFortyCluesInTheirColumns(pdf, pages);
  for (int page = 2; page <= pages; ++page) {
    const std::string text = PageText(ReadPdfWords(pdf), page);
    EXPECT_EQ(text.substr(0, 17), "Forty (continued)") << text;
    EXPECT_NE(text.find("Name:"), std::string::npos) << text;
  }
}

// One setting of the variable and the paper file, with the paper that must come of it; width and
// height are in points.
struct SystemPaperCase {
  const char* name;
  const char* papersize;  // nullptr: unset
  const char* fileHolds;  // the paper file's text, nullptr: no such file
  const char* paper;
  double width, height;
};
void PrintTo(const SystemPaperCase& c, std::ostream* os) { *os << c.name; }

class SystemPaperTest : public ::testing::TestWithParam<SystemPaperCase> {};

TEST_P(SystemPaperTest, IsPapersizeThenThePaperFileThenA4) {
  const SystemPaperCase& c = GetParam();
  TempDir dir;
  const std::string file = dir.Path("papersize");
  // Without a text no file is written, yet PAPERCONF below still names the path: that is the case
  // of a missing file.
  if (c.fileHolds != nullptr) Saved(file, c.fileHolds);
  // Unset outright where the case has no value, or a PAPERSIZE in the tester's own environment
  // would decide the result.
  const ScopedEnv papersize("PAPERSIZE", c.papersize ? std::optional<std::string>(c.papersize) : std::nullopt);
  const ScopedEnv paperconf("PAPERCONF", file);
  const PaperSize paper = SystemPaper();
  EXPECT_EQ(paper.name, c.paper);
  EXPECT_NEAR(paper.width, c.width, 0.01);
  EXPECT_NEAR(paper.height, c.height, 0.01);
}

// Where both sources are given they disagree, so the result shows which one won. The capitals and
// the line's end must not matter, since "A4" and "letter\n" come back as the plain names.
INSTANTIATE_TEST_SUITE_P(
    Cases, SystemPaperTest,
    ::testing::Values(SystemPaperCase{"PapersizeLetter", "letter", "a4\n", "letter", 612, 792},
                      SystemPaperCase{"PapersizeInCapitals", "A4", "letter\n", "a4", 595.276, 841.89},
                      SystemPaperCase{"TheFileWithoutPapersize", nullptr, "letter\n", "letter", 612, 792},
                      SystemPaperCase{"NeitherIsA4", nullptr, nullptr, "a4", 595.276, 841.89},
                      SystemPaperCase{"AnUnknownPaperIsA4", "quarto-ish", nullptr, "a4", 595.276, 841.89}),
    test::ByName);

TEST(PdfFontsTest, AFontconfigWithoutDejaVuSansHasNoFonts) {
  // A configuration made this way has no fonts in it, whatever the machine has installed. The
  // caller owns it and has to destroy it.
  FcConfig* empty = FcConfigCreate();
  EXPECT_EQ(DejaVuFonts(empty), nullptr);
  FcConfigDestroy(empty);
  // Called without a configuration it must find the fonts, so this test needs DejaVu Sans
  // installed.
  const LoadedFonts* fonts = DejaVuFonts();
  ASSERT_NE(fonts, nullptr);
  // Real widths: an M is wider than an i, and bold wider than regular.
  EXPECT_GT(fonts->metrics.regular.Width("M", 10), 2 * fonts->metrics.regular.Width("i", 10));
  EXPECT_GT(fonts->metrics.bold.Width("Across", 10), fonts->metrics.regular.Width("Across", 10));
}

}  // namespace
}  // namespace gw::test
