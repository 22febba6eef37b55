#include "engines/files/saved_puzzles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <sstream>

#include "base/puzzle/puzzle.h"
#include "base/toolkit/cp437.h"
#include "base/toolkit/utilities.h"
#include "engines/files/file_host.h"
#include "engines/files/file_names.h"
#include "engines/files/puzzle_file.h"

namespace gw {
namespace {

// The header of the longest file stands well inside this: the rest of a file is never read,
// so a huge file under a puzzle's name costs no more than a small one.
constexpr std::size_t HeadBytes = 4096;

// The base name of a puzzle file's name on disk, as Load takes it typed; nothing for any
// other file.
std::optional<std::string> LoadableBase(const std::string& name) {
  const std::string_view extension = PuzzleExtension;
  if (name.size() <= extension.size()) return std::nullopt;
  const std::size_t stem = name.size() - extension.size();
  if (UpperCase(name.substr(stem)) != extension) return std::nullopt;
  int dropped = 0;
  const std::string base = Utf8ToCp437(name.substr(0, stem), &dropped);
  if (dropped > 0 || !IsPuzzleBaseName(base)) return std::nullopt;
  return base;
}

// The first bytes of a regular file, with its time of change; nothing when it does not open.
std::optional<std::string> FileHead(const std::string& path, struct stat& st) {
  const int fd = OpenRegularFile(path);
  if (fd < 0) return std::nullopt;
  std::string head(HeadBytes, '\0');
  std::size_t got = 0;
  ssize_t n = 0;
  while (got < head.size() && (n = ::read(fd, head.data() + got, head.size() - got)) > 0)
    got += static_cast<std::size_t>(n);
  const bool stated = ::fstat(fd, &st) == 0;
  ::close(fd);
  if (n < 0 || !stated) return std::nullopt;
  head.resize(got);
  return head;
}

std::optional<SavedPuzzle> ReadSaved(const std::string& name) {
  const std::optional<std::string> base = LoadableBase(name);
  if (!base) return std::nullopt;
  struct stat st {};
  const std::optional<std::string> head = FileHead(name, st);
  if (!head) return std::nullopt;
  std::istringstream in(*head);
  Puzzle header;
  if (!ReadPuzzleHeader(in, header).ok() || header.EntryCount == 0) return std::nullopt;
  return SavedPuzzle{name, *base, header.Title.str(), st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
}

bool Newer(const SavedPuzzle& a, const SavedPuzzle& b) {
  if (a.modified != b.modified) return a.modified > b.modified;
  if (a.modifiedNanoseconds != b.modifiedNanoseconds) return a.modifiedNanoseconds > b.modifiedNanoseconds;
  return a.baseName < b.baseName;
}

}  // namespace

std::vector<SavedPuzzle> SavedPuzzles() {
  std::vector<SavedPuzzle> saved;
  DIR* dir = ::opendir(".");
  if (dir == nullptr) return saved;
  while (const dirent* entry = ::readdir(dir))
    if (std::optional<SavedPuzzle> puzzle = ReadSaved(entry->d_name)) saved.push_back(std::move(*puzzle));
  ::closedir(dir);
  std::sort(saved.begin(), saved.end(), Newer);
  return saved;
}

}  // namespace gw
