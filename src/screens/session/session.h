// What the screens share while the program runs: the puzzle being made (with the kind of
// screen, which its file keeps), whether it is saved, the colours of the screen and where the
// home menu stands. The program makes one at start-up and passes it to every screen and
// command of the home menu.
#pragma once

#include "base/puzzle/puzzle.h"
#include "screens/session/menu_item.h"

namespace gw {

// The colours of text and background every screen starts from.
struct Palette {
  int text = 0;
  int back = 0;
};

struct MenuState {
  CommandId choice = CreateItem;  // the item highlighted, or the command of the key just pressed
  MenuItem last = CreateItem;     // the last of the seven items chosen
};

// Each Refit starts from the next entry with the next start row.
struct RefitRotation {
  int start = 0;
  int pass = 0;
};

struct Session {
  Puzzle puzzle;
  bool unsaved = false;
  Palette palette;
  MenuState menu;
  RefitRotation refit;
};

// A new, empty puzzle with nothing to save; the menu back on its first item.
void ResetSession(Session& session);

}  // namespace gw
