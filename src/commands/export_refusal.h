// Why a puzzle cannot be exported: the tests of the Print command, told as its messages.
#pragma once

#include <string>

#include "puzzle/puzzle_state.h"

namespace gw {

// Empty when the puzzle can be exported, else the message without the blanks of its box.
std::string ExportRefusal(const PuzzleState& puzzle);

}  // namespace gw
