// The words for a failed system call that every message shares.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "base/toolkit/system_error.h"

namespace gw {
namespace {

TEST(SystemErrorTest, TheTextIsTheSystemsSaveForNoErrnoAndAPipe) {
  EXPECT_EQ(SystemErrorText(ENOENT), std::strerror(ENOENT));
  EXPECT_EQ(SystemErrorText(EACCES), std::strerror(EACCES));
  // A failure that set no errno still says something true, never "Success".
  EXPECT_EQ(SystemErrorText(0), std::strerror(EIO));
  EXPECT_EQ(SystemErrorText(ENOTSUP), "it is a pipe or device, not a file");
}

TEST(SystemErrorTest, EachErrnoFallsInItsKind) {
  // clang-format off
  const std::pair<int, SystemFault> cases[] = {
      {EACCES, SystemFault::Denied},   {EPERM, SystemFault::Denied},     {EISDIR, SystemFault::IsFolder},
      {ENOSPC, SystemFault::NoSpace},  {EDQUOT, SystemFault::NoSpace},   {ENOMEM, SystemFault::NoMemory},
      {EAGAIN, SystemFault::NoMemory}, {ENOENT, SystemFault::Missing},   {EIO, SystemFault::Other},
      {0, SystemFault::Other},
  };
  // clang-format on
  for (const auto& [error, fault] : cases) EXPECT_EQ(FaultOf(error), fault) << std::strerror(error);
}

}  // namespace
}  // namespace gw
