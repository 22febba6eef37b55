#include "shell/host.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "commands/commands.h"
#include "files/rescue.h"
#include "shell/program.h"
#include "shell/usage.h"
#include "toolkit/console.h"
#include "toolkit/curses_terminal.h"

namespace gw {
namespace {

// Hangup and termination are handled in the key wait, outside the signal handler: the
// handler only notes the signal and wakes the wait through this pipe.
volatile std::sig_atomic_t endSignal = 0;
int wakePipe[2] = {-1, -1};

constexpr int EndSignals[] = {SIGHUP, SIGTERM, SIGINT};
constexpr int CrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGQUIT};

// The terminal that a crash handler gives back; null once it has been restored.
CursesTerminal* volatile crashTerminal = nullptr;
struct sigaction previousCrashAction[NSIG];
std::vector<char> alternateStack;

void OnEndSignal(int signal) {
  const int savedErrno = errno;
  endSignal = signal;
  const ssize_t written = write(wakePipe[1], "!", 1);
  (void)written;
  errno = savedErrno;
}

void OnCrashSignal(int signal, siginfo_t* info, void*) {
  if (CursesTerminal* terminal = crashTerminal) terminal->EmergencyRestore();
  sigaction(signal, &previousCrashAction[signal], nullptr);
  // A fault comes back when the instruction runs again; a sent signal must be sent again.
  if (info == nullptr || info->si_code <= 0) raise(signal);
}

// Only a handler, not SIG_IGN: an ignored SIGPIPE would be inherited by the programs run
// from the shell command and the printer pipe.
void OnBrokenPipe(int) {}

bool InstallEndSignals() {
  if (pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) return false;
  struct sigaction action {};
  action.sa_handler = OnEndSignal;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  for (int signal : EndSignals) sigaction(signal, &action, nullptr);
  action.sa_handler = OnBrokenPipe;
  sigaction(SIGPIPE, &action, nullptr);
  return true;
}

void InstallCrashSignals() {
  stack_t current{};
  if (sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE) != 0) {
    alternateStack.resize(1 << 16);  // room to restore the terminal after a stack overflow
    stack_t stack{};
    stack.ss_sp = alternateStack.data();
    stack.ss_size = alternateStack.size();
    sigaltstack(&stack, nullptr);
  }
  struct sigaction action {};
  action.sa_sigaction = OnCrashSignal;
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  for (int signal : CrashSignals) sigaction(signal, &action, &previousCrashAction[signal]);
}

void RestoreTerminal(CursesTerminal& terminal) {
  crashTerminal = nullptr;
  UseTerminal(nullptr);
  terminal.Restore();
}

// Hangup, termination or the terminal gone: keep the puzzle, give the terminal back and
// end as the signal would have ended the program.
[[noreturn]] void EndAbruptly(CursesTerminal& terminal, CursesTerminal::EndCause cause) {
  WriteRescueFile();
  RestoreTerminal(terminal);
  std::fflush(nullptr);
  const int signal = cause == CursesTerminal::EndCause::Signalled && endSignal != 0 ? endSignal : SIGHUP;
  std::signal(signal, SIG_DFL);
  raise(signal);
  std::_Exit(128 + signal);
}

int RunOnTerminal() {
  std::setlocale(LC_ALL, "");
  // Before curses starts, so that it leaves these signals to us.
  if (!InstallEndSignals()) {
    std::perror("gridwise");
    return 1;
  }
  std::string error;
  std::unique_ptr<CursesTerminal> terminal = CursesTerminal::Open(error);
  if (!terminal) {
    std::fprintf(stderr, "gridwise: %s\n", error.c_str());
    return 1;
  }
  crashTerminal = terminal.get();
  InstallCrashSignals();
  terminal->WatchForEnd(wakePipe[0], [&terminal](CursesTerminal::EndCause cause) { EndAbruptly(*terminal, cause); });
  UseTerminal(terminal.get());
  try {
    RunProgram();
  } catch (const std::exception& e) {
    WriteRescueFile();
    RestoreTerminal(*terminal);
    std::fprintf(stderr, "gridwise: internal error: %s\n", e.what());
    return 1;
  }
  RestoreTerminal(*terminal);
  std::fputs(ClosingText().c_str(), stdout);
  std::fflush(stdout);
  return 0;
}

// Writes text to standard output; false when it could not be written whole (a full disk).
bool WriteOut(const char* text) {
  return std::fputs(text, stdout) >= 0 && std::fflush(stdout) == 0 && std::ferror(stdout) == 0;
}

int RunCommandLine(int argc, char** argv) {
  // Names on disk are in the locale's encoding; numbers are left in the C locale's form.
  std::setlocale(LC_CTYPE, "");
  const std::string first = argv[1];
  const Arguments rest(argv + 2, argv + argc);
  if (first == "export") return RunExportCommand(rest);
  if (first == "clues") return RunCluesCommand(rest);
  if (first == "new") return RunNewCommand(rest);
  if ((first == "--help" || first == "--version") && argc == 2) {
    if (WriteOut(first == "--help" ? HelpText : VersionText)) return 0;
    std::fprintf(stderr, "gridwise: cannot write the %s text: %s\n", first.c_str() + 2, std::strerror(errno));
    return 1;
  }
  std::fputs(UsageLine, stderr);
  return 2;
}

}  // namespace

int ProgramMain(int argc, char** argv) {
  if (argc > 1) return RunCommandLine(argc, argv);
  if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) {
    std::fprintf(stderr, "gridwise: needs a terminal: start it in a terminal window\n");
    return 1;
  }
  return RunOnTerminal();
}

}  // namespace gw
