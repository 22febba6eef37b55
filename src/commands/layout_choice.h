// How gridwise new and gridwise fit lay a puzzle out: --fit all|quick, --size WxH|auto and
// --effort N.
#pragma once

#include <string>

#include "base/puzzle/puzzle.h"
#include "base/toolkit/outcome.h"

namespace gw {

struct LayoutChoice {
  bool quick = false;     // Create's construction, as it is
  bool autoSize = false;  // a 24 by 14 search, then the grid cut to the used squares
  bool sized = false;     // a size was given
  int width = MaxGridWidth;
  int height = MaxGridHeight;
  int effort = 1;  // times the fit of all's own work
};

constexpr int MostEffort = 100;

// "3 to 24 across, 3 to 14 down", and a grid's size as "24x14", for help and messages.
std::string GridSizeRange();
std::string GridSizeText(int width, int height);
std::string LargestGridSize();

// Reads the value of --fit, --size or --effort into choice, or says the problem.
Status TakeFitOption(const std::string& value, LayoutChoice& choice);
Status TakeSizeOption(const std::string& value, LayoutChoice& choice);
Status TakeEffortOption(const std::string& value, LayoutChoice& choice);
// The line of --help for --effort, in the column given.
std::string EffortHelp(int column);

// Sorts the entries as Create does and lays them out as chosen, in the grid size chosen
// (or the puzzle's own); or why nothing could be placed.
Status LayOut(Puzzle& puzzle, const LayoutChoice& choice);

// "Placed P of N numbers in a WxH grid.", then "Not placed: ..." when some are left out, each
// with why: "Not placed: 87 (shares no digit with any placed number)".
std::string LayoutSummary(const Puzzle& puzzle);

}  // namespace gw
