// Writing bytes to a descriptor in full, with one rule for interrupted and short writes.
// Makes only async-signal-safe calls, so the signal path may use it.
#pragma once

#include <cstddef>

namespace gw {

enum class WriteEnd { Done, Busy, Failed };

// Writes bytes[done, length) to fd, advancing done; goes on after a signal interrupts a
// write. Busy when the descriptor takes nothing more now (non-blocking and full).
WriteEnd WriteFrom(int fd, const char* bytes, std::size_t length, std::size_t& done);

// True when every byte was written.
bool WriteAll(int fd, const char* bytes, std::size_t length);

}  // namespace gw
