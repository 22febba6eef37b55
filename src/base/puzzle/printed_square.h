// How large a grid's squares print: the one rule that the typeset pages draw by and that the
// fit of all shapes its layouts for, so that the two always agree.
#pragma once

#include <string>

namespace gw {

struct PaperSize {
  std::string name;  // "a4", "letter", ...
  double width = 0;  // in PostScript points
  double height = 0;
};

inline const PaperSize A4Paper{"a4", 595.276, 841.89};

constexpr double PointsPerMm = 72 / 25.4;
constexpr double LargestSquare = 15 * PointsPerMm;
constexpr double PageMargin = 15 * PointsPerMm;
constexpr double FrameShare = 1.0 / 3;  // of a square, the grid's shaded frame on each side
constexpr double TitleSize = 14;
constexpr double DescentShare = 0.24;  // of a font's size, below the baseline
constexpr double GapBelowHeader = 14;
constexpr double GridShare = 0.6;  // of the room below the header, so that clues start on page one

// The side, in points, of the largest square (at most LargestSquare) with which columns by rows
// squares and their frame fit across a page pageWidth wide, within its margins, and into room.
double SquareWithin(int columns, int rows, double pageWidth, double room);

// The side, in points, of a square of a grid of columns by rows on the blank puzzle page of
// paper: as large as the page's width and the grid's share of its height allow below a title
// of one line, and never above LargestSquare.
double PrintedSquare(int columns, int rows, const PaperSize& paper);

}  // namespace gw
