#include "construction/construction.h"

namespace gw {

void SortEntries() {}
bool FitAcrossFirst(int) { return false; }
bool FitDownFirst(int) { return false; }
void FITwords(int, int) {}
void ConstructPuzzle() {}
void RefitPuzzle(int, int) {}

}  // namespace gw
