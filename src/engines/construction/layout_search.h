// The search behind the fit of all, on a board of its own.
#pragma once

#include <vector>

#include "base/puzzle/puzzle.h"
#include "engines/construction/fit_all.h"
#include "engines/construction/layout_board.h"

namespace gw {

// The best layout by LayoutScore that the search finds for the entries of puzzle in its grid
// within the options' effort, moved to the middle of the grid. Each seed, a layout of the same
// entries in the same grid, counts where it can be laid again whole by the rules.
Layout SearchLayout(const Puzzle& puzzle, const std::vector<Puzzle>& seeds, const FitAllOptions& options);

}  // namespace gw
