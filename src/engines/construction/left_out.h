// Why an entry is not in the grid, where a plain reason shows: the display and the commands
// tell it beside each entry left out.
#pragma once

#include <string>

#include "base/puzzle/puzzle.h"

namespace gw {

enum class LeftOutReason {
  LongerThanGrid,   // fits neither across nor down: no layout can hold it
  NoSharedDigit,    // no digit of it stands in any placed entry, so it can cross none
  NoCrossingPlace,  // any other: every square it might cross is taken or blocked
};

// The reason for unplaced entry e as the puzzle now stands.
LeftOutReason WhyLeftOut(const Puzzle& puzzle, int e);

// "longer than the grid", "shares no digit with any placed number", "no crossing place left".
std::string LeftOutText(LeftOutReason reason);

}  // namespace gw
