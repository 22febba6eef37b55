/*
 * Forks a child whose input is a memory file and whose outputs are pipes, reads both pipes until
 * they end or the time is up, and then reaps the child. The input is complete before the fork, so
 * the parent never has to write while it reads. Failures to set up or fork throw, while failures
 * inside the child come back as exit status 126 or 127.
 */
#include "support/run_program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <stdexcept>

namespace gw::test {
namespace {

constexpr auto Limit = std::chrono::seconds(60);

// Standard input as a file in memory, read from its start; -1 when it cannot be made.
int InputFile(const std::string& input) {
  const int fd = ::memfd_create("gridwise-input", MFD_CLOEXEC);
  if (fd < 0) return -1;
  for (std::size_t done = 0; done < input.size();) {
    const ssize_t n = ::write(fd, input.data() + done, input.size() - done);
    if (n <= 0) {
      ::close(fd);
      return -1;
    }
    done += static_cast<std::size_t>(n);
  }
  ::lseek(fd, 0, SEEK_SET);
  return fd;
}

[[noreturn]] void StartChild(const std::vector<std::string>& args, const RunOptions& options, int input, int out,
                             int err) {
  const int output =
      options.stdoutFile.empty() ? out : ::open(options.stdoutFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // The copies made by dup2 do not inherit close-on-exec, so 0, 1 and 2 survive the exec while the
  // original descriptors close.
  if (output < 0 || ::dup2(input, 0) < 0 || ::dup2(output, 1) < 0 || ::dup2(err, 2) < 0) ::_exit(126);
  for (const std::string& setting : options.environment) {
    const auto equals = setting.find('=');
    if (equals == std::string::npos) {
      ::unsetenv(setting.c_str());
    } else {
      ::setenv(setting.substr(0, equals).c_str(), setting.substr(equals + 1).c_str(), 1);
    }
  }
  // Read after the settings are applied, so options.environment can name another binary for this
  // run.
  const char* binary = std::getenv("GRIDWISE_BINARY");
  std::vector<char*> argv;
  for (const std::string& word : options.wrapper) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(const_cast<char*>(binary));
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  ::execvp(argv.front(), argv.data());
  ::_exit(127);
}

// Reads both pipes to their ends; false when the time ran out first.
bool Collect(int out, int err, ProgramRun& run) {
  const auto deadline = std::chrono::steady_clock::now() + Limit;
  // Both pipes are watched at once; draining one first could leave the child blocked on the other
  // when it is full.
  pollfd fds[2] = {{out, POLLIN, 0}, {err, POLLIN, 0}};
  std::string* sinks[2] = {&run.out, &run.err};
  int open = 2;
  while (open > 0) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    // An interrupted poll goes round again with the time left worked out afresh, so the deadline
    // does not move.
    if (::poll(fds, 2, static_cast<int>(left.count())) < 0) continue;
    for (int k = 0; k < 2; ++k) {
      if (fds[k].fd < 0 || fds[k].revents == 0) continue;
      char buffer[65536];
      const ssize_t n = ::read(fds[k].fd, buffer, sizeof buffer);
      if (n > 0) {
        sinks[k]->append(buffer, static_cast<std::size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        // poll ignores a negative descriptor, so a finished pipe no longer wakes the loop.
        fds[k].fd = -1;
        --open;
      }
    }
  }
  return true;
}

}  // namespace

ProgramRun RunProgram(const std::vector<std::string>& args, const RunOptions& options) {
  if (std::getenv("GRIDWISE_BINARY") == nullptr) throw std::runtime_error("GRIDWISE_BINARY is not set");
  const int input = InputFile(options.input);
  int out[2], err[2];
  if (input < 0 || ::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0)
    throw std::runtime_error("cannot set up the program's input and outputs");
  // The parent closes its write ends straight after the fork; while it held them, the pipes would
  // never report their end.
  const pid_t child = ::fork();
  if (child == 0) StartChild(args, options, input, out[1], err[1]);
  ::close(input);
  ::close(out[1]);
  ::close(err[1]);
  ProgramRun run;
  const bool ended = child > 0 && Collect(out[0], err[0], run);
  ::close(out[0]);
  ::close(err[0]);
  if (child < 0) throw std::runtime_error("cannot start the program");
  // The kill has to come before waitpid, which would otherwise wait for a child that may never
  // end.
  if (!ended) ::kill(child, SIGKILL);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // An exit with 3 gives status 3 and signal 0, an end by SIGKILL from elsewhere gives -1 and 9,
  // and a run out of time gives -1 and 0.
  run.status = ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.signal = ended && WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  return run;
}

}  // namespace gw::test
