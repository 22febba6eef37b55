/*
 * Starts the program under a tmux server of the session's own and works it through short tmux
 * commands, each spawned by Run. Keys go in with send-keys; the screen comes back from
 * capture-pane, and Capture turns its escape sequences into cells with the help of a Pen. Row,
 * Cells, ColourAt and the like take a new capture on each call, and the waits poll them until a
 * deadline. The program runs below a shell that writes a status file when it ends, and that file's
 * existence is what ProgramPid and WaitForExit go by.
 */
#include "tmux/tmux_session.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "support/processes.h"

// POSIX leaves the declaration of environ to the program that uses it.
extern char** environ;

namespace gw::test {
namespace {

namespace fs = std::filesystem;

// Longer than the program's escape delay, so that Esc and the next key stay apart.
constexpr auto EscapeGap = 100ms;
// A screen check spawns a tmux process on each round, so the pause also limits how many are
// started.
constexpr auto PollEvery = 20ms;

// A status of -1 stays when the program could not be started or was ended by a signal.
struct Result {
  int status = -1;
  std::string output;
};

// Runs a program directly (no shell), with its standard output captured.
Result Run(const std::vector<std::string>& args) {
  // These pointers lead into the strings of args, which must stay unchanged until the spawn is
  // done.
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  // Not the tmux of whoever runs the tests: every session has a server of its own.
  std::vector<char*> envp;
  // The "=" is part of the comparison, so TMUX_TMPDIR and other longer names are passed on.
  for (char** e = environ; *e != nullptr; ++e)
    if (std::strncmp(*e, "TMUX=", 5) != 0 && std::strncmp(*e, "TMUX_PANE=", 10) != 0) envp.push_back(*e);
  envp.push_back(nullptr);

  int out[2];
  // Close-on-exec keeps the pipe's own descriptors out of the child, which gets only the copy made
  // as its standard output. A write end leaked into a process that lives on would keep the read
  // loop from ending.
  if (pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // The parent's write end must be closed before reading, or read would never report the end of
  // the output.
  close(out[1]);
  Result result;
  if (spawned == 0) {
    char buffer[4096];
    ssize_t n = 0;
    while ((n = read(out[0], buffer, sizeof buffer)) > 0) result.output.append(buffer, static_cast<std::size_t>(n));
    int status = 0;
    // Waiting comes after the output is drained: a child blocked on a full pipe would never exit.
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) result.status = WEXITSTATUS(status);
  }
  close(out[0]);
  return result;
}

// The process id keeps parallel test processes apart, the counter the sessions within one, and the
// random part a folder left behind under a reused id.
std::string UniqueName() {
  static std::atomic<int> counter{0};
  std::random_device random;
  return "gw-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + "-" + std::to_string(random() % 100000);
}

// A file that is missing gives an empty string. Reading to the end, not by file size, also suits
// files in /proc, which report size 0.
std::string ReadWholeFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// tmux reads a trailing ';' of an argument as the end of a command.
std::string EscapeSemicolon(std::string arg) {
  // "a;" becomes "a\;". A semicolon elsewhere in the text needs no escape.
  if (!arg.empty() && arg.back() == ';') arg.insert(arg.size() - 1, "\\");
  return arg;
}

// The PC colour of a terminal colour (the first eight swap blue/red and cyan/brown).
int PcColour(int ansi) {
  // Bit 8, the bright half, is kept: red 1 becomes 4, and bright red 9 becomes 12.
  static constexpr int pc[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return pc[ansi & 7] + (ansi & 8);
}

// The colours that a capture's escape sequences have set so far.
struct Pen {
  // -1 is the default colour. Blue is 1 here, so blue text with bold set is reported as 9; the
  // background is never raised this way.
  int fg = -1, bg = -1;
  bool bold = false, reverse = false, lineDrawing = false;
  void Apply(const std::string& params);
  // An 8-colour terminal shows the bright colours as bold.
  CellColours Colours() const { return {fg >= 0 && fg < 8 && bold ? fg + 8 : fg, bg}; }
};

// Takes the text between "ESC [" and "m". "1;34" gives the codes 1 and 34, bold and blue; an empty
// text gives the single code 0, a reset.
void Pen::Apply(const std::string& params) {
  std::vector<int> codes;
  std::string number;
  // The added ";" ends the last number, which would otherwise not be stored.
  for (char c : params + ";") {
    if (c == ';' || c == ':') {
      codes.push_back(number.empty() ? 0 : std::stoi(number));
      number.clear();
    } else {
      number.push_back(c);
    }
  }
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const int c = codes[i];
    // A reset clears colours and attributes but not the character set, which is switched by the
    // shift bytes in Capture.
    if (c == 0)
      *this = Pen{.lineDrawing = lineDrawing};
    else if (c == 1)
      bold = true;
    else if (c == 22)
      bold = false;
    else if (c == 7)
      reverse = true;
    else if (c == 27)
      reverse = false;
    else if (c >= 30 && c <= 37)
      fg = PcColour(c - 30);
    else if (c == 39)
      fg = -1;
    else if (c >= 40 && c <= 47)
      bg = PcColour(c - 40);
    else if (c == 49)
      bg = -1;
    else if (c >= 90 && c <= 97)
      fg = PcColour(c - 90 + 8);
    else if (c >= 100 && c <= 107)
      bg = PcColour(c - 100 + 8);
    else if ((c == 38 || c == 48) && i + 2 < codes.size() && codes[i + 1] == 5) {
      // For "38;5;n" the first 16 palette entries are mapped to PC numbers and higher ones keep
      // their own. Stepping over the two parameters matters: in "38;5;1" the 1 would otherwise be
      // taken as bold.
      const int n = codes[i + 2];
      (c == 38 ? fg : bg) = n < 16 ? PcColour(n) : n;
      i += 2;
    }
  }
}

// The Unicode form of a character of the terminal's line-drawing set (VT100 letters).
std::string LineDrawing(char letter) {
  // Consulted only while the line-drawing set is on; otherwise a q on the screen is just a q.
  // Letters not listed stay as they are.
  switch (letter) {
    case 'j': return "┘";
    case 'k': return "┐";
    case 'l': return "┌";
    case 'm': return "└";
    case 'n': return "┼";
    case 'q': return "─";
    case 't': return "├";
    case 'u': return "┤";
    case 'v': return "┴";
    case 'w': return "┬";
    case 'x': return "│";
    case 'a': return "▒";
    case '0': return "█";
    default: return std::string(1, letter);
  }
}

// The lead byte tells the length: E2 starts a character of 3 bytes. A stray continuation byte
// counts as 1, so the parser still moves on.
std::size_t Utf8Length(unsigned char lead) {
  if (lead < 0xC0) return 1;
  if (lead < 0xE0) return 2;
  if (lead < 0xF0) return 3;
  return 4;
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const CellColours& colours) {
  return out << "{fg " << colours.fg << ", bg " << colours.bg << "}";
}

bool TmuxSession::Available() {
  // tmux is tried once per test process; if it cannot be started, the status of -1 makes this
  // false.
  static const bool available = Run({"tmux", "-V"}).status == 0;
  return available;
}

TmuxSession::TmuxSession(TmuxOptions options) {
  std::string binary = options.program;
  // The program given in the options wins over the environment. The check comes before any folder
  // is made, so a missing setting leaves nothing behind.
  if (binary.empty()) {
    const char* gridwise = std::getenv("GRIDWISE_BINARY");
    if (gridwise == nullptr || *gridwise == '\0') throw std::runtime_error("GRIDWISE_BINARY is not set");
    binary = gridwise;
  }
  tempDir_ = (fs::temp_directory_path() / UniqueName()).string();
  fs::create_directories(tempDir_);
  socket_ = tempDir_ + "/tmux.socket";  // a server of its own, removed with the directory
  workDir_ = options.workDir;
  // A folder given by the caller is used as it is and outlives the session, since the destructor
  // removes only tempDir_.
  if (workDir_.empty()) {
    workDir_ = tempDir_ + "/work";
    fs::create_directories(workDir_);
  }
  // The shell writes the exit code to a temporary name and then renames it, so once this file
  // exists its content is complete.
  statusFile_ = tempDir_ + "/status";

  const std::string config = tempDir_ + "/tmux.conf";
  // The temporary stream closes at the end of this statement, so the file is complete before tmux
  // reads it. Without the status line, the pane gets the full height asked for.
  std::ofstream(config) << "set -g status off\n"
                        << "set -g remain-on-exit on\n"
                        << "set -g default-terminal " << options.term << "\n";

  // A home of its own, so that a rescue file never lands in the home of whoever runs the tests.
  const std::string home = tempDir_ + "/home";
  fs::create_directories(home);
  // An empty LC_ALL counts as unset, so LANG decides the locale even if the tests run with LC_ALL
  // set. The options come afterwards and can replace each of these values.
  std::map<std::string, std::string> env = {{"LANG", "C.UTF-8"}, {"LC_ALL", ""}, {"HOME", home}};
  for (const auto& [name, value] : options.env) env[name] = value;

  std::vector<std::string> args = {"tmux",
                                   "-S",
                                   socket_,
                                   "-f",
                                   config,
                                   "new-session",
                                   "-d",
                                   "-s",
                                   "gw",
                                   "-x",
                                   std::to_string(options.width),
                                   "-y",
                                   std::to_string(options.height),
                                   "-c",
                                   workDir_};
  for (const auto& [name, value] : env) {
    args.push_back("-e");
    args.push_back(name + "=" + value);
  }
  // The shell stays behind the program to note how it ended and the modes it left, and
  // then keeps the pane alive: a dead pane's notice would scroll the last screen up.
  args.insert(args.end(),
              {"--", "/bin/sh", "-c",
               "status=$1; shift; stty -a > \"$status.stty0\" 2>&1; \"$@\"; code=$?; stty -a > \"$status.stty\" 2>&1; "
               "echo $code > \"$status.tmp\"; mv \"$status.tmp\" \"$status\"; exec sleep 600",
               "sh", statusFile_, binary});
  // In the shell command "sh" is $0 and the status file $1; after the shift, "$@" holds the binary
  // and these arguments, so blanks inside an argument do not split it.
  args.insert(args.end(), options.args.begin(), options.args.end());
  const Result started = Run(args);
  if (started.status != 0) throw std::runtime_error("tmux new-session failed");
}

TmuxSession::~TmuxSession() {
  int pid = 0;
  // The id must be fetched before the server is killed, because ProgramPid asks tmux for it. An
  // exception must not leave a destructor, so a failure just leaves pid at 0 and skips the wait.
  try {
    pid = ProgramPid();
  } catch (const std::exception&) {
  }
  Run({"tmux", "-S", socket_, "kill-server"});
  // The hangup may make the program write a rescue file where it runs: its folder stays
  // until the program has ended, or the file would go to the home folder instead.
  if (pid > 0) ProcessGone(pid, 5s);
  // The overload with an error code does not throw when a file cannot be removed.
  std::error_code ignored;
  fs::remove_all(tempDir_, ignored);
}

std::string TmuxSession::Tmux(std::vector<std::string> args, bool check) {
  // After this insertion args[3] is the tmux command's name, which the error message uses.
  args.insert(args.begin(), {"tmux", "-S", socket_});
  const Result result = Run(args);
  if (check && result.status != 0) throw std::runtime_error("tmux " + args[3] + " failed");
  return result.output;
}

void TmuxSession::PauseAfterEscape() {
  // Only the rest of the gap is slept: if 30 ms have passed since Escape, 70 ms remain.
  const auto since = std::chrono::steady_clock::now() - escapeSent_;
  if (since < EscapeGap) std::this_thread::sleep_for(EscapeGap - since);
}

void TmuxSession::Type(const std::string& text) {
  PauseAfterEscape();
  // With -l the text is not looked up as key names, so "Enter" arrives as five letters; "--"
  // allows text that starts with a dash.
  Tmux({"send-keys", "-t", "gw", "-l", "--", EscapeSemicolon(text)});
}

void TmuxSession::TypeBytes(const std::string& bytes) {
  PauseAfterEscape();
  std::vector<std::string> args = {"send-keys", "-t", "gw", "-H"};
  for (char byte : bytes) {
    char hex[3];
    // The cast keeps a byte such as E9 from being widened as a negative number, which would print
    // as ffffffe9 and be cut to "ff".
    std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(byte));
    args.emplace_back(hex);
  }
  Tmux(args);
}

void TmuxSession::Press(std::initializer_list<std::string> keys) {
  for (const std::string& key : keys) {
    PauseAfterEscape();
    // One command per key, so that the pause after an Escape can fall between two keys of the same
    // list.
    Tmux({"send-keys", "-t", "gw", "--", EscapeSemicolon(key)});
    if (key == "Escape") escapeSent_ = std::chrono::steady_clock::now();
  }
}

std::vector<std::vector<TmuxSession::Cell>> TmuxSession::Capture() {
  // -e keeps the colour sequences and -N the trailing blanks, without which rows would end at
  // their last character and columns to the right would be missing.
  const std::string text = Tmux({"capture-pane", "-p", "-e", "-N", "-t", "gw"});
  std::vector<std::vector<Cell>> rows(1);
  // One pen serves the whole capture, so colours and character set carry over from one row to the
  // next.
  Pen pen;
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\n') {
      rows.emplace_back();
      ++i;
    } else if (c == 0x1B && i + 1 < text.size() && text[i + 1] == '[') {
      // A control sequence ends at the first byte from 40 to 7E. Only those ending in "m" set
      // colours; for "ESC [ 1 ; 34 m" the pen gets "1;34", and other sequences are passed over.
      std::size_t end = i + 2;
      while (end < text.size() && !(text[end] >= 0x40 && text[end] <= 0x7E)) ++end;
      if (end < text.size() && text[end] == 'm') pen.Apply(text.substr(i + 2, end - i - 2));
      i = end + 1;
    } else if (c == 0x1B) {
      i += 3;                             // a character set choice, ESC ( B
    } else if (c == 0x0E || c == 0x0F) {  // shift out to the line-drawing set and back
      pen.lineDrawing = c == 0x0E;
      ++i;
    } else if (c < 0x20) {
      ++i;
    } else {
      // Each character becomes one cell, so an index in the row equals a screen column as long as
      // characters are one column wide.
      const std::size_t length = Utf8Length(c);
      const std::string ch = pen.lineDrawing && length == 1 ? LineDrawing(text[i]) : text.substr(i, length);
      rows.back().push_back(Cell{ch, pen.Colours(), pen.reverse, pen.bold});
      i += length;
    }
  }
  // The newline after the last row has opened one row too many.
  if (rows.back().empty()) rows.pop_back();
  return rows;
}

std::vector<std::string> TmuxSession::Rows() {
  std::vector<std::string> rows;
  for (const auto& cells : Capture()) {
    std::string row;
    for (const Cell& cell : cells) row += cell.ch;
    rows.push_back(row);
  }
  return rows;
}

std::string TmuxSession::Row(int row) {
  const std::vector<std::string> rows = Rows();
  // A row outside the screen gives an empty string, so a wait on it times out with a message
  // instead of crashing.
  return row >= 1 && row <= static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(row - 1)] : std::string();
}

std::string TmuxSession::Screen() {
  std::string screen;
  for (const std::string& row : Rows()) screen += row + "\n";
  return screen;
}

SeenScreen TmuxSession::Cells() {
  SeenScreen screen;
  for (const auto& cells : Capture()) {
    std::vector<SeenCell>& row = screen.emplace_back();
    for (const Cell& cell : cells) row.push_back(SeenCell{cell.ch, cell.colours.fg, cell.colours.bg});
  }
  return screen;
}

TmuxSession::Cell TmuxSession::CellAt(int row, int col) {
  // Each call captures anew, so a character and a colour read by two calls may come from different
  // screens. Tests should wait for a settled screen first.
  const auto rows = Capture();
  // Outside the screen the answer is a default cell: a blank in the terminal's default colours.
  if (row < 1 || row > static_cast<int>(rows.size())) return {};
  const auto& cells = rows[static_cast<std::size_t>(row - 1)];
  return col >= 1 && col <= static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(col - 1)] : Cell{};
}

std::string TmuxSession::CharAt(int row, int col) { return CellAt(row, col).ch; }
CellColours TmuxSession::ColourAt(int row, int col) { return CellAt(row, col).colours; }
bool TmuxSession::ReverseAt(int row, int col) { return CellAt(row, col).reverse; }
bool TmuxSession::BoldAt(int row, int col) { return CellAt(row, col).bold; }

namespace {

// The check runs before the clock is looked at, so it is tried at least once even with a zero
// timeout, and once more after the last sleep. The deadline does not interrupt a check that is
// itself slow.
template <typename Check>
testing::AssertionResult Poll(std::chrono::milliseconds timeout, Check check) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (check()) return testing::AssertionSuccess();
    if (std::chrono::steady_clock::now() > deadline) return testing::AssertionFailure();
    std::this_thread::sleep_for(PollEvery);
  }
}

}  // namespace

testing::AssertionResult TmuxSession::WaitFor(const std::string& text, std::chrono::milliseconds timeout) {
  if (Poll(timeout, [&] { return Screen().find(text) != std::string::npos; })) return testing::AssertionSuccess();
  // The screen shown is captured after the timeout and can be newer than the one last checked.
  return testing::AssertionFailure() << "\"" << text << "\" did not appear; the screen:\n" << Screen();
}

testing::AssertionResult TmuxSession::WaitForRow(int row, const std::string& text, std::chrono::milliseconds timeout) {
  if (Poll(timeout, [&] { return Row(row).find(text) != std::string::npos; })) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "\"" << text << "\" did not appear on row " << row << "; the screen:\n"
                                     << Screen();
}

testing::AssertionResult TmuxSession::WaitUntil(const std::function<bool()>& check, std::chrono::milliseconds timeout) {
  if (Poll(timeout, check)) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "the condition did not come true; the screen:\n" << Screen();
}

testing::AssertionResult TmuxSession::WaitForGone(const std::string& text, std::chrono::milliseconds timeout) {
  // Passes at once if the text has not appeared yet, so wait for it to appear before waiting for
  // it to go.
  if (Poll(timeout, [&] { return Screen().find(text) == std::string::npos; })) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "\"" << text << "\" stayed; the screen:\n" << Screen();
}

void TmuxSession::Resize(int width, int height) {
  Tmux({"resize-window", "-t", "gw", "-x", std::to_string(width), "-y", std::to_string(height)});
}

int TmuxSession::ProgramPid() {
  // Once the program has ended, the shell turns into sleep and has no child to report.
  if (fs::exists(statusFile_)) return 0;
  // The pane's process is the shell; the program is looked up as its first child in Linux's /proc.
  // With no child listed, the result stays 0.
  const std::string shell = Tmux({"display-message", "-p", "-t", "gw", "#{pane_pid}"});
  // Converting to a number and back drops the newline tmux prints, which would spoil the path.
  const std::string pid = std::to_string(std::atoi(shell.c_str()));
  std::istringstream children(ReadWholeFile("/proc/" + pid + "/task/" + pid + "/children"));
  int child = 0;
  children >> child;
  return child;
}

void TmuxSession::Signal(int signal) {
  // The test for a positive id matters: kill with 0 would signal the test's own process group.
  if (const int pid = ProgramPid(); pid > 0) kill(pid, signal);
}

std::optional<int> TmuxSession::WaitForExit(std::chrono::milliseconds timeout) {
  // An empty result means still running, which keeps a timeout apart from exit status 0.
  if (!Poll(timeout, [&] { return fs::exists(statusFile_); })) return std::nullopt;
  return std::atoi(ReadWholeFile(statusFile_).c_str());
}

// The shell writes this file before the status file, so it is complete once WaitForExit has
// returned a status. Earlier the result may be empty.
std::string TmuxSession::TerminalModes() { return ReadWholeFile(statusFile_ + ".stty"); }
std::string TmuxSession::TerminalModesAtStart() { return ReadWholeFile(statusFile_ + ".stty0"); }

bool TmuxSession::AlternateScreen() {
  // tmux prints 1 or 0 followed by a newline, hence the comparison with the start only.
  return Tmux({"display-message", "-p", "-t", "gw", "#{alternate_on}"}).starts_with("1");
}

}  // namespace gw::test

namespace gw::test {

bool TmuxSession::CursorShown() {
  return Tmux({"display-message", "-p", "-t", "gw", "#{cursor_flag}"}).starts_with("1");
}

}  // namespace gw::test

namespace gw::test {

// tmux hands the command to a shell, so the path is quoted. The output goes to the session's
// temporary folder and disappears with it.
void TmuxSession::RecordOutput() { Tmux({"pipe-pane", "-t", "gw", "cat >> '" + tempDir_ + "/output'"}); }

// Empty until something has been recorded. Another process writes the file, so the newest bytes
// may arrive a little later than they show on the screen.
std::string TmuxSession::RecordedOutput() { return ReadWholeFile(tempDir_ + "/output"); }

}  // namespace gw::test
