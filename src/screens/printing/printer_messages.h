// The printer's messages and the clue layout's problems in their boxes, padded as Print shows them.
#pragma once

#include "engines/printing/clue_lists.h"
#include "engines/printing/printer.h"

namespace gw {

void ShowPrinterMessage(const PrinterMessage& message);
void ShowLayoutProblem(LayoutProblem problem);

}  // namespace gw
