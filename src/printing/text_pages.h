// The text printouts drawn from the page model: code page 437 bytes, CR LF, a form feed per page.
#pragma once

#include <string>
#include <vector>

#include "printing/page_model.h"

namespace gw {

// What the clue layout of the text printout could not do, in the order it happened.
enum class LayoutProblem { WordTooLong, ColumnFull };

struct TextPage {
  std::string Bytes;
  std::vector<LayoutProblem> Problems;
};

// The title line, the boxed grid with its clue numbers, and the two clue lists side by side.
TextPage BlankPuzzleText(const PageModel& model);
// "Solution for:" and the title, and the grid's characters.
std::string SolutionText(const PageModel& model);

}  // namespace gw
