// The printer's messages and the clue layout's problems in their boxes, padded as Print shows them.
#pragma once

#include "engines/pages/clue_lists.h"
#include "engines/printers/printer.h"
#include "screens/session/session.h"

namespace gw {

void ShowPrinterMessage(const PrinterMessage& message);
// What the end of a print job said: a report of several lines, or of a job done, on a clear screen.
void ShowJobReport(const PrinterMessage& message, const Palette& palette);
void ShowLayoutProblem(LayoutProblem problem);

}  // namespace gw
