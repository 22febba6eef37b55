/*
 * Draws text, frames and modal boxes through the console's cursor, window and colour state, which
 * all callers share. Both dialogs fit their text, derive the box width from it, open a window,
 * write the lines and then the frame, and block on a key. They finish by restoring the full-screen
 * window, but leave their colours set and repaint nothing they covered.
 */
#include "screens/console/boxes.h"

#include "base/toolkit/utilities.h"
#include "screens/console/console.h"

namespace gw {
namespace {

// A box text kept to the lengths whose box fits on the screen with its frame and its
// second line: a longer one keeps its first characters, a shorter one gets blanks after it.
std::string FittedText(const std::string& text, std::size_t shortest, std::size_t longest) {
  if (text.size() > longest) return text.substr(0, longest);
  if (text.size() < shortest) return text + std::string(shortest - text.size(), ' ');
  return text;
}

// Leaves the cursor on column right without writing there, so the caller adds the closing corner.
void FrameEdge(int left, int right, int row, char leftCorner) {
  MoveCursor(left, row);
  WriteText(leftCorner);
  for (int x = left + 1; x <= right - 1; ++x) WriteText('\xCD');
}

}  // namespace

void WriteLineAt(int x, int y, const std::string& s) {
  MoveCursor(x, y);
  ClearToLineEnd();
  MoveCursor(x, y);
  WriteText(s);
}

void WriteAt(int x, int y, const std::string& s) {
  MoveCursor(x, y);
  WriteText(s);
}

void DrawFrame(int left, int top, int right, int height) {
  FrameEdge(left, right, top, '\xC9');
  WriteText('\xBB');  // at the cursor, which is column right whenever right >= left + 2
  for (int row = top + 1; row <= top + height - 1; ++row) {
    WriteAt(left, row, "\xBA");
    WriteAt(right, row, "\xBA");
  }
  FrameEdge(left, right, top + height, '\xC8');
  WriteAt(right, top + height, "\xBC");
}

void ClearArea(int left, int top, int width, int height, int colour) {
  SetBackColour(colour);
  SetWindow(left, top, left + width, top + height);
  ClearWindow();
  SetWindow(1, 1, ScreenWidth, ScreenHeight);
}

void OpenCentredBox(int width, int top, int height, int text, int back) {
  const int left = 40 - width / 2;
  SetWindow(left, top, left + width, top + height);
  SetBackColour(back);
  SetTextColour(text);
  ClearWindow();
}

void MessageBox(const std::string& text, BoxPadding padding) {
  // The blanks are added before fitting, so they count towards the limit: 74 characters become 76
  // and lose the trailing blank.
  const std::string msg = FittedText(padding == BoxPadding::OneBlank ? " " + text + " " : text, 16, MessageBoxRoom);
  CursorOff();
  // The minimum of 16 gives w = 20, which puts the prompt at column 3, just inside the frame's
  // left edge at 2.
  const int w = static_cast<int>(msg.size()) + 4;
  OpenCentredBox(w, 10, 4, White, Red);
  WriteLineAt(3, 2, msg);
  WriteLineAt(w / 2 - 7, 4, "Hit any key...");
  // Drawn last because WriteLineAt blanks to the window's edge and would erase the right border.
  DrawFrame(2, 1, w, 4);
  ReadWholeKey();
  SetWindow(1, 1, ScreenWidth, ScreenHeight);
}

char AskYesNo(int row, const std::string& text) {
  const std::string question = FittedText(text, 13, QuestionBoxRoom);
  const int w = static_cast<int>(question.size()) + 7;
  CursorOff();
  OpenCentredBox(w, row, 5, Yellow, Green);
  WriteLineAt(5, 2, question);
  WriteLineAt(w / 2 - 6, 4, "Yes or No (Y/N)?");
  DrawFrame(2, 1, w, 5);
  char answer = 0;
  // Other keys are ignored; lower case is folded first, so y and n also end the loop.
  while (answer != 'Y' && answer != 'N') {
    answer = static_cast<char>(ReadWholeKey());
    if (answer >= 'a' && answer <= 'z') answer = static_cast<char>(answer - 'a' + 'A');
  }
  SetWindow(1, 1, ScreenWidth, ScreenHeight);
  return answer;
}

}  // namespace gw
