/*
 * Builds puzzles straight in a Puzzle value, turns UTF-8 expectations into printer bytes, and
 * gives a screen fixture a printer that is a file. SetUp installs that printer after the base
 * set-up, and TearDown takes it out before the base one ends. A test then reads the printout back
 * from the temporary directory and searches the screens that the terminal was told to keep.
 */
#include "printing/print_test_support.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/toolkit/cp437.h"

namespace gw::test {

void PutEntry(Puzzle& puzzle, int i, const std::string& text, int col, int row, char dir, const std::string& clue) {
  Entry& entry = puzzle.Entries[i];
  entry.Text = text;
  entry.Col = col;
  entry.Row = row;
  entry.Dir = dir;
  entry.Clue = clue;
  // Direction N means not placed, so the text stays out of the grid.
  for (std::size_t k = 0; dir != 'N' && k < text.size(); ++k) {
    const int x = dir == 'A' ? col + static_cast<int>(k) : col;
    const int y = dir == 'D' ? row + static_cast<int>(k) : row;
    puzzle.Grid[x][y] = text[k];
  }
  puzzle.EntryCount = std::max(puzzle.EntryCount, i);
}

void SumsPuzzle(Puzzle& puzzle) {
  puzzle.GridWidth = 5;
  puzzle.GridHeight = 3;
  puzzle.Title = "Sums";
  PutEntry(puzzle, 1, "345", 3, 1, 'D', "Three more");
  PutEntry(puzzle, 2, "123", 1, 1, 'A', "Count up");
}

std::string Cp437(const std::string& utf8) {
  std::string bytes;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    // The mask drops the length bits of the lead byte: for C3 A9 it is 0x1F, leaving 3, and the
    // next line gives 3 * 64 + 0x29 = 0xE9.
    char32_t ch = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (int k = 1; k < length; ++k) ch = (ch << 6) | (utf8[i + k] & 0x3F);
    i += length;
    unsigned char byte = static_cast<unsigned char>(ch);
    if (ch >= 0x80 && !UnicodeToCp437(ch, byte))
      ADD_FAILURE() << "no code page 437 byte for U+" << std::hex << static_cast<unsigned>(ch);
    bytes += static_cast<char>(byte);
  }
  return bytes;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "gridwise-print-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "no temporary directory";
  path_ = pattern;
}

TempDir::~TempDir() {
  // The overload with an error code does not throw for a file system error, which would end the
  // program from a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void PrintTest::SetUp() {
  ScreenTest::SetUp();
  Terminal().KeepShownScreens(true);
  UsePrinter(MakePathPrinter(PrinterFile(), true));
  session.menu.choice = PrintItem;
}

void PrintTest::TearDown() {
  UsePrinter(nullptr);
  ScreenTest::TearDown();
}

bool PrintTest::Showed(const std::string& text) {
  return std::any_of(Terminal().Shown().begin(), Terminal().Shown().end(), [&](const ScreenCells& cells) {
    std::string screen;
    for (int y = 0; y < ScreenHeight; ++y) {
      for (int x = 0; x < ScreenWidth; ++x) screen += static_cast<char>(cells[y * ScreenWidth + x].ch);
      // The line end keeps a text from matching across two rows.
      screen += '\n';
    }
    return screen.find(text) != std::string::npos;
  });
}

}  // namespace gw::test
