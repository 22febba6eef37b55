// The construction search on a puzzle value: no screen, no keys, no global state. The
// commands of construction.h show what these report.
#pragma once

#include <functional>

#include "base/puzzle/puzzle.h"

namespace gw {

// How a fit or a construction ended.
enum class FitResult {
  Fitted,              // the grid holds the fit (every entry placed, or the best trial)
  NothingFits,         // no entry from the start entry on lies across the grid; the grid is empty
  StartBeyondEntries,  // the start entry is past EntryCount; nothing was placed
};

class GridIndex;
// Adds entry e to the grid that index was built from, by crossing, first fit: across before
// down (down before across) for each of its character positions in turn. True when it was
// added; index follows the grid.
bool FitEntry(Puzzle& puzzle, GridIndex& index, int e, bool acrossFirst);

// Orders the texts and clues of entries 1 to EntryCount longest first, stably.
void SortEntries(Puzzle& puzzle);
// One fit on a grid the caller has cleared: the first entry from start on that fits laid
// across from column 1 of row, then the others added by crossing until a cycle adds none.
FitResult FITwords(Puzzle& puzzle, int start, int row);

// Called before each trial of the search, with its start entry and start row.
using TrialProgress = std::function<void(int start, int row)>;
// Trials for start rows 3, 2, 1 and every start entry; ends at the first that places every
// entry, or else rebuilds the first trial that placed the most. Gives up at once when a
// trial finds nothing to lay across; with no entries, reports the final fit's start entry.
FitResult ConstructPuzzle(Puzzle& puzzle, const TrialProgress& beforeTrial = {});

}  // namespace gw
