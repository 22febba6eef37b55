// Whether the bytes of a list are text the reader can take: UTF-8, as spreadsheets save
// "CSV UTF-8", and not UTF-16 or a code page of their own.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/toolkit/outcome.h"

namespace gw {

// Whether the bytes are UTF-8 text; or why not, naming the line of the first fault.
Status CheckListText(std::string_view bytes);

// The line (from 1) on which the byte at offset stands; a line ends in LF, CR LF or CR alone.
int LineOf(std::string_view bytes, std::size_t offset);

}  // namespace gw
