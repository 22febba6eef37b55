// Puzzle files on the host's file system: finding, opening and writing them safely.
#pragma once

#include <cstddef>
#include <istream>
#include <memory>
#include <string>

#include "base/toolkit/outcome.h"
#include "base/toolkit/system_error.h"

namespace gw {

// Names and paths here are the host's, in the locale's encoding (see file_names.h).

// The file to load for a typed name: the name itself when such a file is there, else the one
// name in the current directory that matches it regardless of case (the one Save would have
// written where several do). Empty when there is none.
std::string FindPuzzleFile(const std::string& name);

// Opens a regular file for reading, without blocking: a directory fails with EISDIR, a pipe or
// device with ENOTSUP (see NotAFileReason). -1 when it does not open.
int OpenRegularFile(const std::string& path);

// What tells a file's contents as they were read from any later rewrite or replacement.
struct FileStamp {
  unsigned long device = 0, inode = 0;
  long long size = 0, modifiedSeconds = 0, modifiedNanoseconds = 0;
  bool operator==(const FileStamp&) const = default;
};

// Opens a regular file for reading; a directory, device or pipe counts as missing (errno
// ENOENT), and is never waited for. Null when it does not open. The stamp of the opened file
// goes to stamp where one is given.
std::unique_ptr<std::istream> OpenPuzzleFile(const std::string& path, FileStamp* stamp = nullptr);

// True when anything stands under the name.
bool FileExists(const std::string& path);

// Puts a file with exactly these bytes in the place of path: written beside it, flushed to
// disk, then renamed over it. A symbolic link is followed: its target gets the bytes and the
// link stays. A file the user may not write, or one that is no regular file, is refused (errno
// EISDIR for a folder, ENOTSUP for a pipe or device). On any failure the old file is as it was
// and nothing is left.
bool ReplaceFile(const std::string& path, const std::string& bytes);

// ReplaceFile, but only where no file of that name stands yet when the new one is put in its
// place (errno EEXIST), so that of two writers at once only one makes the file.
bool CreateFile(const std::string& path, const std::string& bytes);

// ReplaceFile, but only while the file under path still has the stamp it was read with;
// otherwise nothing is written and errno is ESTALE.
bool ReplaceFileIfUnchanged(const std::string& path, const std::string& bytes, const FileStamp& stamp);

// ReplaceFile (or ReplaceFileIfUnchanged, given the stamp), telling why it failed in one line
// for the user.
Status TryReplaceFile(const std::string& path, const std::string& bytes, const FileStamp* stamp = nullptr);

// Why the last write failed (errno), in one line for the user that names path.
Status WriteFailure(const std::string& path);

// The lock that every writer of one file holds from its read to its write, so that no writer
// loses another's change: flock on ".NAME.lock" beside the file (links followed), removed when
// it is let go. One at a time in a process.
enum class LockResult { Taken, Busy, Failed };
class FileLock {
 public:
  FileLock() = default;
  ~FileLock() { Release(); }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  // Takes the lock of path, waiting about two seconds for another writer to let it go: Busy
  // when it does not; Failed (errno) when the lock cannot be made.
  LockResult Take(const std::string& path);
  void Release();

 private:
  int fd_ = -1;
  std::string path_;
};
// The line that tells the user another writer holds the lock of path.
std::string BusyMessage(const std::string& path);

// Removes the temporary that this process is writing and the lock it holds, if any: for the
// end by a signal, whose handler may call it (async-signal-safe).
void RemoveOwnFiles();

// True when both names lead to one file (links followed).
bool SameFile(const std::string& a, const std::string& b);

enum class CreateResult { Created, Exists, Failed };
// Creates path with these bytes only where no file of that name exists. Allocates nothing,
// so it may run on the hangup path; a failed write leaves no file behind.
CreateResult CreateNewFile(const char* path, const char* bytes, std::size_t length);

}  // namespace gw
