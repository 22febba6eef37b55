// The printer as a path: a character device or FIFO written without waiting when it is not
// ready, or a file that printouts are appended to.
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "printing/printer.h"
#include "toolkit/child_process.h"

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
    const IgnoredSignal brokenPipe(SIGPIPE);
    ssize_t n;
    do n = ::write(fd_, " ", 1);
    while (n < 0 && errno == EINTR);
    if (n == 1) return true;
    Close();  // not ready: opened afresh at the next test
    return false;
  }

  bool Write(const std::string& bytes) override {
    if (fd_ < 0) return false;
    const IgnoredSignal brokenPipe(SIGPIPE);
    std::size_t done = 0;
    auto lastProgress = Clock::now();
    while (done < bytes.size()) {
      const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
      if (n > 0) {
        done += static_cast<std::size_t>(n);
        lastProgress = Clock::now();
      } else if (n < 0 && errno == EINTR) {
        continue;
      } else if (Busy(n) && Clock::now() - lastProgress < stallLimit_) {
        WaitUntilWritable();
      } else {
        Close();
        return false;
      }
    }
    return true;
  }

  std::string EndJob(bool) override { return ""; }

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
    // A file is appended to and may be written in full; only a device or FIFO can be busy.
    if (!S_ISCHR(st.st_mode) && !S_ISFIFO(st.st_mode) && ::fcntl(fd, F_SETFL, O_APPEND) != 0) {
      ::close(fd);
      return false;
    }
    fd_ = fd;
    return true;
  }

  void Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

  static bool Busy(ssize_t n) { return n == 0 || errno == EAGAIN || errno == EWOULDBLOCK; }

  // Devices without poll support report ready at once; the pause keeps that from spinning.
  void WaitUntilWritable() const {
    pollfd p{fd_, POLLOUT, 0};
    if (::poll(&p, 1, 50) != 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }

  std::string path_;
  bool createFile_;
  std::chrono::milliseconds stallLimit_;
  int fd_ = -1;
};

}  // namespace

std::unique_ptr<PrinterPort> MakePathPrinter(const std::string& path, bool createFile,
                                             std::chrono::milliseconds stallLimit) {
  return std::make_unique<PathPrinter>(path, createFile, stallLimit);
}

}  // namespace gw
