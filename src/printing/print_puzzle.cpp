#include "printing/print_puzzle.h"

namespace gw {

void PrintPuzzle() {}

}  // namespace gw
