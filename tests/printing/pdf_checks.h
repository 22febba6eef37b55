// Checks of a printed PDF against the page model it was drawn from, read back through poppler
// (pixels and word boxes), so that the library tests and the real program's tests share them.
#pragma once

#include <filesystem>

#include "engines/pages/page_model.h"

namespace gw::test {

// Every square's middle white where used and grey where not, on a page with the grid.
void ExpectSquaresDrawn(const std::filesystem::path& pdf, int page, const PageModel& model);
// Each clue number in the top-left quarter of its start square, and no other number in the grid.
void ExpectNumbersAtStartSquares(const std::filesystem::path& pdf, int page, const PageModel& model);
// Each used square's character in its middle, and nothing in the middle of the others.
void ExpectCharactersInSquares(const std::filesystem::path& pdf, int page, const PageModel& model);
// The forty-entry puzzle's clues, every word in order, the Across ones in the left column and the
// Down ones in the right, over the blank puzzle's first listPages pages.
void ExpectFortyCluesInTheirColumns(const std::filesystem::path& pdf, int listPages);

}  // namespace gw::test
