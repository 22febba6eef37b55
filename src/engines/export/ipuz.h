// The puzzle in the open ipuz crossword format, drawn from the page model.
#pragma once

#include <nlohmann/json.hpp>

#include "engines/pages/page_model.h"

namespace gw {

// How the title and the clues are written. ipuz defines its strings as HTML, so a file has
// &, < and > as entities; the web page sets its texts as plain text, so it takes them as typed.
enum class IpuzText { Html, Plain };

// The ipuz document (version 2, kind crossword#1); without the solution, no answers at all.
nlohmann::json IpuzDocument(const PageModel& model, bool withSolution, IpuzText text = IpuzText::Html);

}  // namespace gw
