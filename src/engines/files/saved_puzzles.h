// The saved puzzles of the current folder, found by their names and read as far as their
// titles, for Load to offer when the name typed finds none.
#pragma once

#include <string>
#include <vector>

namespace gw {

struct SavedPuzzle {
  std::string path;      // the file, in the locale's encoding
  std::string baseName;  // its name without the extension, in code page 437, as Load takes it
  std::string title;     // code page 437, as the file holds it
  long long modified = 0;
  long long modifiedNanoseconds = 0;
};

// Every regular file of the current folder named NAME.GWF (any case) whose name Load takes
// and whose lines before the entries read as a puzzle's with entries; newest first, then by
// name. Only the start of each file is read; the others are left out.
std::vector<SavedPuzzle> SavedPuzzles();

}  // namespace gw
