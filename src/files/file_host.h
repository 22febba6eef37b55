// Puzzle files on the host's file system: finding, opening and writing them safely.
#pragma once

#include <cstddef>
#include <fstream>
#include <string>

namespace gw {

// The file to load for a typed name: the name itself when such a file is there, else the one
// name in the current directory that matches it regardless of case (the upper-case one where
// several do). Empty when there is none.
std::string FindPuzzleFile(const std::string& name);

// Opens a regular file for reading; a directory, device or pipe counts as missing.
bool OpenPuzzleFile(const std::string& path, std::ifstream& in);

// True when anything stands under the name.
bool FileExists(const std::string& path);

// Puts a file with exactly these bytes in the place of path: written beside it, flushed to
// disk, then renamed over it. On any failure the old file is as it was and nothing is left.
bool ReplaceFile(const std::string& path, const std::string& bytes);

// ReplaceFile, telling why it failed: empty on success, else one line for the user.
std::string TryReplaceFile(const std::string& path, const std::string& bytes);

// True when both names lead to one file (links followed).
bool SameFile(const std::string& a, const std::string& b);

enum class CreateResult { Created, Exists, Failed };
// Creates path with these bytes only where no file of that name exists. Allocates nothing,
// so it may run on the hangup path; a failed write leaves no file behind.
CreateResult CreateNewFile(const char* path, const char* bytes, std::size_t length);

}  // namespace gw
