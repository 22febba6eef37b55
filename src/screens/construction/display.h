// The puzzle on one screen: title, grid, placed count, grid size and unplaced entries.
#pragma once

#include <optional>

#include "screens/session/session.h"

namespace gw {

// The puzzle and a wait for a key; F9 there lays it out again by the fit of all and shows
// the new layout. After F9, the item the fit of all leads the menu to; nothing without it.
// fitAllDone: the layout is the fit of all's own, so F9 is not offered to place more.
std::optional<CommandId> ShowPuzzle(Session& session, bool fitAllDone = false);

}  // namespace gw
