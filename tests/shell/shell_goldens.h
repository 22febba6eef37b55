// The shell's screens as goldens, shared by the scripted screen tests and the real program's
// tests in a terminal.
#pragma once

#include "support/golden_screen.h"

namespace gw::test {

extern const GoldenFile StartBoxScreen;
extern const GoldenFile HomeColour;
extern const GoldenFile HomeMono;
extern const GoldenFile HelpColour;
extern const GoldenFile HelpMono;
extern const GoldenFile QuitPlain;
extern const GoldenFile QuitUnsaved;
extern const GoldenFile Closing;

}  // namespace gw::test
