// Create a new puzzle from a title, a grid size and a list of entries.
#pragma once

namespace gw {

void CreatePuzzle();

}  // namespace gw
