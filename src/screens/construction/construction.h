// The construction as the screens use it, on the one Puzzle: the search with its progress
// box and its messages, and the commands that lay the entries out and then show them.
#pragma once

#include "engines/construction/search.h"

namespace gw {

void SortEntries();
// One fit, with "error!! in FITwords" or the no-fit message shown; sets FitFailed (and
// MenuChoice 4 when nothing fits).
FitResult FITwords(int start, int row);
// The search with a progress dot per trial; sets FitFailed and MenuChoice as FITwords does.
FitResult ConstructPuzzle();
// Refit's construction from one start entry and start row, then the display.
void RefitPuzzle(int start, int row);

// Each command that lays the entries out and shows them. They differ in what they do first,
// in showing a grid into which nothing fits across, in when they mark the puzzle unsaved and
// in where they leave the menu: one rule each, in construction.cpp. F9 is the fit of all, at
// the home screen and at the display.
enum class Construction { Create, EditedEntries, AutoFit, Refit, FitAll };

// Lays the entries out as kind does, marks the puzzle and leads the menu by its rule (start
// and row are Refit's); false when nothing fits across (the no-fit message leads the menu to
// Edit entries, where a rule that shows the display anyway leads it on).
bool LayOut(Construction kind, int start = 0, int row = 0);
// LayOut, then the display, unless nothing fits and kind skips the display then.
bool ConstructAndShow(Construction kind, int start = 0, int row = 0);

}  // namespace gw
