// Keeps an unsaved puzzle when the program is hung up or terminated.
#pragma once

namespace gw {

// Writes the puzzle to RESCUE.GWF, or the first free RESCUE1.GWF, RESCUE2.GWF, ...,
// when it has unsaved changes. Line 5 keeps the puzzle's own name, or names the rescue
// file when the puzzle has none. Never throws, never touches the screen, allocates nothing
// and makes only async-signal-safe calls, so a signal handler may call it.
void WriteRescueFile();

}  // namespace gw
