// The Load and Save commands.
#pragma once

namespace gw {

void LoadPuzzle();
void SavePuzzle();

}  // namespace gw
