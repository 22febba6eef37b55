/*
 * Turns names into puzzle file paths, and reads and writes the files there, telling a failure as
 * one line for the user. A read parses into a spare record and copies it out only on success, so a
 * damaged file leaves the caller's puzzle as it was. Both writers hold the file's lock until they
 * return, and a rewrite also passes the stamp from its read on to the replacement.
 */
#include "engines/files/puzzle_store.h"

#include <cerrno>
#include <istream>
#include <memory>
#include <string_view>

#include "base/toolkit/cp437.h"
#include "base/toolkit/utilities.h"
#include "engines/files/file_host.h"
#include "engines/files/file_names.h"
#include "engines/files/puzzle_file.h"

namespace gw {
namespace {

bool HasGwfExtension(const std::string& name) {
  const std::size_t length = std::string_view(PuzzleExtension).size();
  // The length must be greater, not equal: ".gwf" alone has no base name before the extension and
  // does not count.
  return name.size() > length && UpperCase(name.substr(name.size() - length)) == PuzzleExtension;
}

// Takes the lock of path for a writer; on failure the line for the user.
Status Locked(FileLock& lock, const std::string& path, const WriteFailures& failures = {}) {
  // Cleared first, so that a failure that sets no errno is not told with the reason of an earlier
  // call.
  errno = 0;
  const LockResult result = lock.Take(path);
  if (result == LockResult::Busy) return Failure{failures.busy(path)};
  if (result == LockResult::Failed) return failures.failed(path);
  return {};
}

}  // namespace

std::string FindNamedPuzzle(const std::string& fileName) {
  const std::string path = PuzzleFileOnDisk(fileName);
  return path.empty() ? "" : FindPuzzleFile(path);
}

std::string FindPuzzleByName(const std::string& name) {
  if (name.empty()) return "";
  // "music.gwf" goes to the search as typed, while "music" must first convert to code page 437
  // without loss and pass the base name rule.
  if (name.find('/') != std::string::npos || HasGwfExtension(name)) return FindPuzzleFile(name);
  int dropped = 0;
  const std::string base = Utf8ToCp437(name, &dropped);
  if (dropped > 0 || !IsPuzzleBaseName(base)) return "";
  return FindNamedPuzzle(base + NameMarker);
}

Outcome<std::string> FoundPuzzle(const std::string& name) {
  std::string path = FindPuzzleByName(name);
  if (path.empty()) return Failure{"puzzle " + name + " not found"};
  return path;
}

Status ReadPuzzleAt(const std::string& path, Puzzle& puzzle, PuzzleRead* read) {
  errno = 0;
  const std::unique_ptr<std::istream> in = OpenPuzzleFile(path, read != nullptr ? &read->stamp : nullptr);
  if (!in) return Failure{"cannot read " + path + ": " + SystemErrorText(errno != 0 ? errno : ENOENT)};
  Puzzle record;
  std::vector<std::string> cuts;
  const Status fault = ReadPuzzleFile(*in, record, &cuts);
  // Handed over before the fault is looked at, so the caller gets the cuts found even when the
  // read fails.
  if (read != nullptr)
    for (const std::string& cut : cuts) read->cuts.push_back(path + ", " + cut);
  if (!fault.ok()) return Failure{path + ": " + fault.message()};
  TakePuzzleFile(record, puzzle);
  return {};
}

Status RewritePuzzleAt(const std::string& path, const PuzzleChange& change, std::vector<std::string>& cuts) {
  FileLock lock;
  if (Status locked = Locked(lock, path); !locked.ok()) return locked;
  Puzzle puzzle;
  PuzzleRead read;
  Status fault = ReadPuzzleAt(path, puzzle, &read);
  cuts = read.cuts;
  // When change declines, fault is still the successful read, so nothing is written and the caller
  // sees success.
  if (!fault.ok() || !change(puzzle)) return fault;
  return TryReplaceFile(path, PuzzleFileText(puzzle), &read.stamp);
}

std::optional<PuzzleFileName> SaveNamesFor(const std::string& typed) {
  int dropped = 0;
  const std::string name = UpperCase(Utf8ToCp437(typed, &dropped));
  if (dropped > 0) return std::nullopt;
  return PuzzleFileNameOf(name);
}

std::string ExistsMessage(const std::string& path) { return path + " exists already; --force writes over it"; }

Status WritePuzzleAt(const std::string& path, const Puzzle& puzzle, bool replace, const WriteFailures& failures) {
  FileLock lock;
  if (Status locked = Locked(lock, path, failures); !locked.ok()) return locked;
  errno = 0;
  if (replace ? ReplaceFile(path, PuzzleFileText(puzzle)) : CreateFile(path, PuzzleFileText(puzzle))) return {};
  // EEXIST means a file already in place only when creating; a replacement that fails with it is
  // told as an ordinary write failure.
  return !replace && errno == EEXIST ? Failure{ExistsMessage(path)} : failures.failed(path);
}

}  // namespace gw
