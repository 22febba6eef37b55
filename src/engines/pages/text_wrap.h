// Breaking a text into lines that fit a width, as the typeset clue lists need.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace gw {

// The width of a text, in whatever unit the lines are measured in.
using MeasureText = std::function<double(const std::string&)>;

// text broken at blanks into lines no wider than width; a word wider than width on its own is
// broken between characters, so nothing is ever left out. Runs of blanks count as one; an
// empty text is one empty line.
std::vector<std::string> WrapText(const std::string& text, double width, const MeasureText& measure);

}  // namespace gw
