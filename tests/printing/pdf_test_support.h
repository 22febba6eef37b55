// Puzzles and fonts for the tests of the typeset printouts.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engines/pages/font_metrics.h"
#include "engines/pages/page_model.h"

namespace gw::test {

// Every character advance wide (for a 1 pt font), so that widths can be counted by hand.
FontMetrics EvenMetrics(double advance);

// The clue of the forty-entry puzzle for entry k (from 1), 'A' or 'D': a token of its own at its
// start and one at its end ("A07 ... zA07"), filled up to 96 characters.
std::string FortyClue(char dir, int k);
// A 24 by 14 puzzle with 20 entries across (3 digits, odd rows 1 to 9) and 20 down (2 digits, in
// the columns 17 to 23), none crossing, each with its FortyClue.
void FortyEntryPuzzle(Puzzle& puzzle);

// The page model of puzzle after the print order, as the Print command builds it.
PageModel PrintedModel(Puzzle& puzzle);

// Writes bytes to path and returns path.
std::filesystem::path Saved(const std::filesystem::path& path, const std::string& bytes);

}  // namespace gw::test
