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

// Whether another layout may place more: an entry left out that is not too long for the grid and
// shares a digit with another entry, placed or not, or any such entry where nothing is placed.
bool SomeLayoutMayPlaceMore(const Puzzle& puzzle);

// "longer than the grid", "shares no digit with any placed number", "no crossing place left".
std::string LeftOutText(LeftOutReason reason);

}  // namespace gw
