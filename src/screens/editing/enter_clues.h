// Enter a clue for every entry in turn.
#pragma once

#include "screens/session/session.h"

namespace gw {

CommandId EnterClues(Session& session);
// The fixed part of the clue screen; leaves the window of prompts and replies active.
void DrawClueScreen(const Palette& palette);

}  // namespace gw
