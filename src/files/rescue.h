// Keeps an unsaved puzzle when the program is hung up or terminated.
#pragma once

namespace gw {

// Writes the puzzle to RESCUE.GWF, or the first free RESCUE1.GWF, RESCUE2.GWF, ...,
// when it has unsaved changes. Safe to call from the hangup path, never throws.
void WriteRescueFile();

}  // namespace gw
