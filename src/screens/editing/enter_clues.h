// Enter a clue for every entry in turn.
#pragma once

namespace gw {

void EnterClues();
// The fixed part of the clue screen; leaves the window of prompts and replies active.
void DrawClueScreen();

}  // namespace gw
