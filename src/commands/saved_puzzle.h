// A saved puzzle that a command changes in place: found as Load finds it, changed, and written
// back as Save writes it, only while the file is still the one that was read.
#pragma once

#include <functional>
#include <string>

#include "base/puzzle/puzzle.h"
#include "base/toolkit/outcome.h"

namespace gw {

// Works on the puzzle read from path; true writes it back.
using SavedPuzzleChange = std::function<bool(Puzzle& puzzle, const std::string& path)>;

// Finds the puzzle by its name as Load finds it and reads it, path being where it was found;
// a text cut on reading is told as a warning. On failure one line for the user.
Status ReadSavedPuzzle(const std::string& name, std::string& path, Puzzle& puzzle);

// Finds the puzzle by its name, lets change work on it and writes it back where change asks;
// a text cut on reading is told as a warning. On failure one line for the user: not found, not
// readable, changed meanwhile, not written.
Status ChangeSavedPuzzle(const std::string& name, const SavedPuzzleChange& change);

}  // namespace gw
