#include "printing/pdf_checks.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "base/toolkit/cp437.h"
#include "printing/pdf_test_support.h"
#include "support/pdf_reader.h"

namespace gw::test {
namespace {

namespace fs = std::filesystem;

// The word of page whose box has its centre in the box, if any.
std::optional<PdfWord> WordAt(const std::vector<PdfWord>& words, int page, double x0, double y0, double x1, double y1) {
  for (const PdfWord& w : words) {
    const double cx = (w.xMin + w.xMax) / 2, cy = (w.yMin + w.yMax) / 2;
    if (w.page == page && cx >= x0 && cx <= x1 && cy >= y0 && cy <= y1) return w;
  }
  return std::nullopt;
}

// The grid as it was drawn: the shaded frame found in the pixels, and the square size from it.
struct DrawnGrid {
  FoundBox frame;
  double square = 0;
  double Left(int x) const { return frame.left + square / 3 + (x - 1) * square; }
  double Top(int y) const { return frame.top + square / 3 + (y - 1) * square; }
};

DrawnGrid FindGrid(const PdfImage& image, const PageModel& model) {
  DrawnGrid grid;
  grid.frame = ShadedFrame(image);
  grid.square = (grid.frame.right - grid.frame.left) / (model.width + 2.0 / 3);
  return grid;
}

// The words of the clue lists, side by side: the left column's and the right column's, over the
// blank puzzle's pages, without the clue numbers, the headings and what is above the lists.
struct ListWords {
  std::string left, right;
};

// The words of the lists: below the grid on page one, below the headings on the pages after it.
ListWords ReadLists(const fs::path& pdf, int pages, double pageWidth, double listTop) {
  static const std::regex number(R"(\d+\.)");
  const std::vector<PdfWord> words = ReadPdfWords(pdf);
  std::map<int, double> headings;
  for (const PdfWord& w : words)
    if (w.page > 1 && (w.text == "Across" || w.text == "Down") &&
        (!headings.contains(w.page) || w.yMin < headings[w.page]))
      headings[w.page] = w.yMin;
  ListWords lists;
  for (const PdfWord& w : words) {
    const double top = w.page == 1 ? listTop : headings.contains(w.page) ? headings[w.page] : 0;
    if (w.page > pages || w.yMin < top) continue;
    if (std::regex_match(w.text, number) || w.text == "Across" || w.text == "Down") continue;
    (w.xMin < pageWidth / 2 ? lists.left : lists.right) += w.text + " ";
  }
  return lists;
}

}  // namespace

void ExpectSquaresDrawn(const fs::path& pdf, int page, const PageModel& model) {
  const PdfImage image = RenderPdfPage(pdf, page, 100);
  ASSERT_GT(image.width, 0);
  const DrawnGrid grid = FindGrid(image, model);
  ASSERT_TRUE(grid.frame.found);
  EXPECT_NEAR(grid.frame.bottom - grid.frame.top, (model.height + 2.0 / 3) * grid.square, 2) << "square squares";
  for (int y = 1; y <= model.height; ++y) {
    for (int x = 1; x <= model.width; ++x) {
      const double cx = grid.Left(x) + grid.square / 2, cy = grid.Top(y) + grid.square / 2;
      // A little left of the centre and above it, clear of a solution character.
      const int pixel = image.AtPoint(cx - grid.square * 0.4, cy - grid.square * 0.05);
      if (model.At(x, y).used) {
        EXPECT_GE(pixel, 250) << "used square " << x << "," << y << " on page " << page;
      } else {
        EXPECT_NEAR(pixel, 184, 8) << "unused square " << x << "," << y << " on page " << page;
      }
    }
  }
}

void ExpectNumbersAtStartSquares(const fs::path& pdf, int page, const PageModel& model) {
  const DrawnGrid grid = FindGrid(RenderPdfPage(pdf, page, 100), model);
  const std::vector<PdfWord> words = ReadPdfWords(pdf);
  for (int y = 1; y <= model.height; ++y) {
    for (int x = 1; x <= model.width; ++x) {
      const double left = grid.Left(x), top = grid.Top(y), half = grid.square / 2;
      const std::optional<PdfWord> corner = WordAt(words, page, left, top, left + half, top + half);
      const int number = model.At(x, y).clueNo;
      EXPECT_EQ(corner ? corner->text : "", number == 0 ? "" : std::to_string(number)) << x << "," << y;
    }
  }
}

void ExpectCharactersInSquares(const fs::path& pdf, int page, const PageModel& model) {
  const DrawnGrid grid = FindGrid(RenderPdfPage(pdf, page, 100), model);
  const std::vector<PdfWord> words = ReadPdfWords(pdf);
  for (int y = 1; y <= model.height; ++y) {
    for (int x = 1; x <= model.width; ++x) {
      const double left = grid.Left(x), top = grid.Top(y), s = grid.square;
      const std::optional<PdfWord> middle =
          WordAt(words, page, left + s / 4, top + s / 4, left + s * 3 / 4, top + s * 3 / 4);
      const PageSquare& square = model.At(x, y);
      EXPECT_EQ(middle ? middle->text : "", square.used ? Cp437ToUtf8(std::string(1, square.character)) : "")
          << x << "," << y;
    }
  }
}

void ExpectFortyCluesInTheirColumns(const fs::path& pdf, int listPages) {
  const PdfInfo info = ReadPdfInfo(pdf);
  const FoundBox frame = ShadedFrame(RenderPdfPage(pdf, 1, 72));
  const ListWords lists = ReadLists(pdf, listPages, info.width, frame.bottom);
  std::string across, down;
  for (int k = 1; k <= 20; ++k) across += FortyClue('A', k) + " ";
  for (int k = 1; k <= 20; ++k) down += FortyClue('D', k) + " ";
  EXPECT_EQ(lists.left, across);
  EXPECT_EQ(lists.right, down);
}

}  // namespace gw::test
