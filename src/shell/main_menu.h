// The home screen: title bar, framed menu of seven items, status bar of function keys.
#pragma once

namespace gw {

// Command codes of the status-bar keys.
constexpr int SaveCode = 100;
constexpr int ShowCode = 101;
constexpr int FilesCode = 102;
constexpr int AutoFitCode = 103;
constexpr int HelpCode = 104;
constexpr int FitAllCode = 105;

// Draws the home screen and reads keys until a command is chosen (left in
// MenuChoice) or Esc is pressed (QuitAsked).
void MainMenu();
void TitleBar();
void MenuFrame();
void StatusBar();
void DrawMenuItems();

}  // namespace gw
