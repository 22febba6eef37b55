#include "engines/files/rescue.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string_view>

#include "base/puzzle/puzzle.h"
#include "base/toolkit/utilities.h"
#include "engines/files/file_host.h"
#include "engines/files/file_names.h"
#include "engines/files/puzzle_file.h"

namespace gw {
namespace {

// Gives up on a folder after this many taken names rather than search for ever.
constexpr int MaxRescueNumber = 9999;
constexpr const char* RescueBase = "RESCUE";  // then the number (none for the first), then the extension
constexpr std::size_t NoName = static_cast<std::size_t>(-1);

// Two sets of prepared bytes: a signal that comes while one is being written finds the other
// one whole. Everything is static, so nothing is allocated on the way out of the program: the
// signal handler reaches these, and only these, without the session.
struct Prepared {
  char bytes[PuzzleFileCapacity];
  std::size_t length = 0;
  std::size_t nameAt = NoName;  // where line 5 goes when the puzzle has no name of its own
  // The folders tried after the current one, read from the environment beforehand.
  char home[PATH_MAX];
  char temp[PATH_MAX];
};
Prepared prepared[2];
std::atomic<int> ready{-1};  // the set to write, or -1: nothing to rescue
static_assert(std::atomic<int>::is_always_lock_free);

char filePath[PATH_MAX + 32];
char fileBytes[PuzzleFileCapacity + 32];
char report[PATH_MAX + 96];

void KeepFolder(const char* variable, const char* fallback, char* out) {
  const char* value = std::getenv(variable);
  if (value == nullptr || *value == '\0') value = fallback;
  out[0] = '\0';
  if (value != nullptr && std::strlen(value) < PATH_MAX) std::strcpy(out, value);
}

// Appends "RESCUE" and the number (none for 0) followed by ext.
void AppendRescueName(char* out, int number, const char* ext) {
  char* p = out + std::strlen(out);
  p = std::strcpy(p, RescueBase) + std::strlen(RescueBase);
  char digits[8];
  int n = 0;
  for (; number > 0; number /= 10) digits[n++] = static_cast<char>('0' + number % 10);
  while (n > 0) *p++ = digits[--n];
  std::strcpy(p, ext);
}

// The bytes of the file RESCUEn.GWF: the prepared ones, with its own name in line 5 if needed.
std::size_t RescueBytes(const Prepared& set, int number, const char*& bytes) {
  if (set.nameAt == NoName) {
    bytes = set.bytes;
    return set.length;
  }
  char name[32] = "";
  AppendRescueName(name, number, NameMarker);
  const std::size_t nameLength = std::strlen(name);
  std::memcpy(fileBytes, set.bytes, set.nameAt);
  std::memcpy(fileBytes + set.nameAt, name, nameLength);
  std::memcpy(fileBytes + set.nameAt + nameLength, set.bytes + set.nameAt, set.length - set.nameAt);
  bytes = fileBytes;
  return set.length + nameLength;
}

// Writes the first free rescue name in folder (empty: the current one); false when the
// folder cannot take the file. filePath then holds the name written.
bool WriteInFolder(const Prepared& set, const char* folder) {
  for (int number = 0; number <= MaxRescueNumber; ++number) {
    filePath[0] = '\0';
    if (*folder != '\0') std::strcat(std::strcpy(filePath, folder), "/");
    AppendRescueName(filePath, number, PuzzleExtension);
    const char* bytes = nullptr;
    const std::size_t length = RescueBytes(set, number, bytes);
    const CreateResult result = CreateNewFile(filePath, bytes, length);
    if (result == CreateResult::Created) return true;
    if (result == CreateResult::Failed) return false;
  }
  return false;
}

// A rescue file must load again. Entries edited but not yet laid out anew no longer agree with
// the grid: such a puzzle is kept without its layout, which construction would clear anyway.
void FormatLoadable(const Puzzle& puzzle, const std::string& own, Prepared& set) {
  set.length = FormatPuzzleFile(puzzle, own, set.bytes, sizeof set.bytes);
  std::istringstream in(std::string(set.bytes, set.length));
  Puzzle record;
  if (ReadPuzzleFile(in, record).ok()) return;
  Puzzle unlaid = puzzle;
  ClearFit(unlaid);
  set.length = FormatPuzzleFile(unlaid, own, set.bytes, sizeof set.bytes);
}

}  // namespace

void PrepareRescue(const Puzzle& puzzle, bool unsaved) {
  if (!unsaved) {
    ready = -1;
    return;
  }
  const int next = ready == 0 ? 1 : 0;
  Prepared& set = prepared[next];
  KeepFolder("HOME", nullptr, set.home);
  KeepFolder("TMPDIR", "/tmp", set.temp);
  const std::string& own = puzzle.FileName.str();
  FormatLoadable(puzzle, own, set);
  set.nameAt = NoName;
  if (own.empty()) {
    // Line 5 is empty: it starts after the first four lines.
    std::size_t at = 0;
    for (int line = 0; line < 4 && at < set.length; ++line)
      at = static_cast<std::size_t>(std::find(set.bytes + at, set.bytes + set.length, '\n') - set.bytes) + 1;
    set.nameAt = std::min(at, set.length);
  }
  ready = next;
}

const char* WriteRescueFile() {
  const int which = ready;
  if (which < 0) return nullptr;
  const Prepared& set = prepared[which];
  const char* const folders[] = {"", set.home, set.temp};
  for (const char* folder : folders) {
    if (folder != folders[0] && *folder == '\0') continue;  // no $HOME
    if (WriteInFolder(set, folder)) {
      std::strcat(std::strcat(std::strcpy(report, "gridwise: the unsaved puzzle was written to "), filePath), "\n");
      return report;
    }
  }
  return "gridwise: the unsaved puzzle could not be written to any folder!\n";
}

bool IsRescueFileName(const std::string& name) {
  const std::string upper = UpperCase(name);
  const std::string_view base = RescueBase, extension = PuzzleExtension;
  if (upper.size() < base.size() + extension.size() || !upper.starts_with(base) || !upper.ends_with(extension))
    return false;
  return std::all_of(upper.begin() + static_cast<std::ptrdiff_t>(base.size()),
                     upper.end() - static_cast<std::ptrdiff_t>(extension.size()),
                     [](unsigned char c) { return std::isdigit(c) != 0; });
}

std::string NewestRescueFile() {
  std::string newest;
  timespec newestTime{};
  DIR* dir = ::opendir(".");
  if (dir == nullptr) return newest;
  while (const dirent* entry = ::readdir(dir)) {
    struct stat st {};
    if (!IsRescueFileName(entry->d_name) || ::stat(entry->d_name, &st) != 0 || !S_ISREG(st.st_mode)) continue;
    const timespec& t = st.st_mtim;
    if (newest.empty() || t.tv_sec > newestTime.tv_sec ||
        (t.tv_sec == newestTime.tv_sec && t.tv_nsec > newestTime.tv_nsec)) {
      newest = entry->d_name;
      newestTime = t;
    }
  }
  ::closedir(dir);
  return newest;
}

}  // namespace gw
