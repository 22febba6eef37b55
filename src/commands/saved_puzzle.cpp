#include "commands/saved_puzzle.h"

#include <vector>

#include "commands/command_line.h"
#include "files/puzzle_store.h"

namespace gw {

std::string ChangeSavedPuzzle(const std::string& name, const SavedPuzzleChange& change) {
  const std::string path = FindPuzzleByName(name);
  if (path.empty()) return "puzzle " + name + " not found";
  bool writing = false;
  std::vector<std::string> cuts;
  const std::string fault =
      RewritePuzzleAt(path, [&](PuzzleState& puzzle) { return writing = change(puzzle, path); }, cuts);
  // A cut text goes back into the file for good: never without a word.
  for (const std::string& cut : cuts) Warn("warning: " + cut + (writing && fault.empty() ? ", and written back so" : ""));
  return fault;
}

}  // namespace gw
