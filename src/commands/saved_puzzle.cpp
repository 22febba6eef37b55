#include "commands/saved_puzzle.h"

#include "files/puzzle_store.h"

namespace gw {

std::optional<SavedPuzzle> ReadSavedPuzzle(const std::string& name, std::string& fault) {
  SavedPuzzle saved;
  saved.path = FindPuzzleByName(name);
  if (saved.path.empty()) {
    fault = "puzzle " + name + " not found";
    return std::nullopt;
  }
  fault = ReadPuzzleAt(saved.path, saved.puzzle);
  if (!fault.empty()) return std::nullopt;
  return saved;
}

std::string WriteSavedPuzzle(const SavedPuzzle& saved) { return WritePuzzleAt(saved.path, saved.puzzle); }

}  // namespace gw
