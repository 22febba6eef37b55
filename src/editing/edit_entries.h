// Replace, delete and add entries, change the grid size, and construct again.
#pragma once

namespace gw {

void EditEntries();

}  // namespace gw
