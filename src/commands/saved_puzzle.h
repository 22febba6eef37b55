// A saved puzzle that a command changes in place: found as Load finds it, read whole, and
// written back as Save writes it.
#pragma once

#include <optional>
#include <string>

#include "puzzle/puzzle_state.h"

namespace gw {

struct SavedPuzzle {
  std::string path;
  PuzzleState puzzle;
};

// The puzzle by its name; empty, with why, when it cannot be found or read.
std::optional<SavedPuzzle> ReadSavedPuzzle(const std::string& name, std::string& fault);
// Writes it back where it was read; empty, or why it could not be written.
std::string WriteSavedPuzzle(const SavedPuzzle& saved);

}  // namespace gw
