// The puzzle on one screen: title, grid, placed count, grid size and unplaced entries.
#pragma once

#include <optional>

#include "screens/session/session.h"

namespace gw {

// The puzzle and a wait for a key; F9 there lays it out again by the fit of all and shows
// the new layout. After F9, the item the fit of all leads the menu to; nothing without it.
std::optional<MenuItem> ShowPuzzle(Session& session);

}  // namespace gw
