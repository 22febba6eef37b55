/*
 * Ties each golden screen of the shell to the legend that gives the text colour and background
 * behind each mark in it. The legends stand above the goldens because objects in one source file
 * are initialised in the order of their definition.
 */
#include "shell/shell_goldens.h"

#include "screens/console/boxes.h"

namespace gw::test {
namespace {

const Legend Colour = {{'.', LightGrey, Blue}, {'g', LightGreen, Blue}, {'h', White, Cyan},
                       {'k', White, Magenta},  {'l', Yellow, Magenta},  {'w', White, Green},
                       {'f', Black, Green},    {'y', Yellow, Green}};
// Only the plain text and the light green marks move to a black background; the marks h, k, l and
// y keep the colours they have in the colour legend.
const Legend Mono = {{'.', White, Black},   {'g', LightGreen, Black}, {'h', White, Cyan},
                     {'k', White, Magenta}, {'l', Yellow, Magenta},   {'y', Yellow, Green}};
const Legend Plain = {{'.', LightGrey, Black}};

}  // namespace

// The start box appears before any colour choice is made, so it has one golden only.
const GoldenFile StartBoxScreen{"shell", "start_box", Colour};
const GoldenFile HomeColour{"shell", "home_colour", Colour};
const GoldenFile HomeMono{"shell", "home_mono", Mono};
const GoldenFile HelpColour{"shell", "help_colour", Colour};
const GoldenFile HelpMono{"shell", "help_mono", Mono};
const GoldenFile QuitPlain{"shell", "quit_plain", Colour};
const GoldenFile QuitUnsaved{"shell", "quit_unsaved", Mono};
const GoldenFile Closing{"shell", "closing", Plain};

}  // namespace gw::test
