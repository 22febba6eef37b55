// Placeholder until the text printout is drawn from the page model.
#include "printing/text_pages.h"

namespace gw {

TextPage BlankPuzzleText(const PageModel&) { return {}; }
std::string SolutionText(const PageModel&) { return {}; }

}  // namespace gw
