// The reason of a failed system call, in one set of words for every message that tells it.
#pragma once

#include <string>

namespace gw {

// Why a pipe or device under a name is neither read nor written as a file (ENOTSUP).
inline constexpr const char* NotAFileReason = "it is a pipe or device, not a file";

// The reason for error as a user reads it: the system's text, NotAFileReason for ENOTSUP, and
// that of EIO for 0, a failure that set no errno.
std::string SystemErrorText(int error);

// The kinds of failure that a screen tells in its own words.
enum class SystemFault { Denied, IsFolder, NoSpace, NoMemory, Missing, Other };
SystemFault FaultOf(int error);

}  // namespace gw
