// The Print command's way to a typeset printer: the page model of a printout instead of its text.
#pragma once

#include "engines/pages/page_model.h"
#include "engines/printers/printer.h"

namespace gw {

// For a typeset printer, hands it the printout of model, cut to its used squares, and returns
// true; false for a text printer.
bool PrintTypeset(const PageModel& model, Printout printout);

}  // namespace gw
