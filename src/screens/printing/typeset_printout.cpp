/*
 * Asks the printer's kind first, so a text printer costs no cutting of the model.
 */
#include "screens/printing/typeset_printout.h"

namespace gw {

bool PrintTypeset(const PageModel& model, Printout printout) {
  if (!PrinterTypesets()) return false;
  TypesetPrintout(CutToUsedSquares(model), printout);
  return true;
}

}  // namespace gw
