// The printer as a command: each Print command's bytes are kept and, when it printed a page,
// handed to one run of the command on its standard input, so that each Print is one job.
#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/ioctl.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <optional>
#include <vector>

#include "base/toolkit/child_process.h"
#include "base/toolkit/cp437.h"
#include "base/toolkit/write_all.h"
#include "engines/printers/printer.h"

namespace gw {
namespace {

constexpr std::size_t MaxMessage = 75;
// How often a running command is looked at: feeding it, its end, the Esc key.
constexpr int WatchEveryMs = 50;

// The first line the command wrote, as code page 437 text for a message box.
std::string FirstOutputLine(int fd) {
  char buffer[512];
  const ssize_t n = ::pread(fd, buffer, sizeof buffer, 0);
  std::string line;
  for (ssize_t i = 0; i < n && buffer[i] != '\n'; ++i)
    if (buffer[i] != '\r') line += buffer[i];
  return Utf8ToCp437(line);
}

std::string FailureMessage(int status, int output) {
  const std::string said = FirstOutputLine(output);
  std::string message;
  if (!said.empty()) {
    message = "Print command failed: " + said;
  } else if (WIFSIGNALED(status)) {
    message = "The print command was stopped by signal " + std::to_string(WTERMSIG(status)) + "!";
  } else {
    message = "The print command failed with exit status " + std::to_string(WEXITSTATUS(status)) + "!";
  }
  return message.substr(0, MaxMessage);
}

// For a job that must be read whole: a pipe with room for all of it, so that feeding it never
// waits on a command that has gone, and a read end kept here to find what the command left.
int KeepReadEnd(const int pipe[2], std::size_t bytes) {
  const int room = static_cast<int>(std::min<std::size_t>(bytes, 1 << 30));
  if (::fcntl(pipe[1], F_SETPIPE_SZ, room) < room) return -1;
  return ::fcntl(pipe[0], F_DUPFD_CLOEXEC, 0);
}

bool LeftUnread(int readEnd) {
  int unread = 0;
  return readEnd >= 0 && ::ioctl(readEnd, FIONREAD, &unread) == 0 && unread > 0;
}

// The program and its output files, started; the error number of a failed start.
int StartProgram(const std::vector<std::string>& args, int input, int output, int errors, pid_t& child) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input, 0);
  posix_spawn_file_actions_adddup2(&actions, output, 1);
  posix_spawn_file_actions_adddup2(&actions, errors, 2);
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  const int error = StartChild(child, argv.data(), &actions, false);
  posix_spawn_file_actions_destroy(&actions);
  return error;
}

// Feeds bytes to the command while it runs, until it ends, the user stops it or it runs too
// long; its wait status, or the message when it was ended.
Outcome<int> FeedAndWait(pid_t child, int input, const std::string& bytes, JobWatch& watch,
                         std::chrono::milliseconds limit, std::size_t& fed) {
  const ScopedSignal brokenPipe(SIGPIPE, SIG_IGN);  // a reader that has gone fails the write instead
  const auto start = std::chrono::steady_clock::now();
  for (;;) {
    if (input >= 0 && WriteFrom(input, bytes.data(), bytes.size(), fed) != WriteEnd::Busy) {
      ::close(input);
      input = -1;
    }
    if (const std::optional<int> status = ChildEnded(child)) {
      if (input >= 0) ::close(input);
      return *status;
    }
    std::string ended;
    if (std::chrono::steady_clock::now() - start >= limit) {
      ended = "The print command was still running after " +
              std::to_string(std::chrono::duration_cast<std::chrono::seconds>(limit).count()) +
              " s and has been ended!";
    } else if (watch.StopAsked(WatchEveryMs)) {
      ended = "The print command has been ended with Esc!";
    }
    if (!ended.empty()) {
      if (input >= 0) ::close(input);
      EndChild(child, SIGTERM);  // how an ended command ended tells the user nothing more
      return Failure{ended};
    }
  }
}

}  // namespace

Status RunPrintCommand(const std::string& command, const std::string& bytes, JobWatch& watch, bool whole,
                       std::chrono::milliseconds limit) {
  return RunPrintProgram({"/bin/sh", "-c", command}, bytes, watch, whole, limit);
}

Status RunPrintProgram(const std::vector<std::string>& args, const std::string& bytes, JobWatch& watch, bool whole,
                       std::chrono::milliseconds limit) {
  const Failure cannotStart{"The print command could not be started!"};
  const int output = ::memfd_create("gridwise-print-output", MFD_CLOEXEC);
  int input[2];
  if (output < 0 || ::pipe2(input, O_CLOEXEC) != 0) {
    if (output >= 0) ::close(output);
    return cannotStart;
  }
  pid_t child = 0;
  const int error = StartProgram(args, input[0], output, output, child);
  const int kept = whole && error == 0 ? KeepReadEnd(input, bytes.size()) : -1;
  ::close(input[0]);
  if (error != 0) {
    ::close(input[1]);
    ::close(output);
    return cannotStart;
  }
  ::fcntl(input[1], F_SETFL, O_NONBLOCK);
  watch.Started();
  std::size_t fed = 0;
  const Outcome<int> waited = FeedAndWait(child, input[1], bytes, watch, limit, fed);
  Status run = waited.ok() ? Status{} : Status(Failure{waited.message()});
  if (run.ok() && *waited == -1) run = cannotStart;
  if (run.ok() && (!WIFEXITED(*waited) || WEXITSTATUS(*waited) != 0)) run = Failure{FailureMessage(*waited, output)};
  if (run.ok() && whole && (fed < bytes.size() || LeftUnread(kept)))
    run = Failure{"The print command stopped reading before the end of the printout!"};
  if (kept >= 0) ::close(kept);
  ::close(output);
  return run;
}

std::optional<std::string> ProgramOutput(const std::vector<std::string>& args, std::chrono::milliseconds limit) {
  const int output = ::memfd_create("gridwise-program-output", MFD_CLOEXEC);
  const int input = ::open("/dev/null", O_RDWR | O_CLOEXEC);  // its errors go there too
  pid_t child = 0;
  const bool started = output >= 0 && input >= 0 && StartProgram(args, input, output, input, child) == 0;
  if (input >= 0) ::close(input);
  std::optional<int> status;
  if (started) {
    const auto start = std::chrono::steady_clock::now();
    while (!(status = ChildEnded(child)) && std::chrono::steady_clock::now() - start < limit)
      ::usleep(WatchEveryMs * 1000);
    if (!status) EndChild(child, SIGTERM);
  }
  std::optional<std::string> said;
  if (status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0) {
    said.emplace();
    char buffer[4096];
    for (ssize_t n; (n = ::pread(output, buffer, sizeof buffer, static_cast<off_t>(said->size()))) > 0;)
      said->append(buffer, static_cast<std::size_t>(n));
  }
  if (output >= 0) ::close(output);
  return said;
}

namespace {

class CommandPrinter : public PrinterPort {
 public:
  explicit CommandPrinter(std::string command) : command_(std::move(command)) {}

  // Nothing to ask of a command before it runs; only a setting without one has no printer.
  bool Test() override {
    job_ = " ";
    return command_.find_first_not_of(" \t") != std::string::npos;
  }

  bool Write(const std::string& bytes) override {
    job_ += bytes;
    return true;
  }

  PrinterMessage EndJob(bool printed, JobWatch& watch) override {
    std::string job;
    job.swap(job_);
    if (!printed) return {};
    return RunPrintCommand(command_, job, watch).message();
  }

 private:
  std::string command_;
  std::string job_;
};

}  // namespace

std::unique_ptr<PrinterPort> MakeCommandPrinter(const std::string& command) {
  return std::make_unique<CommandPrinter>(command);
}

}  // namespace gw
