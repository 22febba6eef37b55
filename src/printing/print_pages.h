// The bytes of the two printouts: the blank puzzle page and the solution page.
#pragma once

#include <string>
#include <vector>

#include "printing/clue_lists.h"

namespace gw {

// The blank grid as characters: rows 0 to 3 x GridHeight + 1, each of 3 x GridWidth + 2 characters.
using GridPicture = std::vector<std::string>;

// The frame, the shaded empty squares and the boxed used squares.
GridPicture BuildGridPicture();
// Each placed entry's ClueNo in the top-left corner of its start square, in table order.
void WriteClueNumbers(GridPicture& picture);

// The title line, the picture, the heading and the two lists side by side, then the form feed.
std::string BlankPuzzlePage(const GridPicture& picture, const ClueColumn& across, const ClueColumn& down);
// The title and the grid's characters, then the form feed.
std::string SolutionPage();

}  // namespace gw
