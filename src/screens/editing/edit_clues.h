// Change single clues and the title from the list of entries.
#pragma once

#include "screens/session/session.h"

namespace gw {

CommandId EditCluesAndTitle(Session& session);

}  // namespace gw
