#include "construction/display.h"

namespace gw {

void ShowPuzzle() {}

}  // namespace gw
