#include "base/puzzle/printed_square.h"

#include <algorithm>

namespace gw {
namespace {

// The header's line of title as far as its deepest descent, for a font whose ascent is at most
// its size: at least what the page's own header takes.
constexpr double OneLineHeader = TitleSize * (1 + DescentShare);

}  // namespace

double SquareWithin(int columns, int rows, double pageWidth, double room) {
  const double across = std::max(columns, 1) + 2 * FrameShare;
  const double down = std::max(rows, 1) + 2 * FrameShare;
  return std::min({LargestSquare, (pageWidth - 2 * PageMargin) / across, room / down});
}

double PrintedSquare(int columns, int rows, const PaperSize& paper) {
  const double top = PageMargin + OneLineHeader + GapBelowHeader;
  return SquareWithin(columns, rows, paper.width, GridShare * (paper.height - PageMargin - top));
}

}  // namespace gw
