#include "engines/pages/font_lookup_cache.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "engines/files/file_host.h"

namespace gw {
namespace {

constexpr const char* Header = "gridwise font lookup 1";
// Far more than a lookup with every configuration file of a system takes.
constexpr std::size_t MaxCacheBytes = 64 * 1024;

// What steers fontconfig from outside its files: where it reads, the user's folders, the language.
constexpr const char* Environment[] = {"FONTCONFIG_FILE",
                                       "FONTCONFIG_PATH",
                                       "FONTCONFIG_SYSROOT",
                                       "HOME",
                                       "XDG_CONFIG_HOME",
                                       "XDG_DATA_HOME",
                                       "XDG_CACHE_HOME",
                                       "FC_LANG",
                                       "LANG",
                                       "LC_ALL",
                                       "LC_CTYPE",
                                       "LANGUAGE"};

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? "-" : std::string("=") + value;
}

std::string EnvironmentLine() {
  std::string line = "env";
  for (const char* name : Environment) line += std::string(" ") + name + Variable(name);
  return line;
}

// Where fontconfig looks for a user's configuration, whether or not it is there yet.
std::vector<std::string> UserConfigPlaces() {
  std::vector<std::string> places;
  const char* home = std::getenv("HOME");
  const char* config = std::getenv("XDG_CONFIG_HOME");
  const std::string configHome = config != nullptr && *config != '\0' ? config
                                 : home != nullptr                    ? std::string(home) + "/.config"
                                                                      : "";
  if (!configHome.empty()) {
    places.push_back(configHome + "/fontconfig/fonts.conf");
    places.push_back(configHome + "/fontconfig/conf.d");
  }
  if (home != nullptr) {
    places.push_back(std::string(home) + "/.fonts.conf");
    places.push_back(std::string(home) + "/.fonts.conf.d");
  }
  return places;
}

// The state of path, or of the nearest folder above it that exists: a file made, changed,
// replaced or removed there changes it.
std::string StateOf(const std::string& path) {
  std::filesystem::path at(path);
  struct stat info {};
  while (::stat(at.c_str(), &info) != 0) {
    if (!at.has_relative_path()) return "none";
    at = at.parent_path();
  }
  std::ostringstream state;
  state << at.string() << ' ' << info.st_dev << ' ' << info.st_ino << ' ' << info.st_size << ' ' << info.st_mtim.tv_sec
        << '.' << info.st_mtim.tv_nsec << ' ' << info.st_ctim.tv_sec << '.' << info.st_ctim.tv_nsec;
  return state.str();
}

// Each path on a line of its own, its state on the next.
std::string PathLines(const std::vector<std::string>& paths) {
  std::string lines;
  for (const std::string& path : paths) lines += "path " + path + "\n" + StateOf(path) + "\n";
  return lines;
}

bool IsFolder(const char* path) {
  struct stat info {};
  return ::stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

// The bytes of the cache file: a regular file only, opened without waiting (a pipe put in its
// place never holds an export), and only while it is no larger than a lookup ever is.
std::optional<std::string> CacheBytes(const std::string& file) {
  const int fd = OpenRegularFile(file);
  if (fd < 0) return std::nullopt;
  std::string bytes;
  char buffer[4096];
  ssize_t n = 0;
  while (bytes.size() <= MaxCacheBytes && (n = ::read(fd, buffer, sizeof buffer)) > 0)
    bytes.append(buffer, static_cast<std::size_t>(n));
  ::close(fd);
  if (n < 0 || bytes.size() > MaxCacheBytes) return std::nullopt;
  return bytes;
}

}  // namespace

std::string FontLookupCacheFile() {
  const char* cache = std::getenv("XDG_CACHE_HOME");
  const char* home = std::getenv("HOME");
  // A home that is not there (a system user's /nonexistent) gets no folders made in it.
  if (cache != nullptr && *cache == '/') return IsFolder(cache) ? std::string(cache) + "/gridwise/font-lookup" : "";
  if (home != nullptr && *home == '/') return IsFolder(home) ? std::string(home) + "/.cache/gridwise/font-lookup" : "";
  return "";
}

std::optional<FontLookup> RecallFontLookup(const std::string& file) {
  const std::optional<std::string> bytes = CacheBytes(file);
  if (!bytes) return std::nullopt;
  std::istringstream in(*bytes);
  std::string line;
  if (!std::getline(in, line) || line != Header || !std::getline(in, line) || line != EnvironmentLine())
    return std::nullopt;
  FontLookup lookup;
  if (!std::getline(in, lookup.regular) || !std::getline(in, lookup.bold) || lookup.regular.empty() ||
      lookup.bold.empty())
    return std::nullopt;
  std::string state;
  bool any = false;
  while (std::getline(in, line)) {
    if (line.rfind("path ", 0) != 0 || !std::getline(in, state) || StateOf(line.substr(5)) != state)
      return std::nullopt;
    any = true;
  }
  return any && in.eof() ? std::optional<FontLookup>(lookup) : std::nullopt;
}

void ForgetFontLookup(const std::string& file) {
  struct stat info {};
  if (::lstat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode)) ::unlink(file.c_str());
}

void RememberFontLookup(const std::string& file, const FontLookup& lookup, const std::vector<std::string>& paths) {
  if (file.empty() || lookup.regular.find('\n') != std::string::npos || lookup.bold.find('\n') != std::string::npos)
    return;
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ignored);
  std::vector<std::string> all = paths;
  for (const std::string& place : UserConfigPlaces()) all.push_back(place);
  ReplaceFile(file, std::string(Header) + "\n" + EnvironmentLine() + "\n" + lookup.regular + "\n" + lookup.bold + "\n" +
                        PathLines(all));
}

}  // namespace gw
