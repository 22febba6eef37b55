// The Load and Save commands.
#pragma once

#include "screens/session/session.h"

namespace gw {

// Each returns where the menu goes on.
CommandId LoadPuzzle(Session& session);
CommandId SavePuzzle(Session& session);

}  // namespace gw
