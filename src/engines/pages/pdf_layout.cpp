// The page header, the grid and the order of the pages; the clue lists are clue_layout.cpp.
#include "engines/pages/pdf_layout.h"

#include <algorithm>
#include <vector>

#include "engines/pages/clue_layout.h"
#include "engines/pages/text_wrap.h"

namespace gw {
namespace {

constexpr double SmallestTitle = 10;  // below this a long title wraps instead
constexpr double LabelSize = 11;
constexpr double NameRule = 45 * PointsPerMm;
constexpr double FormRule = 20 * PointsPerMm;
constexpr double LabelGap = 2;
constexpr double FieldGap = 5 * PointsPerMm;
constexpr double GapBelowGrid = 20;
// Where the clues need room on page one, the grid shrinks and the clues' type with it, before the
// lists run on to a further page: first down to squares that leave handwriting at ease, then to
// those of a squared exercise book and a smaller type.
struct FitStep {
  double smallestSquare;
  std::vector<double> clueSizes;
};
const FitStep FitSteps[] = {{7 * PointsPerMm, {10, 9, 8}}, {5 * PointsPerMm, {10, 9, 8, 7.5}}};
constexpr double NaturalClueSize = 10;
constexpr double ClueNumberShare = 0.28;
constexpr double CharacterShare = 0.5;

double Descent(double size) { return DescentShare * size; }

// The title, bold, at the left from top within room: as large as fits down to SmallestTitle,
// then wrapped. Returns the lowest baseline.
double PlaceTitle(PdfPage& page, const std::string& title, double room, const PdfFonts& fonts) {
  const double natural = fonts.bold.Width(title, 1);
  const double size = natural * TitleSize <= room ? TitleSize : std::max(SmallestTitle, room / natural);
  const auto measure = [&](const std::string& s) { return fonts.bold.Width(s, size); };
  double baseline = PageMargin + fonts.bold.ascent * TitleSize;
  bool first = true;
  for (const std::string& line : WrapText(title, room, measure)) {
    if (!first) baseline += size * 1.2;
    first = false;
    page.texts.push_back({PageMargin, baseline, size, true, line});
  }
  return baseline;
}

// A label and the line to write on after it, ending at right on baseline; returns the label's left.
double PlaceField(PdfPage& page, const char* label, double right, double rule, double baseline, const PdfFonts& fonts) {
  const double ruleLeft = right - rule;
  const double labelLeft = ruleLeft - LabelGap - fonts.regular.Width(label, LabelSize);
  page.texts.push_back({labelLeft, baseline, LabelSize, false, label});
  page.rules.push_back({ruleLeft, baseline + 1, right, baseline + 1});
  return labelLeft;
}

double FieldsWidth(const PdfFonts& fonts) {
  return fonts.regular.Width("Name:", LabelSize) + fonts.regular.Width("Form:", LabelSize) + 2 * LabelGap + NameRule +
         FormRule + FieldGap;
}

// "Name:" and "Form:" with their lines, ending at the right margin, the lines shortened where the
// page is too narrow for them; returns the left of the whole.
double PlaceFields(PdfPage& page, double pageWidth, double baseline, const PdfFonts& fonts) {
  const double content = pageWidth - 2 * PageMargin;
  const double labels = FieldsWidth(fonts) - NameRule - FormRule;
  const double shorter = std::min(1.0, std::max(0.0, content - labels) / (NameRule + FormRule));
  const double form = PlaceField(page, "Form:", pageWidth - PageMargin, FormRule * shorter, baseline, fonts);
  return PlaceField(page, "Name:", form - FieldGap, NameRule * shorter, baseline, fonts);
}

// The title at the left, "Name:" and "Form:" with lines at the right of the same line; where that
// leaves the title too little room (narrow paper), the fields go on a line of their own below it.
// Returns the header's bottom.
double BlankHeader(PdfPage& page, const std::string& title, double pageWidth, const PdfFonts& fonts) {
  const double content = pageWidth - 2 * PageMargin;
  const double room = content - FieldsWidth(fonts) - FieldGap;
  const double baseline = PageMargin + fonts.bold.ascent * TitleSize;
  if (room >= content / 3) {
    const double fields = PlaceFields(page, pageWidth, baseline, fonts);
    return PlaceTitle(page, title, fields - FieldGap - PageMargin, fonts) + Descent(TitleSize);
  }
  const double below = PlaceTitle(page, title, content, fonts) + 2 * LabelSize;
  PlaceFields(page, pageWidth, below, fonts);
  return below + Descent(LabelSize);
}

double SolutionHeader(PdfPage& page, const std::string& title, double pageWidth, const PdfFonts& fonts) {
  return PlaceTitle(page, "Solution for: " + title, pageWidth - 2 * PageMargin, fonts) + Descent(TitleSize);
}

// The number in the top-left corner of a square.
PdfText ClueNumber(const PdfRect& square, int number, const PdfFonts& fonts) {
  const double size = ClueNumberShare * square.w;
  const double inset = 0.07 * square.w;
  return {square.x + inset, square.y + inset + fonts.regular.digitHeight * size, size, false, std::to_string(number)};
}

// A character centred in a square, a little below the middle to leave the corner to the number.
PdfText SquareCharacter(const PdfRect& square, char ch, const PdfFonts& fonts) {
  const double size = CharacterShare * square.w;
  const std::string text(1, ch);
  const double x = square.x + (square.w - fonts.regular.Width(text, size)) / 2;
  const double y = square.y + 0.6 * square.h + fonts.regular.digitHeight * size / 2;
  return {x, y, size, false, text};
}

// The grey frame and unused squares, the used squares white and outlined, their numbers, and
// their characters when withCharacters.
void PlaceGridShapes(PdfPage& page, const PageModel& model, const GridPlace& at, const PdfFonts& fonts,
                     bool withCharacters) {
  const PdfRect outer{at.left - at.frame, at.top - at.frame, model.width * at.square + 2 * at.frame,
                      model.height * at.square + 2 * at.frame};
  page.fills.push_back({outer, ShadeGrey});
  page.outlines.push_back(outer);
  for (int y = 1; y <= model.height; ++y) {
    for (int x = 1; x <= model.width; ++x) {
      const PageSquare& square = model.At(x, y);
      if (!square.used) continue;
      const PdfRect rect = at.SquareRect(x, y);
      page.fills.push_back({rect, 1});
      page.outlines.push_back(rect);
      if (square.clueNo != 0) page.texts.push_back(ClueNumber(rect, square.clueNo, fonts));
      if (withCharacters) page.texts.push_back(SquareCharacter(rect, square.character, fonts));
    }
  }
}

double GridBottom(const GridPlace& at, int height) { return at.top + height * at.square + at.frame; }

GridPlace PlaceGridSquares(int width, double square, double pageWidth, double top) {
  GridPlace at;
  at.square = square;
  at.frame = FrameShare * square;
  at.left = (pageWidth - width * square) / 2;
  at.top = top + at.frame;
  return at;
}

}  // namespace

GridPlace PlaceGrid(int width, int height, double pageWidth, double top, double maxHeight) {
  return PlaceGridSquares(width, SquareWithin(width, height, pageWidth, maxHeight), pageWidth, top);
}

namespace {

struct BlankFit {
  double square = 0;
  double clueSize = NaturalClueSize;
};

// The largest grid and clue type with which the lists fit on page one below the grid; when no
// such fit is left, the grid at its largest and the lists running on.
BlankFit FitBlankPage(const PageModel& model, double pageWidth, double pageHeight, double top, double largest,
                      const PdfFonts& fonts) {
  const double down = std::max(model.height, 1) + 2 * FrameShare;
  const double room = pageHeight - PageMargin - top - GapBelowGrid;
  for (const FitStep& step : FitSteps) {
    for (const double size : step.clueSizes) {
      const double square = std::min(largest, (room - ClueListsHeight(model, pageWidth, fonts, size)) / down);
      if (square >= std::min(largest, step.smallestSquare)) return {square, size};
    }
  }
  return {largest, NaturalClueSize};
}

}  // namespace

std::vector<PdfPage> LayOutPages(const PageModel& model, double pageWidth, double pageHeight, const PdfFonts& fonts,
                                 bool blank, bool solution) {
  std::vector<PdfPage> pages;
  PdfPage first;
  const double top = BlankHeader(first, model.title, pageWidth, fonts) + GapBelowHeader;
  // Never larger than the fit of all reckons with, so that its layouts print as it chose them;
  // smaller below a taller header.
  const double largest =
      std::min(PrintedSquare(model.width, model.height, PaperSize{"", pageWidth, pageHeight}),
               SquareWithin(model.width, model.height, pageWidth, GridShare * (pageHeight - PageMargin - top)));
  if (blank) {
    const BlankFit fit = FitBlankPage(model, pageWidth, pageHeight, top, largest, fonts);
    const GridPlace grid = PlaceGridSquares(model.width, fit.square, pageWidth, top);
    PlaceGridShapes(first, model, grid, fonts, false);
    const ListArea area{pageWidth, pageHeight, GridBottom(grid, model.height) + GapBelowGrid, fit.clueSize,
                        [&](PdfPage& page) {
                          return BlankHeader(page, model.title + " (continued)", pageWidth, fonts) + GapBelowHeader;
                        }};
    LayOutClueLists(pages, std::move(first), model, area, fonts);
  }
  if (solution) {
    PdfPage page;
    const double below = SolutionHeader(page, model.title, pageWidth, fonts) + GapBelowHeader;
    PlaceGridShapes(page, model, PlaceGridSquares(model.width, largest, pageWidth, below), fonts, true);
    pages.push_back(std::move(page));
  }
  return pages;
}

}  // namespace gw
