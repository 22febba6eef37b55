// Load's list of the saved puzzles of the folder, in the free rows below its prompt.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engines/files/saved_puzzles.h"
#include "screens/session/session.h"

namespace gw {

// Shows the puzzles under the line heading, to choose with the arrows and Return; nothing
// when the user leaves with Esc or there are none. The rows below the prompt are cleared
// again before it returns.
std::optional<SavedPuzzle> ChooseSavedPuzzle(const Palette& palette, const std::string& heading,
                                             const std::vector<SavedPuzzle>& puzzles);

}  // namespace gw
