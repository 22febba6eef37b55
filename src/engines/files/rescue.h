// Keeps an unsaved puzzle when the program has to end without the user's word: a hangup,
// a termination, any other signal that ends a process, a crash.
#pragma once

#include <string>

#include "base/puzzle/puzzle.h"

namespace gw {

// Keeps the file bytes of puzzle ready for that moment; called wherever the puzzle is whole
// (before each screen is shown). Without unsaved changes there is nothing to keep.
void PrepareRescue(const Puzzle& puzzle, bool unsaved);

// Writes the bytes last prepared to RESCUE.GWF, or the first free RESCUE1.GWF, RESCUE2.GWF,
// ..., in the current folder; where that folder cannot take it, in $HOME, then in $TMPDIR or
// /tmp. Line 5 keeps the puzzle's own name, or names the rescue file when the puzzle has none.
// Returns the line for standard error that says where it went, or that it could not be
// written; null when there was nothing to rescue. Allocates nothing and makes only
// async-signal-safe calls, so a signal handler may call it.
const char* WriteRescueFile();

// Whether name is one that a rescue file gets (RESCUE.GWF, RESCUE1.GWF, ...), in any case.
bool IsRescueFileName(const std::string& name);

// The rescue file in the current folder that was written last; empty when there is none.
std::string NewestRescueFile();

}  // namespace gw
