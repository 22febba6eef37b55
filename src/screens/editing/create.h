// Create a new puzzle from a title, a grid size and a list of entries.
#pragma once

#include "screens/session/session.h"

namespace gw {

// Returns where the menu goes on: Enter clues once there are entries.
CommandId CreatePuzzle(Session& session);

}  // namespace gw
