/*
 * Defines the shell's golden screens, each with its folder, name and legend. The header has to
 * come first: its extern declarations give these constants external linkage, which a const at
 * namespace scope lacks by default.
 */
#include "shell/shell_goldens.h"

#include "support/golden_test.h"

namespace gw::test {

const GoldenFile StartBoxScreen{"shell", "start_box", ColourLegend};
const GoldenFile HomeColour{"shell", "home_colour", ColourLegend};
const GoldenFile HomeMono{"shell", "home_mono", MonoLegend};
const GoldenFile HelpColour{"shell", "help_colour", ColourLegend};
const GoldenFile HelpMono{"shell", "help_mono", MonoLegend};
const GoldenFile QuitPlain{"shell", "quit_plain", ColourLegend};
// Monochrome, unlike the plain question, because its test starts the shell with the key b.
const GoldenFile QuitUnsaved{"shell", "quit_unsaved", MonoLegend};
const GoldenFile Closing{"shell", "closing", PlainLegend};

}  // namespace gw::test
