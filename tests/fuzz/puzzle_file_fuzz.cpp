// Feeds arbitrary bytes to the puzzle file reader. Every file must either be refused with a
// message that fits a message box, or give a puzzle inside the limits that writes back to a
// file which reads as the same puzzle.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "engines/files/puzzle_file.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

bool Inside(const gw::Puzzle& p) {
  if (p.GridWidth < 3 || p.GridWidth > gw::MaxGridWidth || p.GridHeight < 3 || p.GridHeight > gw::MaxGridHeight)
    return false;
  if (p.EntryCount < 0 || p.EntryCount > gw::MaxEntries) return false;
  for (int i = 1; i <= p.EntryCount; ++i) {
    const gw::Entry& e = p.Entries[i];
    const int length = static_cast<int>(e.Text.size());
    if (e.Dir == 'A' && (e.Col < 1 || e.Row < 1 || e.Col + length - 1 > p.GridWidth || e.Row > p.GridHeight))
      return false;
    if (e.Dir == 'D' && (e.Col < 1 || e.Row < 1 || e.Row + length - 1 > p.GridHeight || e.Col > p.GridWidth))
      return false;
    if (e.Dir != 'A' && e.Dir != 'D' && e.Dir != 'N') return false;
  }
  return true;
}

gw::Puzzle Fresh() {
  gw::Puzzle p;
  for (auto& column : p.Grid) column.fill(' ');
  return p;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  gw::Puzzle first = Fresh();
  const gw::Status read = gw::ReadPuzzleFile(in, first);
  if (!read.ok()) {
    const std::string& message = read.message();
    // Without its box padding, so two less than the room of a message box.
    Check(message.size() >= 10 && message.size() <= 73);
    return 0;
  }
  Check(Inside(first));
  gw::Puzzle taken = Fresh();
  gw::TakePuzzleFile(first, taken);
  std::istringstream again(gw::PuzzleFileText(taken));
  gw::Puzzle second = Fresh();
  Check(gw::ReadPuzzleFile(again, second).ok());
  gw::Puzzle retaken = Fresh();
  gw::TakePuzzleFile(second, retaken);
  Check(retaken == taken);
  return 0;
}
