/*
 * Repeats write until all bytes are out or the descriptor refuses; done keeps the progress, so a
 * caller can resume after Busy.
 */
#include "base/toolkit/write_all.h"

#include <unistd.h>

#include <cerrno>

namespace gw {

WriteEnd WriteFrom(int fd, const char* bytes, std::size_t length, std::size_t& done) {
  while (done < length) {
    const ssize_t n = ::write(fd, bytes + done, length - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n == 0 || errno == EAGAIN || errno == EWOULDBLOCK) {
      return WriteEnd::Busy;
    } else {
      return WriteEnd::Failed;
    }
  }
  return WriteEnd::Done;
}

// Busy counts as false here, and some bytes may already be written.
bool WriteAll(int fd, const char* bytes, std::size_t length) {
  std::size_t done = 0;
  return WriteFrom(fd, bytes, length, done) == WriteEnd::Done;
}

}  // namespace gw
