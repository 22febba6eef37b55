// The text printouts drawn from the page model: code page 437 bytes, CR LF, a form feed per page.
#pragma once

#include <string>
#include <vector>

#include "engines/pages/clue_lists.h"
#include "engines/pages/page_model.h"

namespace gw {

struct TextPage {
  std::string bytes;
  std::vector<LayoutProblem> problems;  // what the clue layout could not do, in table order
};

// The title line, the boxed grid with its clue numbers, and the two clue lists side by side.
TextPage BlankPuzzleText(const PageModel& model);
// "Solution for:" and the title, and the grid's characters.
std::string SolutionText(const PageModel& model);

// The blank grid as characters: rows 0 to 3 x Height + 1, each of 3 x Width + 2 characters,
// with the frame, the shaded squares not used and the boxed used ones with their numbers.
using GridPicture = std::vector<std::string>;
GridPicture BuildGridPicture(const PageModel& model);
// The blank puzzle page around two lists already laid out.
std::string BlankPuzzlePage(const PageModel& model, const ClueColumn& across, const ClueColumn& down);

}  // namespace gw
