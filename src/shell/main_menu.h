// The home screen: title bar, framed menu of items, status bar of function keys, drawn from
// the command table.
#pragma once

#include "screens/session/session.h"

namespace gw {

enum class MenuOutcome { Chosen, QuitAsked };

// Draws the home screen and reads keys until a command is chosen (left in the session's
// menu choice) or Esc is pressed (the choice back on the last item).
[[nodiscard]] MenuOutcome MainMenu(Session& session);
void TitleBar(const Palette& palette);
void MenuFrame();
void StatusBar(const Palette& palette);
void DrawMenuItems(const Session& session);

}  // namespace gw
