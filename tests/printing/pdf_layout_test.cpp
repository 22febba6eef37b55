// The geometry of the typeset pages, worked out with even character widths and no drawing.
#include "engines/pages/pdf_layout.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "printing/pdf_test_support.h"
#include "printing/print_test_support.h"
#include "support/case_names.h"
#include "support/screen_test.h"

namespace gw::test {
namespace {

constexpr double A4Width = 595.276, A4Height = 841.89;
constexpr double LetterWidth = 612, LetterHeight = 792;

// Bold is given wider characters than regular, so a text measured with the wrong one of the two
// comes out at another width and shows up in the checks below.
const PdfFonts Fonts{EvenMetrics(0.55), EvenMetrics(0.6)};

// A4, Letter, and the narrow A5 and A6, on which the header's fields need a line of their own.
// clang-format off
const std::pair<double, double> Papers[] = {
    {A4Width, A4Height}, {LetterWidth, LetterHeight}, {419.528, 595.276}, {297.638, 419.528}};

struct GridCase {
  const char* name;
  int width, height;
  double pageWidth;
  double maxHeight;
  double square;  // expected
};
// clang-format on
void PrintTo(const GridCase& c, std::ostream* os) { *os << c.name; }

class PlaceGridTest : public ::testing::TestWithParam<GridCase> {};

TEST_P(PlaceGridTest, SquaresAsLargeAsTheRoomAllowsUpToTwelveMillimetres) {
  const GridCase& c = GetParam();
  const GridPlace at = PlaceGrid(c.width, c.height, c.pageWidth, 100, c.maxHeight);
  EXPECT_NEAR(at.square, c.square, 0.01);
  EXPECT_NEAR(at.frame, at.square / 3, 1e-9);
  EXPECT_NEAR(at.left + c.width * at.square / 2, c.pageWidth / 2, 1e-9) << "centred across the page";
  EXPECT_NEAR(at.top, 100 + at.frame, 1e-9);
  EXPECT_GE(at.left - at.frame, PageMargin - 1e-9);
  EXPECT_LE(at.top + c.height * at.square + at.frame, 100 + c.maxHeight + 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlaceGridTest,
                         ::testing::Values(
                             // The content of A4 is 595.276 - 2 x 42.52 = 510.24 points across.
                             GridCase{"LargestGridOnA4IsBoundByTheWidth", 24, 14, A4Width, 500,
                                      510.236 / (24 + 2.0 / 3)},
                             GridCase{"LargestGridOnLetter", 24, 14, LetterWidth, 500, (612 - 85.039) / (24 + 2.0 / 3)},
                             GridCase{"SmallGridStopsAtFifteenMillimetres", 5, 3, A4Width, 500, LargestSquare},
                             GridCase{"TallGridIsBoundByTheHeight", 3, 14, A4Width, 300, 300 / (14 + 2.0 / 3)}),
                         test::ByName);

// The square that the fit of a layout reckons with is the one the page draws on A4 and Letter,
// wherever the clues leave the grid its room: one rule for both.
TEST(PrintedSquareTest, IsTheSquareTheBlankPageAndTheSolutionDrawOnA4AndLetter) {
  for (const auto& [width, height] : {Papers[0], Papers[1]}) {
    for (const auto& [across, down] : {std::pair{5, 3}, std::pair{24, 14}, std::pair{3, 14}, std::pair{12, 8}}) {
      SCOPED_TRACE(std::to_string(width) + " " + std::to_string(across) + "x" + std::to_string(down));
      PageModel model;
      model.title = "Sums";
      model.width = across;
      model.height = down;
      model.squares.assign(static_cast<std::size_t>(across * down), PageSquare{true, '1', 0});
      model.across.push_back({1, "Count up", 1});
      const std::vector<PdfPage> pages = LayOutPages(model, width, height, Fonts, true, true);
      const double square = PrintedSquare(across, down, PaperSize{"", width, height});
      EXPECT_LE(square, LargestSquare);
      for (const PdfPage& page : pages) {
        for (const PdfFill& fill : page.fills) {
          if (fill.grey == 1) {
            EXPECT_NEAR(fill.rect.w, square, 1e-9);
          }
        }
      }
    }
  }
}

bool Within(const PdfText& text, const PdfRect& rect, const FontMetrics& metrics) {
  return text.x >= rect.x && text.x + metrics.Width(text.text, text.size) <= rect.x + rect.w && text.y > rect.y &&
         text.y <= rect.y + rect.h;
}

// Every text of the page that stands in the rect.
std::vector<std::string> TextsIn(const PdfPage& page, const PdfRect& rect) {
  std::vector<std::string> texts;
  for (const PdfText& text : page.texts)
    if (Within(text, rect, text.bold ? Fonts.bold : Fonts.regular)) texts.push_back(text.text);
  return texts;
}

// The used squares of page one, found among the white fills.
std::vector<PdfRect> WhiteSquares(const PdfPage& page) {
  std::vector<PdfRect> squares;
  for (const PdfFill& fill : page.fills)
    if (fill.grey == 1) squares.push_back(fill.rect);
  return squares;
}

class PdfLayoutTest : public ::testing::Test {
 protected:
  Puzzle puzzle = StartSession().puzzle;  // as the start-up leaves it
};

TEST_F(PdfLayoutTest, TheBlankPageHasTheHeaderTheShadedGridItsNumbersAndBothLists) {
  SumsPuzzle(puzzle);
  const std::vector<PdfPage> pages = LayOutPages(PrintedModel(puzzle), A4Width, A4Height, Fonts, true, false);
  ASSERT_EQ(pages.size(), 1u);
  const PdfPage& page = pages[0];
  // The grey frame first, then the five used squares in white, each outlined.
  ASSERT_EQ(page.fills.size(), 6u);
  EXPECT_EQ(page.fills[0].grey, ShadeGrey);
  const std::vector<PdfRect> squares = WhiteSquares(page);
  ASSERT_EQ(squares.size(), 5u);
  EXPECT_EQ(page.outlines.size(), 6u);
  EXPECT_NEAR(squares[0].w, LargestSquare, 1e-9);
  // 123 across from (1, 1) numbered 1, 345 down from (3, 1) numbered 2: squares 1 and 3 of row one.
  EXPECT_EQ(TextsIn(page, squares[0]), std::vector<std::string>{"1"});
  EXPECT_EQ(TextsIn(page, squares[1]), std::vector<std::string>{});
  EXPECT_EQ(TextsIn(page, squares[2]), std::vector<std::string>{"2"});
  // Two writing lines, one after each label.
  EXPECT_EQ(page.rules.size(), 2u);
  std::vector<std::string> texts;
  for (const PdfText& text : page.texts) texts.push_back(text.text);
  for (const char* expected : {"Sums", "Name:", "Form:", "Across", "Down", "1.", "Count up", "2.", "Three more"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
}

TEST_F(PdfLayoutTest, TheSolutionPageCentresEachCharacterInItsSquareAndKeepsTheNumbers) {
  SumsPuzzle(puzzle);
  const std::vector<PdfPage> pages = LayOutPages(PrintedModel(puzzle), A4Width, A4Height, Fonts, false, true);
  ASSERT_EQ(pages.size(), 1u);
  const std::vector<PdfRect> squares = WhiteSquares(pages[0]);
  ASSERT_EQ(squares.size(), 5u);
  // Row one 1 2 3, then 4 and 5 below the 3.
  const std::vector<std::vector<std::string>> expected = {{"1", "1"}, {"2"}, {"2", "3"}, {"4"}, {"5"}};
  for (std::size_t k = 0; k < squares.size(); ++k) EXPECT_EQ(TextsIn(pages[0], squares[k]), expected[k]) << k;
  for (const PdfText& text : pages[0].texts) {
    if (text.text.size() != 1 || text.size < squares[0].w / 2) continue;  // the corner numbers are smaller
    const PdfRect* square = nullptr;
    for (const PdfRect& s : squares)
      if (Within(text, s, Fonts.regular)) square = &s;
    ASSERT_NE(square, nullptr) << text.text;
    EXPECT_NEAR(text.x + Fonts.regular.Width(text.text, text.size) / 2, square->x + square->w / 2, 1e-9);
  }
  EXPECT_EQ(pages[0].texts[0].text, "Solution for: Sums");
}

// The clue texts of the pages in one column, in order: below the lists' headings, x from left to right.
std::string ColumnText(const std::vector<PdfPage>& pages, double left, double right) {
  std::string text;
  for (const PdfPage& page : pages) {
    double top = 1e9;
    for (const PdfText& t : page.texts)
      if (t.text == "Across" || t.text == "Down") top = std::min(top, t.y);
    for (const PdfText& t : page.texts)
      if (t.x >= left && t.x < right && t.y > top && !t.bold) text += t.text + " ";
  }
  return text;
}

// On A4 and Letter they share page one with the grid; on A5 and A6 they run on.
TEST_F(PdfLayoutTest, FortyLongCluesHaveNoClueLeftOutAndNothingOffThePage) {
  FortyEntryPuzzle(puzzle);
  for (const auto& [width, height] : Papers) {
    const std::vector<PdfPage> pages = LayOutPages(PrintedModel(puzzle), width, height, Fonts, true, true);
    EXPECT_EQ(pages.size() == 2, width > 500) << width;
    for (const PdfPage& page : pages) {
      for (const PdfText& text : page.texts) {
        const double right = text.x + (text.bold ? Fonts.bold : Fonts.regular).Width(text.text, text.size);
        EXPECT_GE(text.x, PageMargin - 1e-9) << text.text;
        EXPECT_LE(right, width - PageMargin + 1e-9) << text.text;
        EXPECT_LE(text.y, height - PageMargin + 1e-9) << text.text;
      }
    }
    const std::vector<PdfPage> lists(pages.begin(), pages.end() - 1);
    std::istringstream across(ColumnText(lists, 0, width / 2));
    std::istringstream down(ColumnText(lists, width / 2, width));
    std::string joinedAcross, joinedDown;
    for (std::string w; across >> w;) joinedAcross += w + " ";
    for (std::string w; down >> w;) joinedDown += w + " ";
    std::string expectedAcross, expectedDown;
    for (int k = 1; k <= 20; ++k) expectedAcross += FortyClue('A', k) + " ";
    for (int k = 1; k <= 20; ++k) expectedDown += FortyClue('D', k) + " ";
    EXPECT_EQ(joinedAcross, expectedAcross) << "every word of every clue, in order";
    EXPECT_EQ(joinedDown, expectedDown);
  }
}

TEST_F(PdfLayoutTest, ContinuedListsStandUnderTheTitleAndTheirHeadingsOnTheNextPage) {
  FortyEntryPuzzle(puzzle);
  const auto [width, height] = Papers[2];
  const std::vector<PdfPage> pages = LayOutPages(PrintedModel(puzzle), width, height, Fonts, true, false);
  ASSERT_GE(pages.size(), 2u);
  std::vector<std::string> headings;
  for (const PdfText& text : pages[1].texts)
    if (text.bold && text.size > 10) headings.push_back(text.text);
  EXPECT_EQ(headings, (std::vector<std::string>{"Forty (continued)", "Across", "Down"}));
  EXPECT_EQ(pages[1].rules.size(), 2u) << "the lines for the name and the form";
  EXPECT_TRUE(WhiteSquares(pages[1]).empty()) << "the grid is on the first page only";
}

// The box of a text: from its left to its advance, from a size above the baseline to the baseline.
PdfRect Box(const PdfText& text) {
  const FontMetrics& metrics = text.bold ? Fonts.bold : Fonts.regular;
  return {text.x, text.y - text.size, metrics.Width(text.text, text.size), text.size};
}

bool Overlap(const PdfRect& a, const PdfRect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST_F(PdfLayoutTest, ALongTitleShrinksOrWrapsAndNeverRunsIntoTheNameField) {
  SumsPuzzle(puzzle);
  for (const auto& [width, height] : Papers) {
    for (const std::string& title : {std::string(38, 'W'), std::string("Numbers of the week and of the year!!")}) {
      SCOPED_TRACE(std::to_string(width) + " " + title);
      puzzle.Title = title;
      const PdfPage page = LayOutPages(PrintedModel(puzzle), width, height, Fonts, true, false)[0];
      std::vector<PdfRect> fields;
      for (const PdfText& text : page.texts)
        if (text.text == "Name:" || text.text == "Form:") fields.push_back(Box(text));
      for (const PdfRule& rule : page.rules) fields.push_back({rule.x1, rule.y1 - 1, rule.x2 - rule.x1, 1});
      ASSERT_EQ(fields.size(), 4u);
      std::string shown;
      for (const PdfText& text : page.texts) {
        if (!text.bold || text.y > fields[0].y + 2 * LargestSquare || text.text == "Across") continue;
        shown += text.text;
        EXPECT_GE(text.size, 10);
        for (const PdfRect& field : fields) EXPECT_FALSE(Overlap(Box(text), field)) << text.text;
      }
      std::string expected = title;
      std::erase(expected, ' ');
      std::erase(shown, ' ');
      EXPECT_EQ(shown, expected);
    }
  }
}

TEST_F(PdfLayoutTest, OnlyTheChosenPagesAreLaidOut) {
  SumsPuzzle(puzzle);
  EXPECT_EQ(LayOutPages(PrintedModel(puzzle), A4Width, A4Height, Fonts, true, true).size(), 2u);
  EXPECT_EQ(LayOutPages(PrintedModel(puzzle), A4Width, A4Height, Fonts, false, true).size(), 1u);
  EXPECT_EQ(LayOutPages(PrintedModel(puzzle), A4Width, A4Height, Fonts, false, false).size(), 0u);
}

}  // namespace
}  // namespace gw::test
