#include "editing/enter_clues.h"

namespace gw {

void EnterClues() {}

}  // namespace gw
