// The construction as the screens use it, on the session's puzzle: the search with its
// progress box and its messages, and the commands that lay the entries out and then show them.
#pragma once

#include "engines/construction/search.h"
#include "screens/session/session.h"

namespace gw {

// One fit, with "error!! in FITwords" or the no-fit message shown.
FitResult FITwords(Session& session, int start, int row);
// The search with a progress dot per trial; its result shown as FITwords shows it.
FitResult ConstructPuzzle(Session& session);

// Each command that lays the entries out and shows them. They differ in what they do first,
// in showing a grid into which nothing fits across, in when they mark the puzzle unsaved and
// in where they lead the menu: one rule each, in construction.cpp. F9 is the fit of all, at
// the home screen and at the display.
enum class Construction { Create, EditedEntries, AutoFit, Refit, FitAll };

struct LaidOut {
  FitResult fit;
  CommandId next;  // where the menu goes on
  bool Fits() const { return fit != FitResult::NothingFits; }
};

// Lays the entries out as kind does and marks the puzzle by its rule (start and row are
// Refit's). The menu goes on by the rule, else to Edit entries when nothing fits across,
// else stays on the item chosen.
LaidOut LayOut(Session& session, Construction kind, int start = 0, int row = 0);
// LayOut, then the display, unless nothing fits and kind skips the display then.
LaidOut ConstructAndShow(Session& session, Construction kind, int start = 0, int row = 0);

}  // namespace gw
