/*
 * Resets the puzzle, the unsaved flag and the menu, but leaves palette and refit as they stand.
 */
#include "screens/session/session.h"

namespace gw {

void ResetSession(Session& session) {
  ResetPuzzle(session.puzzle);
  session.unsaved = false;
  session.menu = MenuState{CreateItem, CreateItem};
}

}  // namespace gw
