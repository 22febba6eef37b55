#include "support/puzzle_grid.h"

#include "base/puzzle/puzzle.h"

namespace gw::test {

void SetGrid(Puzzle& puzzle, int width, int height, const std::vector<std::string>& rows) {
  ClearGrid(puzzle);
  puzzle.GridWidth = width;
  puzzle.GridHeight = height;
  for (std::size_t y = 0; y < rows.size(); ++y)
    for (std::size_t x = 0; x < rows[y].size(); ++x)
      puzzle.Grid[x + 1][y + 1] = rows[y][x] == '.' ? ' ' : rows[y][x];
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

void PrintTo(const Puzzle& puzzle, std::ostream* out) {
  *out << "{title \"" << puzzle.Title.str() << "\", file \"" << puzzle.FileName.str() << "\", screen "
       << int{puzzle.ScreenMode} << ", " << puzzle.GridWidth << "x" << puzzle.GridHeight << ", "
       << puzzle.EntryCount << " entries";
  for (int i = 0; i <= MaxEntries; ++i) {
    const Entry& e = puzzle.Entries[i];
    if (e == Entry{}) continue;
    *out << "\n  " << i << ": \"" << e.Text.str() << "\" " << (e.Dir == 0 ? '0' : e.Dir) << " " << e.Col << " "
         << e.Row << " #" << int{e.ClueNo} << " \"" << e.Clue.str() << "\"";
  }
  // Every square, the unused part too: '_' for a square never set.
  for (int y = 0; y <= MaxGridHeight; ++y) {
    *out << "\n  |";
    for (int x = 0; x <= MaxGridWidth; ++x) *out << (puzzle.Grid[x][y] == 0 ? '_' : puzzle.Grid[x][y]);
    *out << "|";
  }
  *out << "}";
}

}  // namespace gw
