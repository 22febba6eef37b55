// A self-contained web page on which pupils solve the puzzle in a browser.
#pragma once

#include <string>

#include "engines/pages/page_model.h"

namespace gw {

// One HTML file that embeds the puzzle as its ipuz data and loads nothing from outside.
std::string HtmlPage(const PageModel& model, bool withSolution);

}  // namespace gw
