// Writing at a position, frames, coloured rectangles, and the two dialogs.
#pragma once

#include <cstddef>
#include <string>

namespace gw {

// Colour numbers of the PC text screen.
enum Colour : int {
  Black = 0,
  Blue = 1,
  Green = 2,
  Cyan = 3,
  Red = 4,
  Magenta = 5,
  Brown = 6,
  LightGrey = 7,
  DarkGrey = 8,
  LightBlue = 9,
  LightGreen = 10,
  LightCyan = 11,
  LightRed = 12,
  LightMagenta = 13,
  Yellow = 14,
  White = 15,
};

// Writes s at (x, y) of the window after blanking the row from x to the window's edge.
void WriteLineAt(int x, int y, const std::string& s);
void WriteAt(int x, int y, const std::string& s);
// A double-line frame with corners (left, top) and (right, top + height), in the window.
void DrawFrame(int left, int top, int right, int height);
// Clears the screen rectangle (left, top)-(left + width, top + height) to colour.
void ClearArea(int left, int top, int width, int height, int colour);
// Makes a box width wide and height high from screen row top, centred on the screen, the active
// window, cleared to back with the text colour text; the caller writes its lines and then its
// frame, DrawFrame(2, 1, width, height), and returns the window to the full screen.
void OpenCentredBox(int width, int top, int height, int text, int back);
// The longest message and question that fit their boxes on the screen; longer ones are cut.
inline constexpr std::size_t MessageBoxRoom = 75;
inline constexpr std::size_t QuestionBoxRoom = 72;
// A white-on-red box in the middle of the screen; waits for any key. Messages made for any
// reader (a file's fault, a command's line) are kept without the blanks that pad them inside
// the box and take OneBlank; the screens' own texts carry their padding as they are shown.
enum class BoxPadding { AsGiven, OneBlank };
void MessageBox(const std::string& msg, BoxPadding padding = BoxPadding::AsGiven);
// A yellow-on-green question whose top edge is on screen row row; returns 'Y' or 'N'.
char AskYesNo(int row, const std::string& question);

}  // namespace gw
