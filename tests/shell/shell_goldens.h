// The shell's screens as goldens, shared by the scripted screen tests and the real program's
// tests in a terminal.
#pragma once

#include "support/golden_screen.h"

namespace gw::test {

extern const Golden StartBoxScreen;
extern const Golden HomeColour;
extern const Golden HomeMono;
extern const Golden HelpColour;
extern const Golden HelpMono;
extern const Golden QuitPlain;
extern const Golden QuitUnsaved;
extern const Golden Closing;

}  // namespace gw::test
