/*
 * Carries text into a puzzle's grid and entries and back out, and prints a whole puzzle for failed
 * comparisons. Vectors and strings count from 0 while squares and entries count from 1, so the
 * setters shift by one. They clear the grid or the placements before they write.
 */
#include "support/puzzle_grid.h"

#include "base/puzzle/puzzle.h"
#include "base/toolkit/cp437.h"

namespace gw::test {

// Rows are not cut to width and height: a longer one still fills squares beyond the active grid,
// which GridRows leaves out, and must fit the array.
void SetGrid(Puzzle& puzzle, int width, int height, const std::vector<std::string>& rows) {
  ClearGrid(puzzle);
  puzzle.GridWidth = width;
  puzzle.GridHeight = height;
  for (std::size_t y = 0; y < rows.size(); ++y)
    for (std::size_t x = 0; x < rows[y].size(); ++x) puzzle.Grid[x + 1][y + 1] = rows[y][x] == '.' ? ' ' : rows[y][x];
}

std::vector<std::string> GridRows(const Puzzle& puzzle) {
  std::vector<std::string> rows;
  for (int y = 1; y <= puzzle.GridHeight; ++y) {
    std::string row;
    for (int x = 1; x <= puzzle.GridWidth; ++x) row.push_back(puzzle.Grid[x][y] == ' ' ? '.' : puzzle.Grid[x][y]);
    rows.push_back(row);
  }
  return rows;
}

void SetEntries(Puzzle& puzzle, const std::vector<std::string>& texts) {
  ClearPlacements(puzzle);
  puzzle.EntryCount = static_cast<int>(texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) puzzle.Entries[i + 1].Text = texts[i];
}

std::string Placement(const Puzzle& puzzle, int e) {
  const Entry& entry = puzzle.Entries[e];
  if (entry.Dir != 'A' && entry.Dir != 'D') return "N";
  return std::string(1, entry.Dir) + " " + std::to_string(entry.Col) + " " + std::to_string(entry.Row);
}

}  // namespace gw::test

namespace gw {
namespace {

// The code page's text quoted as the terminal shows it, control characters as \xNN.
std::string Quoted(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7F) {
      quoted += Cp437ToUtf8(std::string(1, c));
    } else {
      constexpr char hex[] = "0123456789ABCDEF";
      // The high four bits give the first digit and the low four the second, so byte 27 prints as
      // \x1B.
      quoted += std::string("\\x") + hex[byte >> 4] + hex[byte & 0xF];
    }
  }
  return quoted + "\"";
}

}  // namespace

void PrintTo(const Puzzle& puzzle, std::ostream* out) {
  *out << "{title " << Quoted(puzzle.Title) << ", file " << Quoted(puzzle.FileName) << ", screen "
       << int{puzzle.ScreenMode} << ", " << puzzle.GridWidth << "x" << puzzle.GridHeight << ", " << puzzle.EntryCount
       << " entries";
  for (int i = 0; i <= MaxEntries; ++i) {
    const Entry& e = puzzle.Entries[i];
    // Slot 0 is looked at too, and entries equal to a default one are left out, so the lines
    // printed need not match EntryCount.
    if (e == Entry{}) continue;
    *out << "\n  " << i << ": " << Quoted(e.Text) << " " << Quoted(std::string(1, e.Dir)) << " " << e.Col << " "
         << e.Row << " #" << int{e.ClueNo} << " " << Quoted(e.Clue);
  }
  // Every square, the unused part too.
  for (int y = 0; y <= MaxGridHeight; ++y) {
    std::string row;
    for (int x = 0; x <= MaxGridWidth; ++x) row += puzzle.Grid[x][y];
    *out << "\n  " << Quoted(row);
  }
  *out << "}";
}

}  // namespace gw
