// The text console: an 80 by 25 screen of cells with an active window, a cursor
// and current colours, drawn in memory and shown through the terminal back end.
// Coordinates are 1-based; positions are relative to the active window.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "base/toolkit/nearest_text.h"
#include "screens/console/terminal.h"

namespace gw {

// Makes (x1, y1)-(x2, y2), screen coordinates, the active window and homes the
// cursor. An empty rectangle, or one that leaves the screen, is ignored.
void SetWindow(int x1, int y1, int x2, int y2);
void ClearWindow();
void ClearToLineEnd();
// Moves the cursor inside the window; a position outside it is ignored.
void MoveCursor(int x, int y);
void SetTextColour(int colour);
// Only the low three bits count: 11 selects cyan.
void SetBackColour(int colour);

void WriteText(const std::string& text);
void WriteText(char ch);
void WriteText(int number);
void WriteLine(const std::string& text);
void WriteLine(char ch);
void WriteLine(int number);
void WriteLine();

// Reads a line with echo and backspace until Return; the result keeps its first
// maxLength characters. The cursor ends at the start of the next row. Characters that code
// page 437 lacks are written as the line's nearest text (ToNearestCp437), which the echo
// shows as it is typed; Backspace takes back one typed character with all of its text.
std::string ReadLine(std::size_t maxLength);
// A line read by ReadLineUntil: ended by Return, or by its stop key with the text so far.
struct LineReply {
  std::string text;
  bool stopped = false;
  std::vector<TextChange> changes;  // where text holds other characters than were typed
  std::u32string typed;             // the characters typed, to go on from after the stop key
};
// ReadLine with the changes that the nearest text made.
LineReply ReadLineReply(std::size_t maxLength);
// ReadLineReply that takes no more than limit characters: a key past them rings the bell and
// is not echoed, so that the user sees what is kept.
LineReply ReadLineUpTo(std::size_t limit);
// ReadLine that goes on from a reply stopped before (or a text the caller wrote), already
// echoed before the cursor, and that also ends when the extended key stopKey is pressed: then
// the cursor stays after the text, and the text is whole, for the caller to go on with.
LineReply ReadLineUntil(std::size_t maxLength, const LineReply& from, unsigned char stopKey);
LineReply ReadLineUntil(std::size_t maxLength, const std::string& typed, unsigned char stopKey);
// Takes the last count echoed characters off the screen, as Backspace does.
void UnechoText(std::size_t count);
void RingBell();
// Reads one key without echo; an extended key comes as 0, then its code.
unsigned char ReadKey();
// Reads one key press whole: an extended key counts as its second code.
unsigned char ReadWholeKey();

// Whether the user pressed Esc within ms (0: a key already waiting), for work that runs on
// while the user may stop it; another key is passed over.
bool EscPressedWithin(int ms);
// Shows the screen now: used where the program shows progress without waiting.
void PresentScreen();

void SetCursorVisible(bool visible);
void CursorOff();
void CursorOn();
bool CursorVisible();
// False on a terminal with neither colours nor bold, where every part of the colour screen
// would look alike: the colour choice is shown as the monochrome screen there.
bool ColourScreenReadable();

// Read-back, for the back ends and the tests.
const Cell& ScreenCell(int x, int y);  // screen coordinates
int CursorScreenX();
int CursorScreenY();
int WindowLeft();  // the active window's first column and row
int WindowTop();

// Puts the console back to its power-on state (blank grey-on-black screen,
// full-screen window), for the start of the program and for tests.
void ResetConsole();

}  // namespace gw
