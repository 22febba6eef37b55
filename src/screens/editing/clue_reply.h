// The clue reply of Enter clues and of Edit clues and title, where F3 offers suggested clues.
#pragma once

#include <cstddef>
#include <string>

#include "screens/console/console.h"

namespace gw {

// Reads a reply as ReadLineReply does. F3 puts the entry's next suggested clue in place of what is
// typed, round the list, to be edited or taken with Return; for an entry without suggestions it
// rings the bell and changes nothing.
LineReply ReadClueReply(const std::string& entry, std::size_t maxLength);

}  // namespace gw
