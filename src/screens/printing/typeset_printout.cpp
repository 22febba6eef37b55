/*
 * Hands a typeset printer the page model of the puzzle, which must be ordered and numbered before
 * the model is built and cut to its used squares.
 */
#include "screens/printing/typeset_printout.h"

#include "base/puzzle/puzzle.h"

namespace gw {

bool PrintTypeset(Puzzle& puzzle, Printout printout) {
  if (!PrinterTypesets()) return false;
  if (printout == Printout::Blank) {
    PreparePrintOrder(puzzle);
    TypesetPrintout(CutToUsedSquares(BuildPageModel(puzzle)), printout);
  } else {
    Puzzle numbered = puzzle;
    PreparePrintOrder(numbered);
    TypesetPrintout(CutToUsedSquares(BuildPageModel(numbered)), printout);
  }
  return true;
}

}  // namespace gw
