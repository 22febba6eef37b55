#include "files/load_save.h"

namespace gw {

void LoadPuzzle() {}
void SavePuzzle() {}

}  // namespace gw
