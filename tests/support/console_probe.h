// The cursor as the screens place it, relative to the active window, read back from the
// console's screen position for the tests.
#pragma once

#include "screens/console/console.h"

namespace gw {

inline int WhereX() { return CursorScreenX() - WindowLeft() + 1; }
inline int WhereY() { return CursorScreenY() - WindowTop() + 1; }

}  // namespace gw
