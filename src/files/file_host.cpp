#include "files/file_host.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <vector>

#include "toolkit/utilities.h"
#include "toolkit/write_all.h"

namespace gw {
namespace {

constexpr const char* TempInfix = ".tmp-";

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

// A save that was killed leaves its temporary file (the name, ".tmp-" and six characters of
// mkostemp) behind; the next save of the same name takes it away, and nothing else.
void RemoveLeftoverTemporaries(const std::string& path) {
  const std::string directory = DirectoryOf(path);
  const auto slash = path.rfind('/');
  const std::string prefix = (slash == std::string::npos ? path : path.substr(slash + 1)) + TempInfix;
  DIR* dir = ::opendir(directory.c_str());
  if (dir == nullptr) return;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.size() != prefix.size() + 6 || !name.starts_with(prefix)) continue;
    if (!std::all_of(name.begin() + static_cast<long>(prefix.size()), name.end(),
                     [](unsigned char c) { return std::isalnum(c) != 0; }))
      continue;
    const std::string full = directory + "/" + name;
    struct stat st {};
    if (::lstat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(full.c_str());
  }
  ::closedir(dir);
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

bool ReplaceFile(const std::string& path, const std::string& bytes) {
  RemoveLeftoverTemporaries(path);
  std::string temp = path + TempInfix + "XXXXXX";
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
