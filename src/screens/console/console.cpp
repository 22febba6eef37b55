#include "screens/console/console.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "base/toolkit/cp437.h"
#include "screens/console/keys.h"

namespace gw {
namespace {

// Both corners belong to the window, hence the + 1 in its sizes.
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
  char32_t standsFor = 0;    // the typed character that the key read last begins the text of
};

// The one screen and the terminal that shows it: a device of the run, as the console is.
ConsoleState console;
// Not owned: it is never deleted here, so it must outlive its use.
Terminal* terminal = nullptr;

// Longest line that ReadLine lets the user type, whatever the caller keeps.
constexpr std::size_t TypedLineLimit = 255;

// The background sits above the four foreground bits: white 15 on red 4 gives 15 + 64 = 79.
unsigned char Attribute() { return static_cast<unsigned char>(console.foreground | (console.background << 4)); }

// Cells lie row by row without a range check: (1, 1) is index 0 and (80, 25) is 24 * 80 + 79 =
// 1999.
Cell& At(int screenX, int screenY) { return console.cells[(screenY - 1) * ScreenWidth + (screenX - 1)]; }

void FillRow(int windowY, int fromX) {
  const Cell blank{' ', Attribute()};
  for (int x = fromX; x <= console.window.Width(); ++x)
    At(console.window.x1 + x - 1, console.window.y1 + windowY - 1) = blank;
}

void ScrollUp() {
  const Window& w = console.window;
  // Going downwards reads each row before it is overwritten; the window's top row is lost.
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
  At(console.window.x1 + console.cx - 1, console.window.y1 + console.cy - 1) =
      Cell{static_cast<unsigned char>(ch), Attribute()};
  if (console.cx < console.window.Width()) {
    ++console.cx;
  } else {
    NewLine();
  }
}

// Steps the cursor back over the last echoed character, across a wrapped row end.
void StepBack() {
  // From column 1 of row 5 it goes to the last column of row 4; at the window's top left corner it
  // stays.
  if (console.cx > 1) {
    --console.cx;
  } else if (console.cy > 1) {
    --console.cy;
    console.cx = console.window.Width();
  }
}

std::u32string UnicodeOf(const std::string& cp437) {
  std::u32string text;
  for (const char ch : cp437) text += Cp437ToUnicode(static_cast<unsigned char>(ch));
  return text;
}

// The character a key was typed as. The other keys of its nearest text are passed over: the
// line is written out again from its characters.
char32_t TypedCharacter(unsigned char key) {
  const char32_t typed = console.standsFor;
  if (typed == 0) return Cp437ToUnicode(key);
  for (std::size_t rest = TransliterateToCp437(typed).size(); rest > 1; --rest) ReadKey();
  return typed;
}

// Shows the line as it now is, echoing again from where the old text and the new one part.
void Retype(NearestText& line, NearestText retyped) {
  std::size_t same = 0;
  while (same < line.text.size() && same < retyped.text.size() && line.text[same] == retyped.text[same]) ++same;
  UnechoText(line.text.size() - same);
  for (std::size_t k = same; k < retyped.text.size(); ++k) PutChar(retyped.text[k]);
  line = std::move(retyped);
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

// The line editor behind the readers: the line's text (after its nearest text) is kept to
// typedLimit characters; a key past them rings the bell where ringAtLimit.
LineReply EditLine(std::size_t maxLength, const LineReply& from, unsigned char stopKey, std::size_t typedLimit,
                   bool ringAtLimit) {
  std::u32string typed = from.typed.empty() ? UnicodeOf(from.text) : from.typed;
  NearestText line = ToNearestCp437(typed);
  for (;;) {
    const unsigned char key = ReadKey();
    if (key == 0) {
      // Other extended keys have no place in a typed line.
      if (ReadKey() == stopKey && stopKey != 0) return LineReply{line.text, true, {}, typed};
    } else if (key == 13) {
      break;
    } else if (key == 8) {
      if (!typed.empty()) {
        typed.pop_back();
        Retype(line, ToNearestCp437(typed));
      }
    } else if (key >= 32) {
      typed.push_back(TypedCharacter(key));
      NearestText longer = ToNearestCp437(typed);
      if (longer.text.size() <= typedLimit) {
        Retype(line, std::move(longer));
      } else {
        typed.pop_back();
        if (ringAtLimit) RingBell();
      }
    }
  }
  NewLine();
  if (line.text.size() > maxLength) line.text.resize(maxLength);
  std::erase_if(line.changes, [&](const TextChange& change) { return change.at >= maxLength; });
  return LineReply{line.text, false, line.changes, typed};
}

}  // namespace

std::string ReadLine(std::size_t maxLength) { return ReadLineReply(maxLength).text; }

LineReply ReadLineReply(std::size_t maxLength) { return ReadLineUntil(maxLength, LineReply{}, 0); }

LineReply ReadLineUpTo(std::size_t limit) {
  return EditLine(limit, LineReply{}, 0, std::min(limit, TypedLineLimit), true);
}

LineReply ReadLineUntil(std::size_t maxLength, const std::string& typed, unsigned char stopKey) {
  return ReadLineUntil(maxLength, LineReply{typed, false, {}, {}}, stopKey);
}

LineReply ReadLineUntil(std::size_t maxLength, const LineReply& from, unsigned char stopKey) {
  return EditLine(maxLength, from, stopKey, TypedLineLimit, false);
}

void UnechoText(std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    // The cursor stands one past the last character, so it steps back before blanking.
    StepBack();
    At(console.window.x1 + console.cx - 1, console.window.y1 + console.cy - 1) = Cell{' ', Attribute()};
  }
}

void RingBell() { CurrentTerminal().Bell(); }

unsigned char ReadKey() {
  if (console.pendingExtended >= 0) {
    const auto code = static_cast<unsigned char>(console.pendingExtended);
    console.pendingExtended = -1;
    console.standsFor = 0;
    return code;
  }
  PresentScreen();
  const KeyPress key = CurrentTerminal().WaitKey();
  console.standsFor = key.standsFor;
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

bool EscPressedWithin(int ms) {
  const std::optional<KeyPress> key = CurrentTerminal().KeyWithin(ms);
  return key && !key->extended && key->code == KeyEsc;
}

void PresentScreen() {
  CurrentTerminal().Present(console.cells, CursorScreenX(), CursorScreenY(), console.cursorVisible);
}

void SetCursorVisible(bool visible) { console.cursorVisible = visible; }
void CursorOff() { SetCursorVisible(false); }
void CursorOn() { SetCursorVisible(true); }
bool CursorVisible() { return console.cursorVisible; }
bool ColourScreenReadable() { return CurrentTerminal().HasColour() || CurrentTerminal().HasBold(); }

// Refers to the live cell, so later drawing changes what the caller sees.
const Cell& ScreenCell(int x, int y) { return At(x, y); }
int CursorScreenX() { return console.window.x1 + console.cx - 1; }
int CursorScreenY() { return console.window.y1 + console.cy - 1; }
int WindowLeft() { return console.window.x1; }
int WindowTop() { return console.window.y1; }

void ResetConsole() {
  Terminal* keep = terminal;
  // This also drops the unread half of an extended key.
  console = ConsoleState{};
  // 0x07 is grey 7 on black 0, matching the default colours.
  console.cells.fill(Cell{' ', 0x07});
  terminal = keep;
}

}  // namespace gw
