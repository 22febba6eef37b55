#include "editing/create.h"

namespace gw {

void CreatePuzzle() {}

}  // namespace gw
