// The construction as the screens use it, on the one Puzzle: the search with its progress
// box and its messages, and the Refit command's fit with the display.
#pragma once

namespace gw {

void SortEntries();
// One fit, with "error!! in FITwords" or the no-fit message shown; sets FitFailed (and
// MenuChoice 4 when nothing fits).
void FITwords(int start, int row);
// The search with a progress dot per trial; sets FitFailed and MenuChoice as FITwords does.
void ConstructPuzzle();
void RefitPuzzle(int start, int row);
// F9: the fit of all in the progress box, a dot for each 120th of its work; Esc ends it with
// the best layout so far. Sets Unsaved, and MenuChoice as Refit leaves it.
void FitAllPuzzle();

}  // namespace gw
