// Enter a clue for every entry in turn.
#pragma once

namespace gw {

void EnterClues();

}  // namespace gw
