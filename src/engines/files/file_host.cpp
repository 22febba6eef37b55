#include "engines/files/file_host.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ext/stdio_filebuf.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "base/toolkit/test_hooks.h"
#include "base/toolkit/utilities.h"
#include "base/toolkit/write_all.h"
#include "engines/files/file_names.h"

namespace gw {
namespace {

// A temporary file is ".NAME.gw-" and six characters of mkostemp beside the file it will
// replace: hidden, and marked as this program's.
constexpr std::string_view TempMark = ".gw-";
constexpr std::size_t TempUnique = 6;
// The lock of a file is ".NAME.lock" beside it, as git's index.lock guards its index.
constexpr std::string_view LockMark = ".lock";
// How long a writer waits for another to finish with the file, and how often it looks.
constexpr int LockTries = 100;
constexpr useconds_t LockPause = 20000;

// The files of this process that an end by a signal must take away: the temporary being
// written and the lock being held. Plain buffers, as the signal handler reads them.
char ownTemporary[PATH_MAX];
char ownLock[PATH_MAX];

// Signals held while a name is made and recorded (or removed and forgotten), so that the
// handler never misses a file of its own.
class SignalsHeld {
 public:
  SignalsHeld() {
    sigset_t all;
    sigfillset(&all);
    ::sigprocmask(SIG_BLOCK, &all, &saved_);
  }
  ~SignalsHeld() { ::sigprocmask(SIG_SETMASK, &saved_, nullptr); }
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t saved_;
};

void Remember(char* slot, const std::string& path) {
  slot[0] = '\0';
  if (path.size() < PATH_MAX) std::memcpy(slot, path.c_str(), path.size() + 1);
}

// Removes a file of this process and forgets it.
void RemoveOwn(char* slot, const std::string& path) {
  const SignalsHeld held;
  ::unlink(path.c_str());
  slot[0] = '\0';
}

bool IsRegularFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The mode a newly created file would get, or the old file's where there is one.
mode_t ModeFor(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return st.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

std::string DirectoryOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Makes the rename itself durable; a file system that cannot sync directories loses nothing.
void SyncDirectory(const std::string& path) {
  const int fd = ::open(DirectoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

std::string BaseOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A hidden name beside path: a dot, its name and mark, then room more characters. The name is
// cut, at a character, so that the result fits wherever the file system takes the name itself.
std::string HiddenBeside(const std::string& path, std::string_view mark, std::size_t room) {
  std::string base = BaseOf(path);
  room = NAME_MAX - 1 - mark.size() - room;
  if (base.size() > room) {
    base.resize(room);
    while (!base.empty() && (static_cast<unsigned char>(base.back()) & 0xC0) == 0x80) base.pop_back();
    if (!base.empty() && static_cast<unsigned char>(base.back()) >= 0xC0) base.pop_back();
  }
  return DirectoryOf(path) + "/." + base + std::string(mark);
}

std::vector<std::string> NamesMatching(const std::string& name) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(".");
  if (dir == nullptr) return names;
  while (const dirent* entry = ::readdir(dir))
    if (SameNameIgnoringCase(entry->d_name, name)) names.emplace_back(entry->d_name);
  ::closedir(dir);
  return names;
}

// The file a path stands for: a symbolic link's target, link by link; empty for a loop.
std::optional<std::string> FollowLinks(const std::string& path) {
  constexpr int maxLinks = 40;  // as the kernel counts them
  std::string current = path;
  for (int links = 0; links <= maxLinks; ++links) {
    struct stat st {};
    if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
    char target[PATH_MAX];
    const ssize_t length = ::readlink(current.c_str(), target, sizeof target);
    if (length < 0 || static_cast<std::size_t>(length) >= sizeof target) return std::nullopt;
    const std::string link(target, static_cast<std::size_t>(length));
    current = link.front() == '/' || current.find('/') == std::string::npos ? link : DirectoryOf(current) + "/" + link;
  }
  errno = ELOOP;
  return std::nullopt;
}

// An existing file may be replaced only where the user could write it in place.
bool MayReplace(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return errno == ENOENT;
  if (!S_ISREG(st.st_mode)) {
    errno = S_ISDIR(st.st_mode) ? EISDIR : ENOTSUP;  // a pipe or device is never written into
    return false;
  }
  return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

// A stream over a descriptor that has been checked, so that what is read is what was checked.
class DescriptorStream : public std::istream {
 public:
  explicit DescriptorStream(int fd) : std::istream(nullptr), buffer_(fd, std::ios::in | std::ios::binary) {
    rdbuf(&buffer_);
  }

 private:
  __gnu_cxx::stdio_filebuf<char> buffer_;  // closes the descriptor
};

FileStamp StampOf(const struct stat& st) {
  return FileStamp{static_cast<unsigned long>(st.st_dev), static_cast<unsigned long>(st.st_ino), st.st_size,
                   st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
}

// Checked at the last moment before the rename, so that a save made meanwhile is never lost.
bool Unchanged(const std::string& path, const FileStamp* expected) {
  if (expected == nullptr) return true;
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0 && StampOf(st) == *expected) return true;
  errno = ESTALE;
  return false;
}

// Puts temp in path's place: over it, or only where nothing stands there yet (errno EEXIST).
bool TakePlace(const std::string& temp, const std::string& path, bool exclusive) {
  if (!exclusive) return ::rename(temp.c_str(), path.c_str()) == 0;
  if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without the exclusive rename: a second name, then the temporary's goes.
  if (::link(temp.c_str(), path.c_str()) != 0) return false;
  ::unlink(temp.c_str());
  return true;
}

// Writes bytes to a new temporary beside path, flushed to disk; its name, or empty.
std::string WriteTemporary(const std::string& path, const std::string& bytes) {
  std::string temp = HiddenBeside(path, TempMark, TempUnique) + std::string(TempUnique, 'X');
  int fd = -1;
  {
    const SignalsHeld held;
    fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd >= 0) Remember(ownTemporary, temp);
  }
  if (fd < 0) return "";
  bool ok = ::fchmod(fd, ModeFor(path)) == 0 && WriteAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  if (ok) return temp;
  const int error = errno;
  RemoveOwn(ownTemporary, temp);
  errno = error;
  return "";
}

// Writes beside the file, flushes, then renames over it; see ReplaceFile. With expected, the
// file must still be the one that was read when the new one takes its place; exclusive, no
// file may stand there.
bool Replace(const std::string& name, const std::string& bytes, const FileStamp* expected, bool exclusive = false) {
  // The name first, as the kernel follows it: links in /proc such as /dev/stdout lead to no path.
  if (!MayReplace(name)) return false;
  const std::optional<std::string> target = FollowLinks(name);
  if (!target || target->empty() || !MayReplace(*target)) return false;
  const std::string& path = *target;
  const std::string temp = WriteTemporary(path, bytes);
  if (temp.empty()) return false;
  HoldForTests();
  if (!Unchanged(path, expected) || !TakePlace(temp, path, exclusive)) {
    const int error = errno;
    RemoveOwn(ownTemporary, temp);
    errno = error;
    return false;
  }
  {
    const SignalsHeld held;
    ownTemporary[0] = '\0';
  }
  SyncDirectory(path);
  return true;
}

}  // namespace

std::string FindPuzzleFile(const std::string& name) {
  if (IsRegularFile(name)) return name;
  if (name.find('/') != std::string::npos) return "";
  std::vector<std::string> candidates;
  for (const std::string& match : NamesMatching(name))
    if (IsRegularFile(match)) candidates.push_back(match);
  if (candidates.size() == 1) return candidates.front();
  for (const std::string& match : candidates)
    if (match == UpperCase(name)) return match;
  return "";
}

int OpenRegularFile(const std::string& path) {
  // Without blocking, so that a pipe or device put under the name cannot hold the program.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) return fd;
  ::close(fd);
  errno = S_ISDIR(st.st_mode) ? EISDIR : ENOTSUP;
  return -1;
}

std::unique_ptr<std::istream> OpenPuzzleFile(const std::string& path, FileStamp* stamp) {
  // Without blocking, so that a pipe or device put under the name cannot hold the program.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    errno = ENOENT;
    return nullptr;
  }
  if (stamp != nullptr) *stamp = StampOf(st);
  return std::make_unique<DescriptorStream>(fd);
}

bool FileExists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

bool ReplaceFile(const std::string& name, const std::string& bytes) { return Replace(name, bytes, nullptr); }

bool CreateFile(const std::string& path, const std::string& bytes) { return Replace(path, bytes, nullptr, true); }

bool ReplaceFileIfUnchanged(const std::string& path, const std::string& bytes, const FileStamp& stamp) {
  return Replace(path, bytes, &stamp);
}

Status TryReplaceFile(const std::string& path, const std::string& bytes, const FileStamp* stamp) {
  errno = 0;
  if (Replace(path, bytes, stamp)) return {};
  return WriteFailure(path);
}

Status WriteFailure(const std::string& path) {
  if (errno == ESTALE) return Failure{path + " changed since it was read: nothing written; run the command again"};
  return Failure{"cannot write " + path + ": " + SystemErrorText(errno)};
}

bool SameFile(const std::string& a, const std::string& b) {
  struct stat first {};
  struct stat second {};
  return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}

CreateResult CreateNewFile(const char* path, const char* bytes, std::size_t length) {
  const int fd = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return errno == EEXIST ? CreateResult::Exists : CreateResult::Failed;
  bool ok = WriteAll(fd, bytes, length) && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  if (!ok) {
    ::unlink(path);
    return CreateResult::Failed;
  }
  return CreateResult::Created;
}

LockResult FileLock::Take(const std::string& path) {
  Release();
  const std::string lock = HiddenBeside(FollowLinks(path).value_or(path), LockMark, 0);
  for (int tries = 0;; ++tries) {
    int fd = -1;
    {
      const SignalsHeld held;
      fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
      if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        // The lock a writer that finished removed in the meantime guards nothing: take the new one.
        struct stat opened {
        }, named{};
        if (::fstat(fd, &opened) == 0 && ::stat(lock.c_str(), &named) == 0 && opened.st_ino == named.st_ino &&
            opened.st_dev == named.st_dev) {
          fd_ = fd;
          path_ = lock;
          Remember(ownLock, lock);
          return LockResult::Taken;
        }
        ::close(fd);
        continue;
      }
    }
    if (fd < 0) return LockResult::Failed;
    const int error = errno;
    ::close(fd);
    if (error != EWOULDBLOCK) {
      errno = error;
      return LockResult::Failed;
    }
    if (tries == LockTries) return LockResult::Busy;
    ::usleep(LockPause);
  }
}

void FileLock::Release() {
  if (fd_ < 0) return;
  // Removed while held, so that whoever opens the name next makes a fresh lock (see Take).
  RemoveOwn(ownLock, path_);
  ::close(fd_);
  fd_ = -1;
}

std::string BusyMessage(const std::string& path) { return path + " is being changed by another gridwise: try again"; }

void RemoveOwnFiles() {
  if (ownTemporary[0] != '\0') ::unlink(ownTemporary);
  if (ownLock[0] != '\0') ::unlink(ownLock);
}

}  // namespace gw
