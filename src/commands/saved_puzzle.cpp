/*
 * Finds a saved puzzle by name and either reads it or lets a caller's function change it in place.
 * Both ways pass on FoundPuzzle's message when the name leads nowhere.
 */
#include "commands/saved_puzzle.h"

#include <vector>

#include "commands/command_line.h"
#include "engines/files/puzzle_store.h"

namespace gw {

Status ChangeSavedPuzzle(const std::string& name, const SavedPuzzleChange& change) {
  const Outcome<std::string> found = FoundPuzzle(name);
  if (!found.ok()) return Failure{found.message()};
  const std::string& path = found.value();
  // Keeps the answer of change beyond the lambda, since the warnings below say "written back" only
  // if a write was asked for and succeeded.
  bool writing = false;
  std::vector<std::string> cuts;
  const Status fault = RewritePuzzleAt(
      path, [&](Puzzle& puzzle) { return writing = change(puzzle, path); }, cuts);
  // A cut text goes back into the file for good: never without a word.
  for (const std::string& cut : cuts) Warn(cut + (writing && fault.ok() ? ", and written back so" : ""));
  return fault;
}

Status ReadSavedPuzzle(const std::string& name, std::string& path, Puzzle& puzzle) {
  const Outcome<std::string> found = FoundPuzzle(name);
  if (!found.ok()) return Failure{found.message()};
  path = found.value();
  PuzzleRead read;
  // On a failed read, path is already set but no cuts are told.
  Status fault = ReadPuzzleAt(path, puzzle, &read);
  if (fault.ok())
    for (const std::string& cut : read.cuts) Warn(cut);
  return fault;
}

}  // namespace gw
