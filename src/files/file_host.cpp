#include "files/file_host.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "toolkit/utilities.h"

namespace gw {
namespace {

bool IsRegularFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool WriteAll(int fd, const char* bytes, std::size_t length) {
  while (length > 0) {
    const ssize_t n = ::write(fd, bytes, length);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes += n;
    length -= static_cast<std::size_t>(n);
  }
  return true;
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

// The file a name stands for, through any symbolic links, so that a link keeps pointing at the
// replaced file instead of being replaced itself. A dangling link gives the name it points at;
// a loop of links gives nothing, with errno set as open would set it.
std::string LinkTarget(const std::string& path) {
  namespace fs = std::filesystem;
  constexpr int MaxLinks = 40;  // as the kernel follows
  fs::path target = path;
  std::error_code error;
  for (int hops = 0; fs::is_symlink(target, error); ++hops) {
    const fs::path next = fs::read_symlink(target, error);
    if (hops == MaxLinks || error) {
      errno = hops == MaxLinks ? ELOOP : error.value();
      return "";
    }
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  return target.string();
}

std::vector<std::string> NamesMatching(const std::string& name) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(".");
  if (dir == nullptr) return names;
  const std::string wanted = UpperCase(name);
  while (const dirent* entry = ::readdir(dir))
    if (UpperCase(entry->d_name) == wanted) names.emplace_back(entry->d_name);
  ::closedir(dir);
  return names;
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

bool OpenPuzzleFile(const std::string& path, std::ifstream& in) {
  // Tested first so that a pipe under the name cannot block the open.
  if (!IsRegularFile(path)) return false;
  in.open(path, std::ios::binary);
  return in.is_open();
}

bool FileExists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

bool ReplaceFile(const std::string& name, const std::string& bytes) {
  const std::string path = LinkTarget(name);
  if (path.empty()) return false;
  std::string temp = path + ".tmp-XXXXXX";
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fchmod(fd, ModeFor(path)) == 0 && WriteAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  ok = ok && ::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  SyncDirectory(path);
  return true;
}

std::string TryReplaceFile(const std::string& path, const std::string& bytes) {
  errno = 0;
  if (ReplaceFile(path, bytes)) return "";
  return "cannot write " + path + ": " + std::strerror(errno != 0 ? errno : EIO);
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

}  // namespace gw
