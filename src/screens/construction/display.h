// The puzzle on one screen: title, grid, placed count, grid size and unplaced entries.
#pragma once

namespace gw {

// The puzzle and a wait for a key; F9 there lays it out again by the fit of all and shows
// the new layout. True when it did.
bool ShowPuzzle();

}  // namespace gw
