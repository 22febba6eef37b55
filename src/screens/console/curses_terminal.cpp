#include "screens/console/curses_terminal.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>

#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <deque>
#include <stdexcept>

#include "base/toolkit/cp437.h"
#include "base/toolkit/write_all.h"
#include "screens/console/key_decoder.h"
#include "screens/console/terminal_mapping.h"

namespace gw {
namespace {

// How long a key wait sleeps before it looks again; a resize that slipped in between the
// last read and the wait is noticed after this at the latest.
constexpr int WakeEveryMs = 200;
// Esc alone against Esc sent together with a key (Alt+letter).
constexpr int EscapeDelayMs = 25;
// A terminal that keeps saying it is readable without giving input is gone.
constexpr int MaxEmptyWakes = 100;
// How long the rest of a character that came in several bytes may take.
constexpr int CharacterDelayMs = 25;

// Ctrl+Q, the way out of the notice of a terminal too small to use.
constexpr unsigned char QuitKey = 17;

// Holds off the signals that may come at any moment while curses writes to the terminal, so
// that a signal handler's own bytes never land inside one of its sequences.
class SignalsHeld {
 public:
  SignalsHeld() {
    sigset_t held;
    sigfillset(&held);
    for (const int fault : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS}) sigdelset(&held, fault);
    pthread_sigmask(SIG_BLOCK, &held, &saved_);
  }
  ~SignalsHeld() { pthread_sigmask(SIG_SETMASK, &saved_, nullptr); }
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t saved_;
};

NamedKey NamedKeyOf(wint_t code) {
  if (code >= static_cast<wint_t>(KEY_F(1)) && code <= static_cast<wint_t>(KEY_F(12)))
    return static_cast<NamedKey>(static_cast<int>(NamedKey::F1) + static_cast<int>(code - KEY_F(1)));
  switch (code) {
    case KEY_UP: return NamedKey::Up;
    case KEY_DOWN: return NamedKey::Down;
    case KEY_LEFT: return NamedKey::Left;
    case KEY_RIGHT: return NamedKey::Right;
    case KEY_HOME:
    case KEY_A1:
    case KEY_FIND: return NamedKey::Home;
    case KEY_END:
    case KEY_C1:
    case KEY_SELECT: return NamedKey::End;
    case KEY_PPAGE:
    case KEY_A3: return NamedKey::PageUp;
    case KEY_NPAGE:
    case KEY_C3: return NamedKey::PageDown;
    case KEY_IC: return NamedKey::Insert;
    case KEY_DC: return NamedKey::Delete;
    case KEY_BACKSPACE: return NamedKey::Backspace;
    case KEY_ENTER: return NamedKey::Enter;
    case KEY_RESIZE: return NamedKey::Resize;
    default: return NamedKey::Other;
  }
}

chtype LineChar(LineGlyph glyph) {
  switch (glyph) {
    case LineGlyph::HLine: return ACS_HLINE;
    case LineGlyph::VLine: return ACS_VLINE;
    case LineGlyph::ULCorner: return ACS_ULCORNER;
    case LineGlyph::URCorner: return ACS_URCORNER;
    case LineGlyph::LLCorner: return ACS_LLCORNER;
    case LineGlyph::LRCorner: return ACS_LRCORNER;
    case LineGlyph::LTee: return ACS_LTEE;
    case LineGlyph::RTee: return ACS_RTEE;
    case LineGlyph::TTee: return ACS_TTEE;
    case LineGlyph::BTee: return ACS_BTEE;
    case LineGlyph::Plus: return ACS_PLUS;
    case LineGlyph::Shade: return ACS_CKBOARD;
    case LineGlyph::Block: return ACS_BLOCK;
    default: return 0;
  }
}

// A terminfo string without its padding marks ($<5>), which only tputs understands.
std::string Capability(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  std::string out;
  for (const char* p = value; *p != '\0'; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      const char* close = std::strchr(p, '>');
      if (close != nullptr) {
        p = close;
        continue;
      }
    }
    out.push_back(*p);
  }
  return out;
}

}  // namespace

struct CursesTerminal::State : InputSource {
  SCREEN* screen = nullptr;
  termios shellModes{};
  std::atomic<bool> active{false}, suspended{false};  // read by the crash handler
  bool colour = false, sixteenColours = false, bold = false, utf8 = false;
  std::array<wchar_t, 256> shown{};              // the character each byte is shown as (UTF-8)
  std::array<std::array<short, 8>, 16> pairs{};  // colour pair of each ANSI foreground and background
  short nextPair = 1;
  std::string restoreBytes;  // what endwin would send, for the crash path
  ScreenCells cells{};
  int cursorX = 1, cursorY = 1;
  bool cursorVisible = false;
  EndHandler onEnd;
  std::function<void()> onPresent;
  std::deque<TerminalInput> waiting;  // decoded or given back, to be read first
  ByteDecoder bytes;
  std::deque<KeyPress> keys;  // the rest of a character typed as several keys

  std::optional<TerminalInput> Read(int timeoutMs);
  std::optional<TerminalInput> Immediate() override { return Read(0); }
  void PutBack(const TerminalInput& input) override { waiting.push_front(input); }
  std::optional<TerminalInput> NextInput(int timeoutMs);
  std::optional<KeyPress> NextKey(int timeoutMs);
  void AwaitInput(int& emptyWakes, int timeoutMs);
  [[noreturn]] void End(EndCause cause);
  std::string ShownText(const std::string& cp437) const;

  bool TooSmall() const { return COLS < ScreenWidth || LINES < ScreenHeight; }
  void Redraw(bool full);
  void DrawScreen();
  void DrawNotice();
  void DrawCell(int row, int col, const Cell& cell);
  void Colours(unsigned char attr, attr_t& attributes, short& pair);
  short PairFor(int fg, int bg);
  void SyncSize();
};

// Bytes are read one by one and decoded here rather than by curses, so that a byte the locale
// cannot read is lost alone instead of taking the rest of what was typed with it.
std::optional<TerminalInput> CursesTerminal::State::Read(int timeoutMs) {
  for (;;) {
    if (!waiting.empty()) {
      const TerminalInput input = waiting.front();
      waiting.pop_front();
      return input;
    }
    wtimeout(stdscr, bytes.Waiting() ? std::max(timeoutMs, CharacterDelayMs) : timeoutMs);
    const int code = wgetch(stdscr);
    if (code == ERR || code >= KEY_MIN) bytes.Abandon();
    if (code == ERR) return std::nullopt;
    if (code >= KEY_MIN) return TerminalInput::Named(NamedKeyOf(static_cast<wint_t>(code)));
    std::vector<char32_t> characters;
    bytes.Push(static_cast<unsigned char>(code), characters);
    for (char32_t ch : characters) waiting.push_back(TerminalInput::Character(ch));
  }
}

// The next input, waiting up to timeoutMs for it (for ever when negative).
std::optional<TerminalInput> CursesTerminal::State::NextInput(int timeoutMs) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::milliseconds(std::max(timeoutMs, 0));
  int emptyWakes = 0;
  for (;;) {
    if (std::optional<TerminalInput> input = Read(0)) return input;
    if (bytes.TakeDropped() > 0) beep();  // said before the wait, not after the next key
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (timeoutMs >= 0 && left <= 0) return std::nullopt;
    AwaitInput(emptyWakes, timeoutMs < 0 ? WakeEveryMs : static_cast<int>(std::min<long long>(left, WakeEveryMs)));
  }
}

void CursesTerminal::State::AwaitInput(int& emptyWakes, int timeoutMs) {
  pollfd fd{STDIN_FILENO, POLLIN, 0};
  const int ready = poll(&fd, 1, timeoutMs);
  if (ready <= 0) return;  // timeout or a signal: look again
  if ((fd.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) End(EndCause::TerminalGone);
  if (++emptyWakes > MaxEmptyWakes) End(EndCause::TerminalGone);
}

void CursesTerminal::State::End(EndCause cause) {
  if (onEnd) onEnd(cause);
  throw std::runtime_error("the terminal has gone away");
}

void CursesTerminal::State::Redraw(bool full) {
  const SignalsHeld held;
  if (full) clearok(curscr, TRUE);
  werase(stdscr);
  if (TooSmall()) {
    DrawNotice();
  } else {
    DrawScreen();
  }
  wrefresh(stdscr);
}

void CursesTerminal::State::DrawScreen() {
  const int top = (LINES - ScreenHeight) / 2, left = (COLS - ScreenWidth) / 2;
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x) DrawCell(top + y, left + x, cells[y * ScreenWidth + x]);
  curs_set(cursorVisible ? 1 : 0);
  wmove(stdscr, top + cursorY - 1, left + cursorX - 1);
}

void CursesTerminal::State::DrawNotice() {
  curs_set(0);
  const std::string lines[] = {
      "Gridwise needs a terminal of 80 x 25.",
      "Please enlarge this one (now " + std::to_string(COLS) + " x " + std::to_string(LINES) + ").",
      "Ctrl+Q quits; unsaved work is kept."};
  const int count = std::clamp(LINES, 1, 3);
  for (int i = 0; i < count; ++i) {
    const std::string text = lines[i].substr(0, static_cast<std::size_t>(COLS));
    mvwaddstr(stdscr, LINES / 2 - count / 2 + i, (COLS - static_cast<int>(text.size())) / 2, text.c_str());
  }
}

void CursesTerminal::State::DrawCell(int row, int col, const Cell& cell) {
  attr_t attributes = A_NORMAL;
  short pair = 0;
  Colours(cell.attr, attributes, pair);
  if (utf8) {
    const wchar_t text[2] = {shown[cell.ch], L'\0'};
    cchar_t wide;
    setcchar(&wide, text, attributes, pair, nullptr);
    mvwadd_wch(stdscr, row, col, &wide);
    return;
  }
  chtype ch = LineChar(LineGlyphOf(cell.ch));
  if (ch == 0) ch = static_cast<unsigned char>(NearestAscii(cell.ch));
  mvwaddch(stdscr, row, col, ch | attributes | COLOR_PAIR(pair));
}

void CursesTerminal::State::Colours(unsigned char attr, attr_t& attributes, short& pair) {
  int fg = attr & 0x0F;
  const int bg = (attr >> 4) & 0x07;
  if (!colour) {
    // No colours: bright text bold, anything on a coloured background reversed.
    attributes = ((fg & 8) != 0 ? A_BOLD : A_NORMAL) | (bg != 0 ? A_REVERSE : A_NORMAL);
    return;
  }
  if (!sixteenColours && (fg & 8) != 0) {
    attributes = A_BOLD;
    fg &= 7;
  }
  pair = PairFor(AnsiColour(fg), AnsiColour(bg));
}

// Pairs are made as the screen first needs them: an 8-colour terminal may have only 64.
short CursesTerminal::State::PairFor(int fg, int bg) {
  short& pair = pairs[fg][bg];
  if (pair == 0 && nextPair < COLOR_PAIRS && init_pair(nextPair, static_cast<short>(fg), static_cast<short>(bg)) == OK)
    pair = nextPair++;
  return pair;
}

void CursesTerminal::State::SyncSize() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0 &&
      (size.ws_row != LINES || size.ws_col != COLS))
    resize_term(size.ws_row, size.ws_col);
}

CursesTerminal::CursesTerminal() : state_(std::make_unique<State>()) {}

CursesTerminal::~CursesTerminal() { Restore(); }

Outcome<std::unique_ptr<CursesTerminal>> CursesTerminal::Open() {
  std::unique_ptr<CursesTerminal> terminal(new CursesTerminal());
  State& s = *terminal->state_;
  tcgetattr(STDIN_FILENO, &s.shellModes);
  s.screen = newterm(nullptr, stdout, stdin);
  if (s.screen == nullptr) {
    const char* type = std::getenv("TERM");
    return Failure{"cannot use the terminal type \"" + std::string(type != nullptr ? type : "") + "\""};
  }
  set_term(s.screen);
  s.active = true;
  // A terminal that cannot place the cursor (TERM=dumb) would show nothing at all.
  if (Capability("cup").empty()) {
    terminal->Restore();
    const char* type = std::getenv("TERM");
    return Failure{"the terminal type \"" + std::string(type != nullptr ? type : "") + "\" cannot place the cursor"};
  }
  raw();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  intrflush(stdscr, FALSE);
  meta(stdscr, TRUE);
  set_escdelay(EscapeDelayMs);
  s.colour = has_colors();
  if (s.colour) start_color();
  s.sixteenColours = s.colour && COLORS >= 16;
  s.bold = (termattrs() & A_BOLD) != 0;
  s.utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  for (int b = 0; b < 256; ++b) {
    const auto wide = static_cast<wchar_t>(Cp437ToUnicode(static_cast<unsigned char>(b)));
    s.shown[b] = wcwidth(wide) == 1 ? wide : static_cast<wchar_t>(NearestAscii(static_cast<unsigned char>(b)));
  }
  s.restoreBytes = Capability("sgr0") + Capability("cnorm") + Capability("rmkx") + Capability("rmcup");
  return terminal;
}

void CursesTerminal::Present(const ScreenCells& cells, int cursorX, int cursorY, bool cursorVisible) {
  State& s = *state_;
  if (s.onPresent) s.onPresent();
  // Kept also while suspended: Resume shows the screen as it is by then.
  s.cells = cells;
  s.cursorX = std::clamp(cursorX, 1, ScreenWidth);
  s.cursorY = std::clamp(cursorY, 1, ScreenHeight);
  s.cursorVisible = cursorVisible;
  if (s.active && !s.suspended) s.Redraw(false);
}

// The key of the next input that comes within timeoutMs, if the program is to have it: a
// resize only redraws, and keys typed blind while the notice hides the screen are not taken,
// but for Ctrl+Q, which ends the program.
std::optional<KeyPress> CursesTerminal::State::NextKey(int timeoutMs) {
  if (!keys.empty()) {
    const KeyPress key = keys.front();
    keys.pop_front();
    return key;
  }
  const std::optional<TerminalInput> input = NextInput(timeoutMs);
  if (!input) return std::nullopt;
  if (input->named && input->key == NamedKey::Resize) {
    Redraw(true);
    return std::nullopt;
  }
  DecodedInput decoded = DecodeKey(*input, *this);
  if (decoded.refused || bytes.TakeDropped() > 0) beep();
  if (decoded.keys.empty()) return std::nullopt;
  if (TooSmall()) {
    if (std::find(decoded.keys.begin(), decoded.keys.end(), KeyPress{false, QuitKey}) != decoded.keys.end())
      End(EndCause::QuitKey);
    return std::nullopt;
  }
  keys.insert(keys.end(), decoded.keys.begin() + 1, decoded.keys.end());
  return decoded.keys.front();
}

KeyPress CursesTerminal::WaitKey() {
  State& s = *state_;
  if (!s.active) throw std::logic_error("the terminal is not in use");
  for (;;)
    if (const std::optional<KeyPress> key = s.NextKey(-1)) return *key;
}

std::optional<KeyPress> CursesTerminal::KeyWithin(int ms) {
  State& s = *state_;
  if (!s.active || s.suspended) return std::nullopt;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (const std::optional<KeyPress> key = s.NextKey(static_cast<int>(std::max<long long>(left.count(), 0))))
      return key;
    if (left.count() <= 0) return std::nullopt;
  }
}

bool CursesTerminal::HasColour() const { return state_->colour; }
bool CursesTerminal::HasBold() const { return state_->bold; }

void CursesTerminal::Bell() {
  if (state_->active && !state_->suspended) beep();
}

void CursesTerminal::Suspend() {
  State& s = *state_;
  if (!s.active || s.suspended) return;
  const SignalsHeld held;
  def_prog_mode();
  endwin();
  s.suspended = true;
}

void CursesTerminal::Resume() {
  State& s = *state_;
  if (!s.active || !s.suspended) return;
  reset_prog_mode();
  s.suspended = false;
  s.SyncSize();
  s.Redraw(true);
}

// What a cell's byte is shown as, in the locale's encoding.
std::string CursesTerminal::State::ShownText(const std::string& cp437) const {
  std::string text;
  std::mbstate_t state{};
  char bytes[MB_LEN_MAX];
  for (const char ch : cp437) {
    const std::size_t n = std::wcrtomb(bytes, shown[static_cast<unsigned char>(ch)], &state);
    if (n != static_cast<std::size_t>(-1)) text.append(bytes, n);
  }
  return text;
}

void CursesTerminal::WriteNormalScreen(const std::vector<std::string>& rows) {
  const State& s = *state_;
  if (!s.active || !s.suspended) return;
  std::string text = Capability("clear");
  for (const std::string& row : rows) text += s.ShownText(row) + "\r\n";
  WriteAll(STDOUT_FILENO, text.data(), text.size());
}

void CursesTerminal::WaitOnNormalScreen(const std::string& text) {
  const State& s = *state_;
  if (!s.active || !s.suspended) return;
  const std::string line = "\r\n" + s.ShownText(text);
  WriteAll(STDOUT_FILENO, line.data(), line.size());
  termios normal{};
  if (tcgetattr(STDIN_FILENO, &normal) != 0) return;
  // One key, unseen; Ctrl+C and Ctrl+Z are keys like the others here.
  termios single = normal;
  single.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG | IEXTEN);
  single.c_iflag &= ~static_cast<tcflag_t>(IXON);
  single.c_cc[VMIN] = 1;
  single.c_cc[VTIME] = 0;
  tcsetattr(STDIN_FILENO, TCSANOW, &single);
  // The rest of a key that sends a sequence follows at once; it is read with the key.
  for (int waitMs = -1;; waitMs = EscapeDelayMs) {
    pollfd fd{STDIN_FILENO, POLLIN, 0};
    const int ready = poll(&fd, 1, waitMs);
    if (ready < 0 && errno == EINTR) continue;
    char buffer[64];
    if (ready <= 0 || read(STDIN_FILENO, buffer, sizeof buffer) <= 0) break;
  }
  tcsetattr(STDIN_FILENO, TCSANOW, &normal);
}

void CursesTerminal::OnEnd(EndHandler onEnd) { state_->onEnd = std::move(onEnd); }

void CursesTerminal::OnPresent(std::function<void()> onPresent) { state_->onPresent = std::move(onPresent); }

void CursesTerminal::Restore() {
  State& s = *state_;
  const SignalsHeld held;
  if (!s.active.exchange(false)) return;
  if (!s.suspended) {
    // Without a screen of its own to leave, the program's screen would stay behind the shell.
    if (Capability("rmcup").empty()) {
      werase(stdscr);
      wrefresh(stdscr);
    }
    endwin();
  }
  delscreen(s.screen);
  s.screen = nullptr;
}

void CursesTerminal::EmergencyRestore() const noexcept {
  const State& s = *state_;
  if (!s.active) return;
  if (!s.suspended) WriteAll(STDOUT_FILENO, s.restoreBytes.data(), s.restoreBytes.size());
  tcsetattr(STDIN_FILENO, TCSANOW, &s.shellModes);
}

}  // namespace gw
