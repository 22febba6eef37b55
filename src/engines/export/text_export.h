// The text printout as a text file: the blank puzzle and the solution in UTF-8 with LF line ends.
#pragma once

#include <string>
#include <vector>

#include "engines/pages/page_model.h"
#include "engines/pages/text_pages.h"

namespace gw {

// Printer bytes (code page 437, CR LF) as UTF-8 with LF; the form feed ending each page stays.
std::string PrintoutAsUtf8(const std::string& printout);

struct TextExport {
  std::string text;
  std::vector<LayoutProblem> problems;  // of the blank puzzle's clue lists
};

// The blank puzzle page, then the solution page unless it is left out; no test blank.
TextExport TextPrintout(const PageModel& model, bool withSolution);

}  // namespace gw
