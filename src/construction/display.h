// The puzzle on one screen: title, grid, placed count, grid size and unplaced entries.
#pragma once

namespace gw {

void ShowPuzzle();

}  // namespace gw
