// The puzzle in the open ipuz crossword format, drawn from the page model.
#pragma once

#include <nlohmann/json.hpp>

#include "printing/page_model.h"

namespace gw {

// The ipuz document (version 2, kind crossword#1); without the solution, no answers at all.
nlohmann::json IpuzDocument(const PageModel& model, bool withSolution);

}  // namespace gw
