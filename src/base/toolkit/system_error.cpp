/*
 * Turns an errno value into the reason a user reads, or into the coarser kind that a screen words
 * itself.
 */
#include "base/toolkit/system_error.h"

#include <cerrno>
#include <cstring>

namespace gw {

std::string SystemErrorText(int error) {
  // Tested before strerror, whose own words for ENOTSUP would not tell of a pipe or device.
  if (error == ENOTSUP) return NotAFileReason;
  return std::strerror(error != 0 ? error : EIO);
}

SystemFault FaultOf(int error) {
  switch (error) {
    case EACCES:
    case EPERM: return SystemFault::Denied;
    case EISDIR: return SystemFault::IsFolder;
    case ENOSPC:
    case EDQUOT: return SystemFault::NoSpace;
    case ENOMEM:
    case EAGAIN: return SystemFault::NoMemory;
    case ENOENT: return SystemFault::Missing;
    default: return SystemFault::Other;
  }
}

}  // namespace gw
