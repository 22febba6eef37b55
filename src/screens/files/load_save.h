// The Load and Save commands.
#pragma once

#include "screens/session/session.h"

namespace gw {

// Each returns where the menu goes on.
MenuItem LoadPuzzle(Session& session);
MenuItem SavePuzzle(Session& session);

}  // namespace gw
