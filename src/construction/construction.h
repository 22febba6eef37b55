// Fitting the entries into the grid: the passes and the construction search.
#pragma once

namespace gw {

void SortEntries();
bool FitAcrossFirst(int e);
bool FitDownFirst(int e);
void FITwords(int start, int row);
void ConstructPuzzle();
void RefitPuzzle(int start, int row);

// Entries among 1 to EntryCount that lie in the grid.
int PlacedCount();

}  // namespace gw
