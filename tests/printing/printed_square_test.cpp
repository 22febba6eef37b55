// The square that the fit of all reckons with is the square that the blank page draws.
#include "base/puzzle/printed_square.h"

#include <gtest/gtest.h>

#include "engines/pages/pdf_fonts.h"
#include "engines/pages/pdf_layout.h"

namespace gw::test {
namespace {

const PaperSize Letter{"letter", 612, 792};

// A grid of columns by rows, every square used, as the page model of a cut grid holds it.
PageModel FullGrid(int columns, int rows) {
  PageModel model;
  model.title = "Week 1";
  model.width = columns;
  model.height = rows;
  model.squares.assign(static_cast<std::size_t>(columns * rows), PageSquare{true, '7', 0});
  return model;
}

TEST(PrintedSquare, IsTheSquareOfTheBlankPageOnA4AndLetter) {
  const LoadedFonts* fonts = DejaVuFonts();
  ASSERT_NE(fonts, nullptr);
  const std::pair<int, int> shapes[] = {{24, 14}, {19, 14}, {16, 14}, {12, 10}, {11, 9}, {5, 3}, {3, 14}, {24, 3}};
  for (const PaperSize& paper : {A4Paper, Letter}) {
    for (const auto& [columns, rows] : shapes) {
      const std::vector<PdfPage> pages =
          LayOutPages(FullGrid(columns, rows), paper.width, paper.height, fonts->metrics, true, false);
      ASSERT_FALSE(pages.empty());
      // The shaded frame comes first, then the squares.
      ASSERT_GE(pages[0].fills.size(), 2u);
      EXPECT_NEAR(pages[0].fills[1].rect.w, PrintedSquare(columns, rows, paper), 1e-9)
          << paper.name << " " << columns << "x" << rows;
    }
  }
}

// Where the squares stop growing: 15 mm up to 11 by 9 on A4, 11 by 8 on Letter (a shorter page);
// past that, the width or the height gives way.
TEST(PrintedSquare, FifteenMillimetresUpToElevenColumns) {
  struct Case {
    const PaperSize& paper;
    int columns, rows;
    bool largest;
  };
  const Case cases[] = {
      {A4Paper, 11, 9, true}, {A4Paper, 12, 9, false}, {A4Paper, 11, 10, false}, {A4Paper, 3, 3, true},
      {Letter, 11, 8, true},  {Letter, 11, 9, false},  {Letter, 12, 8, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PrintedSquare(c.columns, c.rows, c.paper) == LargestSquare, c.largest)
        << c.paper.name << " " << c.columns << "x" << c.rows;
  EXPECT_NEAR(PrintedSquare(24, 14, A4Paper), (595.276 - 2 * PageMargin) / (24 + 2 * FrameShare), 1e-9);
  EXPECT_LT(PrintedSquare(16, 14, A4Paper), PrintedSquare(16, 13, A4Paper)) << "16x14 is bound by the height";
}

}  // namespace
}  // namespace gw::test
