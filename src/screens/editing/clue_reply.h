// The clue reply of Enter clues and of Edit clues and title, where F3 offers suggested clues.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "screens/console/console.h"

namespace gw {

// The logic clues offered after the suggestions, worked out at the first F3.
using MoreClues = std::function<std::vector<std::string>()>;

// Reads a reply as ReadLineReply does. F3 puts the entry's next suggested clue (then the next of
// more) in place of what is typed, round the list, to be edited or taken with Return; for an
// entry without any it rings the bell and changes nothing.
LineReply ReadClueReply(const std::string& entry, std::size_t maxLength, const MoreClues& more = {});

}  // namespace gw
