// Writing an entry into the grid of a puzzle. The search decides where it may cross.
#pragma once

#include "base/puzzle/puzzle.h"

namespace gw {

// Writes entry e so that its character p lies on (x, y), and records where it lies.
void PlaceEntry(Puzzle& puzzle, int e, int p, int x, int y, bool across);

}  // namespace gw
