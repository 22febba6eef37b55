#include "files/rescue.h"

#include <cstring>

#include "files/file_host.h"
#include "files/puzzle_file.h"
#include "puzzle/puzzle_state.h"

namespace gw {
namespace {

// Gives up after this many taken names rather than search for ever.
constexpr int MaxRescueNumber = 9999;

// "RESCUE" and the number (none for 0) followed by ext, built without allocating.
void RescueName(int number, const char* ext, char* out) {
  std::strcpy(out, "RESCUE");
  char* p = out + std::strlen(out);
  if (number > 0) {
    char digits[8];
    int n = 0;
    for (; number > 0; number /= 10) digits[n++] = static_cast<char>('0' + number % 10);
    while (n > 0) *p++ = digits[--n];
  }
  std::strcpy(p, ext);
}

// The file and its bytes are static, so nothing is allocated on the way out of the program.
char rescueBytes[PuzzleFileCapacity];

}  // namespace

void WriteRescueFile() {
  if (!Puzzle.Unsaved) return;
  for (int number = 0; number <= MaxRescueNumber; ++number) {
    char fileName[32];
    char storedName[32];
    RescueName(number, ".GWF", fileName);
    RescueName(number, ".TT", storedName);
    // A puzzle that has a name keeps it, so that its next save goes back to its own file.
    const std::string& own = Puzzle.FileName.str();
    const std::string_view name = own.empty() ? std::string_view(storedName) : std::string_view(own);
    const std::size_t length = FormatPuzzleFile(Puzzle, name, rescueBytes, sizeof rescueBytes);
    const CreateResult result = CreateNewFile(fileName, rescueBytes, length);
    if (result != CreateResult::Exists) return;
  }
}

}  // namespace gw
