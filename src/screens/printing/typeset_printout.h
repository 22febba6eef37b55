// The Print command's way to a typeset printer: the page model of a printout instead of its text.
#pragma once

#include "base/puzzle/puzzle.h"
#include "engines/printers/printer.h"

namespace gw {

// For a typeset printer, hands it the printout of the puzzle and returns true; false for a text
// printer. The blank puzzle orders and numbers the entries for good, as its text printout
// does; the solution is numbered on a copy, so that it shows the numbers and changes nothing.
bool PrintTypeset(Puzzle& puzzle, Printout printout);

}  // namespace gw
