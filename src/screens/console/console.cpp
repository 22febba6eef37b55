#include "screens/console/console.h"

#include <algorithm>
#include <stdexcept>

namespace gw {
namespace {

struct Window {
  int x1 = 1, y1 = 1, x2 = ScreenWidth, y2 = ScreenHeight;
  int Width() const { return x2 - x1 + 1; }
  int Height() const { return y2 - y1 + 1; }
};

struct ConsoleState {
  ScreenCells cells{};
  Window window;
  int cx = 1, cy = 1;  // cursor, window-relative
  unsigned char foreground = 7;
  unsigned char background = 0;
  bool cursorVisible = true;
  int pendingExtended = -1;  // second code of an extended key not yet read
};

// The one screen and the terminal that shows it: a device of the run, as the console is.
ConsoleState console;
Terminal* terminal = nullptr;

// Longest line that ReadLine lets the user type, whatever the caller keeps.
constexpr std::size_t TypedLineLimit = 255;

unsigned char Attribute() { return static_cast<unsigned char>(console.foreground | (console.background << 4)); }

Cell& At(int screenX, int screenY) { return console.cells[(screenY - 1) * ScreenWidth + (screenX - 1)]; }

void FillRow(int windowY, int fromX) {
  const Cell blank{' ', Attribute()};
  for (int x = fromX; x <= console.window.Width(); ++x) At(console.window.x1 + x - 1, console.window.y1 + windowY - 1) = blank;
}

void ScrollUp() {
  const Window& w = console.window;
  for (int y = w.y1; y < w.y2; ++y)
    for (int x = w.x1; x <= w.x2; ++x) At(x, y) = At(x, y + 1);
  FillRow(w.Height(), 1);
}

void NewLine() {
  console.cx = 1;
  if (console.cy < console.window.Height()) {
    ++console.cy;
  } else {
    ScrollUp();
  }
}

void PutChar(char ch) {
  At(console.window.x1 + console.cx - 1, console.window.y1 + console.cy - 1) = Cell{static_cast<unsigned char>(ch), Attribute()};
  if (console.cx < console.window.Width()) {
    ++console.cx;
  } else {
    NewLine();
  }
}

// Steps the cursor back over the last echoed character, across a wrapped row end.
void StepBack() {
  if (console.cx > 1) {
    --console.cx;
  } else if (console.cy > 1) {
    --console.cy;
    console.cx = console.window.Width();
  }
}

}  // namespace

void UseTerminal(Terminal* t) { terminal = t; }

Terminal& CurrentTerminal() {
  if (terminal == nullptr) throw std::logic_error("no terminal in use");
  return *terminal;
}

void SetWindow(int x1, int y1, int x2, int y2) {
  if (x1 < 1 || y1 < 1 || x2 > ScreenWidth || y2 > ScreenHeight || x1 > x2 || y1 > y2) return;
  console.window = Window{x1, y1, x2, y2};
  console.cx = 1;
  console.cy = 1;
}

void ClearWindow() {
  for (int y = 1; y <= console.window.Height(); ++y) FillRow(y, 1);
  console.cx = 1;
  console.cy = 1;
}

void ClearToLineEnd() { FillRow(console.cy, console.cx); }

void MoveCursor(int x, int y) {
  if (x < 1 || y < 1 || x > console.window.Width() || y > console.window.Height()) return;
  console.cx = x;
  console.cy = y;
}

void SetTextColour(int colour) { console.foreground = static_cast<unsigned char>(colour & 0x0F); }
void SetBackColour(int colour) { console.background = static_cast<unsigned char>(colour & 0x07); }

void WriteText(const std::string& text) {
  for (char ch : text) PutChar(ch);
}
void WriteText(char ch) { PutChar(ch); }
void WriteText(int number) { WriteText(std::to_string(number)); }
void WriteLine(const std::string& text) {
  WriteText(text);
  NewLine();
}
void WriteLine(char ch) {
  PutChar(ch);
  NewLine();
}
void WriteLine(int number) {
  WriteText(number);
  NewLine();
}
void WriteLine() { NewLine(); }

namespace {

// The line editor behind the readers: up to typedLimit characters are taken, a key past them
// rings the bell where ringAtLimit.
LineReply EditLine(std::size_t maxLength, const std::string& typed, unsigned char stopKey, std::size_t typedLimit,
                   bool ringAtLimit) {
  LineReply reply{typed, false};
  std::string& line = reply.text;
  for (;;) {
    const unsigned char key = ReadKey();
    if (key == 0) {
      // Other extended keys have no place in a typed line.
      if (ReadKey() == stopKey && stopKey != 0) {
        reply.stopped = true;
        return reply;
      }
    } else if (key == 13) {
      break;
    } else if (key == 8) {
      if (!line.empty()) {
        line.pop_back();
        UnechoText(1);
      }
    } else if (key >= 32 && line.size() < typedLimit) {
      line.push_back(static_cast<char>(key));
      PutChar(static_cast<char>(key));
    } else if (key >= 32 && ringAtLimit) {
      RingBell();
    }
  }
  NewLine();
  if (line.size() > maxLength) line.resize(maxLength);
  return reply;
}

}  // namespace

std::string ReadLine(std::size_t maxLength) { return ReadLineUntil(maxLength, "", 0).text; }

std::string ReadLineUpTo(std::size_t limit) {
  return EditLine(limit, "", 0, std::min(limit, TypedLineLimit), true).text;
}

LineReply ReadLineUntil(std::size_t maxLength, const std::string& typed, unsigned char stopKey) {
  return EditLine(maxLength, typed, stopKey, TypedLineLimit, false);
}

void UnechoText(std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    StepBack();
    At(console.window.x1 + console.cx - 1, console.window.y1 + console.cy - 1) = Cell{' ', Attribute()};
  }
}

void RingBell() { CurrentTerminal().Bell(); }

unsigned char ReadKey() {
  if (console.pendingExtended >= 0) {
    const auto code = static_cast<unsigned char>(console.pendingExtended);
    console.pendingExtended = -1;
    return code;
  }
  PresentScreen();
  const KeyPress key = CurrentTerminal().WaitKey();
  if (key.extended) {
    console.pendingExtended = key.code;
    return 0;
  }
  return key.code;
}

unsigned char ReadWholeKey() {
  const unsigned char key = ReadKey();
  return key == 0 ? ReadKey() : key;
}

void PresentScreen() {
  CurrentTerminal().Present(console.cells, CursorScreenX(), CursorScreenY(), console.cursorVisible);
}

void SetCursorVisible(bool visible) { console.cursorVisible = visible; }
void CursorOff() { SetCursorVisible(false); }
void CursorOn() { SetCursorVisible(true); }
bool CursorVisible() { return console.cursorVisible; }
bool ColourScreenReadable() { return CurrentTerminal().HasColour() || CurrentTerminal().HasBold(); }

const Cell& ScreenCell(int x, int y) { return At(x, y); }
int CursorScreenX() { return console.window.x1 + console.cx - 1; }
int CursorScreenY() { return console.window.y1 + console.cy - 1; }
int WindowLeft() { return console.window.x1; }
int WindowTop() { return console.window.y1; }

void ResetConsole() {
  Terminal* keep = terminal;
  console = ConsoleState{};
  console.cells.fill(Cell{' ', 0x07});
  terminal = keep;
}

}  // namespace gw
