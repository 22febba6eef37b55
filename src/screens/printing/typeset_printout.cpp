#include "screens/printing/typeset_printout.h"

#include "base/puzzle/puzzle_state.h"

namespace gw {

bool PrintTypeset(Printout printout) {
  if (!PrinterTypesets()) return false;
  if (printout == Printout::Blank) {
    PreparePrintOrder(Puzzle);
    TypesetPrintout(CutToUsedSquares(BuildPageModel(Puzzle)), printout);
  } else {
    PuzzleState numbered = Puzzle;
    PreparePrintOrder(numbered);
    TypesetPrintout(CutToUsedSquares(BuildPageModel(numbered)), printout);
  }
  return true;
}

}  // namespace gw
