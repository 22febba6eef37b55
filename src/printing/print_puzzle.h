// The Print command: the blank puzzle with its clue lists, and the solution.
#pragma once

namespace gw {

void PrintPuzzle();

}  // namespace gw
