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
  double X = 0, Y = 0, W = 0, H = 0;
};

struct PdfFill {
  PdfRect Rect;
  double Grey = 0;  // 0 black to 1 white
};

// A straight thin black line.
struct PdfRule {
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

struct PdfText {
  double X = 0, Y = 0;  // the left end of the baseline
  double Size = 0;
  bool Bold = false;
  std::string Text;  // code page 437
};

// Drawn in this order: fills, outlines, rules, texts.
struct PdfPage {
  std::vector<PdfFill> Fills;
  std::vector<PdfRect> Outlines;
  std::vector<PdfRule> Rules;
  std::vector<PdfText> Texts;
};

struct PdfFonts {
  FontMetrics Regular;
  FontMetrics Bold;
};

// The grid's place on a page: square (x, y) covers Left + (x - 1) Square across, Top + (y - 1) down.
struct GridPlace {
  double Left = 0, Top = 0, Square = 0, Frame = 0;
  PdfRect SquareRect(int x, int y) const { return {Left + (x - 1) * Square, Top + (y - 1) * Square, Square, Square}; }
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
