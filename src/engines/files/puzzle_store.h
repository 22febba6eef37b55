// Puzzle files by name for the commands that run without a screen, found, read and written
// exactly as the Load and Save commands do it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/puzzle/puzzle.h"
#include "base/toolkit/outcome.h"
#include "engines/files/file_host.h"
#include "engines/files/file_names.h"

namespace gw {

// The puzzle file of a FileName (base and marker) as Load finds it: its file on disk, in the
// current folder, any case. Empty when there is none or the name can have no file.
std::string FindNamedPuzzle(const std::string& fileName);

// The file a name typed on the command line (UTF-8) stands for: "music", "MUSIC" or "music.gwf"
// is MUSIC.GWF in the current folder, any case; a name with a folder in it is taken as it is.
// A bare name is found as Load finds it, so a name Load or Save would refuse finds nothing.
// Empty when there is none.
std::string FindPuzzleByName(const std::string& name);
// The same, or the line that tells the user there is none: "puzzle NAME not found".
Outcome<std::string> FoundPuzzle(const std::string& name);

// What a read tells besides the puzzle: the stamp of the file as read, and the texts that were
// longer than the puzzle holds and are cut, one line each naming the file and its line.
struct PuzzleRead {
  FileStamp stamp;
  std::vector<std::string> cuts;
};

// Reads the puzzle file at path into puzzle. On failure one line for the user that names the
// file: Load's own message for a damaged file, or that the file cannot be read.
Status ReadPuzzleAt(const std::string& path, Puzzle& puzzle, PuzzleRead* read = nullptr);

// Every read-modify-write of a puzzle file: under the file's lock (file_host.h), reads it, lets
// change work on the puzzle (true: write it back), and writes it back only where the file is
// still the one that was read, so that a save made meanwhile, even without the lock, is never
// lost. On failure one line for the user; the texts cut on reading go to cuts.
using PuzzleChange = std::function<bool(Puzzle&)>;
Status RewritePuzzleAt(const std::string& path, const PuzzleChange& change, std::vector<std::string>& cuts);

// What Save makes of a name typed on the command line (UTF-8): the FileName it stores, upper
// case with its marker, and the puzzle file on disk. Empty where the name breaks Save's rule
// (see IsPuzzleBaseName) or code page 437 or the locale's encoding has no form for one of its
// characters.
std::optional<PuzzleFileName> SaveNamesFor(const std::string& typed);

// The lines a failed write tells, made while the lock is still held (errno as the write left it):
// by default those of the commands, which name the file and say why.
struct WriteFailures {
  std::function<std::string(const std::string& path)> busy = BusyMessage;  // another writer holds the lock
  std::function<Status(const std::string& path)> failed = WriteFailure;    // the lock or the write failed
};

// Writes puzzle to path as Save writes it (beside, flushed, renamed over), under the file's
// lock; without replace, only where no file stands there when it is put in place. On failure
// one line for the user, in the words of failures.
Status WritePuzzleAt(const std::string& path, const Puzzle& puzzle, bool replace = true,
                     const WriteFailures& failures = {});
// The line that refuses to write over an existing puzzle file.
std::string ExistsMessage(const std::string& path);

}  // namespace gw
