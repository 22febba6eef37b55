// The printer as a command: each Print command's bytes are kept and, when it printed a page,
// handed to one run of the command on its standard input, so that each Print is one job.
#include <fcntl.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "printing/printer.h"
#include "toolkit/child_process.h"
#include "toolkit/cp437.h"

extern char** environ;

namespace gw {
namespace {

constexpr std::size_t MaxMessage = 75;

// Writes bytes in full; false when the command stopped reading first.
bool Feed(int fd, const std::string& bytes) {
  const IgnoredSignal brokenPipe(SIGPIPE);  // a reader that has gone fails the write instead
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n < 0 && errno != EINTR) {
      return false;
    }
  }
  return true;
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

// UTF-8 text as code page 437; characters it has no byte for, and controls, become '?'.
std::string Utf8ToCp437Text(const std::string& utf8) {
  std::string text;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    char32_t ch = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (int k = 1; k < length && i + k < utf8.size(); ++k) ch = (ch << 6) | (utf8[i + k] & 0x3F);
    i += length;
    unsigned char byte = '?';
    if (!UnicodeToCp437(ch, byte)) byte = '?';
    text += static_cast<char>(byte);
  }
  return text;
}

// The first line the command wrote, as code page 437 text for a message box.
std::string FirstOutputLine(int fd) {
  char buffer[512];
  const ssize_t n = ::pread(fd, buffer, sizeof buffer, 0);
  std::string line;
  for (ssize_t i = 0; i < n && buffer[i] != '\n'; ++i)
    if (buffer[i] != '\r') line += buffer[i];
  return Utf8ToCp437Text(line);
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

// Runs command with bytes on its standard input; its output is kept for the message.
std::string RunCommand(const std::string& command, const std::string& bytes, bool whole = false) {
  const char* const cannotStart = "The print command could not be started!";
  const int output = ::memfd_create("gridwise-print-output", MFD_CLOEXEC);
  int input[2];
  if (output < 0 || ::pipe2(input, O_CLOEXEC) != 0) {
    if (output >= 0) ::close(output);
    return cannotStart;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input[0], 0);
  posix_spawn_file_actions_adddup2(&actions, output, 1);
  posix_spawn_file_actions_adddup2(&actions, output, 2);
  const ChildSignals signals;
  const char* argv[] = {"sh", "-c", command.c_str(), nullptr};
  pid_t child = 0;
  const int spawned =
      ::posix_spawn(&child, "/bin/sh", &actions, signals.Get(), const_cast<char* const*>(argv), environ);
  posix_spawn_file_actions_destroy(&actions);
  const int kept = whole ? KeepReadEnd(input, bytes.size()) : -1;
  ::close(input[0]);
  const bool fed = spawned == 0 && Feed(input[1], bytes);
  ::close(input[1]);
  const int status = spawned == 0 ? WaitForChild(child) : -1;
  std::string failure;
  if (status == -1) {
    failure = cannotStart;
  } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    failure = FailureMessage(status, output);
  } else if (whole && (!fed || LeftUnread(kept))) {
    failure = "The print command stopped reading before the end of the printout!";
  }
  if (kept >= 0) ::close(kept);
  ::close(output);
  return failure;
}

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

  std::string EndJob(bool printed) override {
    std::string job;
    job.swap(job_);
    return printed ? RunCommand(command_, job) : "";
  }

 private:
  std::string command_;
  std::string job_;
};

}  // namespace

std::string RunPrintCommand(const std::string& command, const std::string& bytes, bool whole) {
  return RunCommand(command, bytes, whole);
}

std::unique_ptr<PrinterPort> MakeCommandPrinter(const std::string& command) {
  return std::make_unique<CommandPrinter>(command);
}

}  // namespace gw
