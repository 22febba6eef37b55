/*
 * Draws two pages on the text screen, the start box and the help page, and holds each until a key
 * is read. Both set a window and colours, then write centred lines at positions counted inside
 * that window. The window and colours are shared screen state, so what one page leaves set is what
 * the next drawing meets.
 */
#include "shell/start_help.h"

#include "base/toolkit/utilities.h"
#include "screens/console/boxes.h"
#include "screens/console/console.h"

namespace gw {
namespace {

// Rows count from the top of the help window, where row 1 holds the heading; skipped rows, such as
// 4 and 11, stay blank.
struct HelpLine {
  int row;
  const char* text;
};

// clang-format off
constexpr HelpLine HelpLines[] = {
    {3, "You may chose options from the menu or the status bar at the bottom."},
    {5, "To chose from the status bar, just press the appropriate key,"},
    {6, "F2 to save your work, F4 to see your work so far etc."},
    {7, "F9 fits them all: a search for a grid that holds every number."},
    {8, "To select from the menu, you must first highlight the option you want."},
    {9, "You can do this by using the number keys or the up and down arrow keys."},
    {10, "The highlighted option can be selected by pressing <RETURN> or <ENTER>."},
    {12, "To start select option 1, \"Create\"  by pressing \"1\" and <RETURN>."},
    {13, "After entering your puzzle, you must then select \"Enter Clues\"."},
    {14, "You may then save your work, if you wish, by pressing F2."},
    {15, "Finally, a blank grid and/or the solution, may be printed out, by"},
    {16, "selecting option 7."},
    {18, "Press any key to continue..."},
};
// clang-format on

constexpr int HelpWidth = 73;

}  // namespace

unsigned char StartBox(const std::string& banner) {
  CursorOff();
  SetWindow(1, 5, 80, 22);
  SetBackColour(Green);
  ClearWindow();
  SetTextColour(White);
  WriteLineAt(3, 2, CentreText(banner, 74));
  WriteLineAt(3, 16, "  Press B if you have a monochrome (B/W) screen, any other key for colour.");
  WriteLineAt(33, 17, "Hit a key...");
  SetTextColour(Black);
  DrawFrame(2, 1, 79, 17);
  const unsigned char key = ReadWholeKey();
  SetWindow(1, 1, 80, 25);
  return key;
}

// Leaves its own window set on return, where StartBox goes back to the full screen, so a caller
// must set a window before drawing elsewhere.
void HelpScreen(const Palette& palette) {
  ClearWindow();
  SetBackColour(palette.back);
  SetTextColour(palette.text);
  DrawFrame(3, 2, 78, 21);
  // Columns 4 to 76 make the 73 columns of HelpWidth; change both together.
  SetWindow(4, 4, 76, 22);
  ClearWindow();
  SetTextColour(LightGreen);
  WriteLineAt(1, 1, CentreText("Gridwise Cross" + Noun + " Constructor - HELP!", HelpWidth));
  SetTextColour(palette.text);
  for (const HelpLine& line : HelpLines) WriteLineAt(1, line.row, CentreText(line.text, HelpWidth));
  ReadWholeKey();
}

}  // namespace gw
