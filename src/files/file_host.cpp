#include "files/file_host.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>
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

// A symbolic link is followed, so that its target gets the new bytes and the link stays a link.
std::string LinkTarget(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_symlink(path, error)) return path;
  const std::filesystem::path target = std::filesystem::weakly_canonical(path, error);
  return error ? path : target.string();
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
