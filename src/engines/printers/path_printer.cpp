// The printer as a path: a character device or FIFO written without waiting when it is not
// ready, or a file that printouts are appended to.
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <thread>

#include "base/toolkit/child_process.h"
#include "base/toolkit/write_all.h"
#include "engines/printers/printer.h"

namespace gw {
namespace {

using Clock = std::chrono::steady_clock;

class PathPrinter : public PrinterPort {
 public:
  PathPrinter(std::string path, bool createFile, std::chrono::milliseconds stallLimit)
      : path_(std::move(path)), createFile_(createFile), stallLimit_(stallLimit) {
    Open();
  }
  ~PathPrinter() override { Close(); }
  PathPrinter(const PathPrinter&) = delete;
  PathPrinter& operator=(const PathPrinter&) = delete;

  bool Test() override {
    if (!Open()) return false;
    // A file has nothing to ask; its blank waits for a page, so that a Print that prints
    // nothing leaves it as it was.
    if (!device_) {
      blankHeld_ = true;
      return true;
    }
    const ScopedSignal brokenPipe(SIGPIPE, SIG_IGN);
    if (WriteAll(fd_, " ", 1)) return true;
    Close();  // not ready: opened afresh at the next test
    return false;
  }

  bool Write(const std::string& bytes) override {
    if (fd_ < 0) return false;
    const std::string page = blankHeld_ ? " " + bytes : bytes;
    blankHeld_ = false;
    const ScopedSignal brokenPipe(SIGPIPE, SIG_IGN);
    std::size_t done = 0;
    auto lastProgress = Clock::now();
    for (;;) {
      const std::size_t before = done;
      const WriteEnd end = WriteFrom(fd_, page.data(), page.size(), done);
      if (end == WriteEnd::Done) return true;
      if (done != before) lastProgress = Clock::now();
      if (end == WriteEnd::Failed || Clock::now() - lastProgress >= stallLimit_) break;
      WaitUntilWritable();
    }
    Close();
    return false;
  }

  PrinterMessage EndJob(bool, JobWatch&) override {
    blankHeld_ = false;
    return {};
  }

 private:
  // A device opens without waiting for a printer; a missing path may become a new file.
  bool Open() {
    if (fd_ >= 0) return true;
    int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT && createFile_)
      fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || S_ISBLK(st.st_mode) || S_ISDIR(st.st_mode)) {
      ::close(fd);
      return false;
    }
    device_ = S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode);
    // A file is appended to and may be written in full; only a device or FIFO can be busy.
    if (!device_ && ::fcntl(fd, F_SETFL, O_APPEND) != 0) {
      ::close(fd);
      return false;
    }
    RawOutput(fd);
    fd_ = fd;
    return true;
  }

  // A serial printer is a terminal device: without this its line discipline would turn
  // each CR LF into CR CR LF.
  static void RawOutput(int fd) {
    termios modes{};
    if (::isatty(fd) == 0 || ::tcgetattr(fd, &modes) != 0 || (modes.c_oflag & OPOST) == 0) return;
    modes.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    ::tcsetattr(fd, TCSANOW, &modes);
  }

  void Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

  // Devices without poll support report ready at once; the pause keeps that from spinning.
  void WaitUntilWritable() const {
    pollfd p{fd_, POLLOUT, 0};
    if (::poll(&p, 1, 50) != 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }

  std::string path_;
  bool createFile_;
  std::chrono::milliseconds stallLimit_;
  int fd_ = -1;
  bool device_ = false;
  bool blankHeld_ = false;
};

}  // namespace

std::unique_ptr<PrinterPort> MakePathPrinter(const std::string& path, bool createFile,
                                             std::chrono::milliseconds stallLimit) {
  return std::make_unique<PathPrinter>(path, createFile, stallLimit);
}

}  // namespace gw
