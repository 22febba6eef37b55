// The home screen: title bar, framed menu of items, status bar of function keys, drawn from
// the command table.
#pragma once

#include "screens/construction/menu_item.h"  // the codes MainMenu leaves in MenuChoice

namespace gw {

enum class MenuOutcome { Chosen, QuitAsked };

// Draws the home screen and reads keys until a command is chosen (left in
// MenuChoice) or Esc is pressed.
[[nodiscard]] MenuOutcome MainMenu();
void TitleBar();
void MenuFrame();
void StatusBar();
void DrawMenuItems();

}  // namespace gw
