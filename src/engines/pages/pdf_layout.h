// Where everything of the typeset printouts goes, as plain shapes and texts in PostScript points
// from the top-left corner of the page; the drawing only copies these onto the PDF.
#pragma once

#include <string>
#include <vector>

#include "base/puzzle/printed_square.h"
#include "engines/pages/font_metrics.h"
#include "engines/pages/page_model.h"

namespace gw {

struct PdfRect {
  double x = 0, y = 0, w = 0, h = 0;
};

struct PdfFill {
  PdfRect rect;
  double grey = 0;  // 0 black to 1 white
};

// A straight thin black line.
struct PdfRule {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct PdfText {
  double x = 0, y = 0;  // the left end of the baseline
  double size = 0;
  bool bold = false;
  std::string text;  // code page 437
};

// Drawn in this order: fills, outlines, rules, texts.
struct PdfPage {
  std::vector<PdfFill> fills;
  std::vector<PdfRect> outlines;
  std::vector<PdfRule> rules;
  std::vector<PdfText> texts;
};

struct PdfFonts {
  FontMetrics regular;
  FontMetrics bold;
};

// The grid's place on a page: square (x, y) covers Left + (x - 1) Square across, Top + (y - 1) down.
struct GridPlace {
  double left = 0, top = 0, square = 0, frame = 0;
  PdfRect SquareRect(int x, int y) const { return {left + (x - 1) * square, top + (y - 1) * square, square, square}; }
};

constexpr double ShadeGrey = 0.72;

// The grid centred across the page below top, its squares as large as the width and maxHeight
// allow. How large the blank page's squares may be at most is PrintedSquare (printed_square.h).
GridPlace PlaceGrid(int width, int height, double pageWidth, double top, double maxHeight);

// The blank puzzle page, then as many pages as its clue lists need, when blank; the solution page
// after them when solution.
std::vector<PdfPage> LayOutPages(const PageModel& model, double pageWidth, double pageHeight, const PdfFonts& fonts,
                                 bool blank, bool solution);

}  // namespace gw
