#include "editing/edit_clues.h"

namespace gw {

void EditCluesAndTitle() {}

}  // namespace gw
