#include "shell/host.h"

#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/toolkit/child_process.h"
#include "base/toolkit/system_error.h"
#include "base/toolkit/write_all.h"
#include "commands/command_line.h"
#include "commands/commands.h"
#include "engines/files/file_host.h"
#include "engines/files/rescue.h"
#include "screens/console/console.h"
#include "screens/console/curses_terminal.h"
#include "shell/program.h"
#include "shell/usage.h"

namespace gw {
namespace {

// The signals whose default ends the process and that can be caught. Each ends the program
// at once, from its handler: the rescue file, the child that runs, the terminal, then the
// signal's own end (status 128 + n).
constexpr int FatalSignals[] = {SIGHUP,    SIGINT,    SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2, SIGALRM,
                                SIGXCPU,   SIGVTALRM, SIGPROF, SIGTRAP, SIGSYS,  SIGPOLL, SIGPWR,
                                SIGSTKFLT, SIGSEGV,   SIGBUS,  SIGFPE,  SIGILL,  SIGABRT};

// Globals, as the signal handlers reach them. The terminal to give back; null while there is none.
CursesTerminal* volatile endTerminal = nullptr;
volatile std::sig_atomic_t ending = 0;
// The fatal signals, held while the program ends (as a handler's mask holds them).
sigset_t fatalSet;
std::vector<char> alternateStack;

[[noreturn]] void DieBy(int signal) {
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  sigaction(signal, &fallback, nullptr);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  raise(signal);
  _exit(128 + signal);
}

// Async-signal-safe throughout: it runs in the handler, whatever the program was doing.
[[noreturn]] void EndBySignal(int signal) {
  // Reached without a signal too (the terminal gone): a hangup that follows must not cut
  // the rescue file short.
  sigprocmask(SIG_BLOCK, &fatalSet, nullptr);
  if (ending != 0) DieBy(signal);  // a fault on the way out: no second try
  ending = 1;
  RemoveOwnFiles();  // a save cut short leaves nothing of its own
  const char* report = WriteRescueFile();
  // The child hears of a hangup or termination as such, of anything else as a termination.
  EndRunningChild(signal == SIGHUP || signal == SIGTERM ? signal : SIGTERM);
  if (CursesTerminal* terminal = endTerminal) terminal->EmergencyRestore();
  if (report != nullptr) WriteAll(STDERR_FILENO, report, std::strlen(report));
  DieBy(signal);
}

void OnFatalSignal(int signal, siginfo_t*, void*) { EndBySignal(signal); }

// Only a handler, not SIG_IGN: an ignored SIGPIPE would be inherited by the programs run
// from the shell command and the printer pipe.
void OnBrokenPipe(int) {}

void InstallSignals() {
  stack_t current{};
  if (sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE) != 0) {
    alternateStack.resize(1 << 16);  // room to end cleanly after a stack overflow
    stack_t stack{};
    stack.ss_sp = alternateStack.data();
    stack.ss_size = alternateStack.size();
    sigaltstack(&stack, nullptr);
  }
  struct sigaction action {};
  action.sa_sigaction = OnFatalSignal;
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  for (int signal : FatalSignals) sigaddset(&action.sa_mask, signal);
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) sigaddset(&action.sa_mask, signal);
  fatalSet = action.sa_mask;
  for (int signal : FatalSignals) sigaction(signal, &action, nullptr);
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) sigaction(signal, &action, nullptr);
  struct sigaction other {};
  sigemptyset(&other.sa_mask);
  other.sa_handler = OnBrokenPipe;
  sigaction(SIGPIPE, &other, nullptr);
  // A write past a file-size limit then fails with EFBIG and is told like any failed save.
  other.sa_handler = SIG_IGN;
  sigaction(SIGXFSZ, &other, nullptr);
}

// The signals sent to end a command (a crash is left to its default and the sanitizers).
constexpr int CommandEndSignals[] = {SIGHUP,  SIGINT,  SIGQUIT, SIGTERM, SIGUSR1,   SIGUSR2, SIGALRM,  SIGXCPU,
                                     SIGXFSZ, SIGPIPE, SIGPOLL, SIGPWR,  SIGVTALRM, SIGPROF, SIGSTKFLT};

void OnCommandEndSignal(int signal) {
  RemoveOwnFiles();
  DieBy(signal);
}

// A command ended by a signal takes away the temporary it was writing and its lock. A signal
// ignored by whoever started it (nohup) stays ignored.
void CatchUnlessIgnored(int signal, const struct sigaction& action) {
  struct sigaction before {};
  if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler != SIG_IGN) sigaction(signal, &action, nullptr);
}

void InstallCommandSignals() {
  struct sigaction action {};
  action.sa_handler = OnCommandEndSignal;
  sigfillset(&action.sa_mask);
  for (int signal : CommandEndSignals) CatchUnlessIgnored(signal, action);
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) CatchUnlessIgnored(signal, action);
}

void RestoreTerminal(CursesTerminal& terminal) {
  endTerminal = nullptr;
  UseTerminal(nullptr);
  terminal.Restore();
}

int RunOnTerminal() {
  std::setlocale(LC_ALL, "");
  // Before curses starts, so that it leaves these signals to us.
  InstallSignals();
  Session session;  // before the terminal, whose screens keep its rescue ready
  Outcome<std::unique_ptr<CursesTerminal>> opened = CursesTerminal::Open();
  if (!opened.ok()) return Fail(opened.message());
  std::unique_ptr<CursesTerminal> terminal = std::move(opened.value());
  endTerminal = terminal.get();
  // The terminal gone without a hangup, or Ctrl+Q in the too-small notice: as a hangup.
  terminal->OnEnd([](CursesTerminal::EndCause) { EndBySignal(SIGHUP); });
  // The screen is shown wherever the puzzle is whole: the moment to keep its bytes ready.
  terminal->OnPresent([&session] { PrepareRescue(session.puzzle, session.unsaved); });
  UseTerminal(terminal.get());
  try {
    RunProgram(session);
  } catch (const std::exception& e) {
    PrepareRescue(session.puzzle, session.unsaved);
    const char* report = WriteRescueFile();
    RestoreTerminal(*terminal);
    Fail(std::string("internal error: ") + e.what());
    if (report != nullptr) std::fputs(report, stderr);
    return 1;
  }
  RestoreTerminal(*terminal);
  std::fputs(ClosingText().c_str(), stdout);
  std::fflush(stdout);
  return 0;
}

int RunCommandLine(int argc, char** argv) {
  // Names on disk are in the locale's encoding; numbers are left in the C locale's form.
  std::setlocale(LC_CTYPE, "");
  InstallCommandSignals();
  const std::string first = argv[1];
  const Arguments rest(argv + 2, argv + argc);
  if (const CommandLineCommand* command = CommandLineCommandNamed(first)) return command->run(rest);
  if ((first == "--help" || first == "--version") && argc == 2) {
    if (PrintOut(first == "--help" ? HelpText() : VersionText)) return 0;
    const std::string why = SystemErrorText(errno);
    return Fail("cannot write the " + first.substr(2) + " text: " + why);
  }
  std::fputs(UsageLine().c_str(), stderr);
  return 2;
}

}  // namespace

int ProgramMain(int argc, char** argv) {
  if (argc > 1) return RunCommandLine(argc, argv);
  if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0)
    return Fail("needs a terminal: start it in a terminal window");
  return RunOnTerminal();
}

}  // namespace gw
