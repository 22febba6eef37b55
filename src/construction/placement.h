// Writing an entry into the grid of a puzzle, and the tests of where it may cross.
#pragma once

#include "puzzle/puzzle_state.h"

namespace gw {

// Writes entry e so that its character p lies on (x, y), and records where it lies.
void PlaceEntry(PuzzleState& puzzle, int e, int p, int x, int y, bool across);
// Whether entry e may lie across (down) with its character p on the crossing square (x, y).
bool CanPlaceAcross(const PuzzleState& puzzle, int e, int p, int x, int y);
bool CanPlaceDown(const PuzzleState& puzzle, int e, int p, int x, int y);

}  // namespace gw
