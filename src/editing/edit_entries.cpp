#include "editing/edit_entries.h"

namespace gw {

void EditEntries() {}

}  // namespace gw
