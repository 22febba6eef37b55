#include "support/puzzle_grid.h"

#include "base/puzzle/puzzle_state.h"

namespace gw::test {

void SetGrid(int width, int height, const std::vector<std::string>& rows) {
  ClearGrid();
  Puzzle.GridWidth = width;
  Puzzle.GridHeight = height;
  for (std::size_t y = 0; y < rows.size(); ++y)
    for (std::size_t x = 0; x < rows[y].size(); ++x)
      Puzzle.Grid[x + 1][y + 1] = rows[y][x] == '.' ? ' ' : rows[y][x];
}

std::vector<std::string> GridRows() {
  std::vector<std::string> rows;
  for (int y = 1; y <= Puzzle.GridHeight; ++y) {
    std::string row;
    for (int x = 1; x <= Puzzle.GridWidth; ++x) row.push_back(Puzzle.Grid[x][y] == ' ' ? '.' : Puzzle.Grid[x][y]);
    rows.push_back(row);
  }
  return rows;
}

void SetEntries(const std::vector<std::string>& texts) {
  ClearPlacements();
  Puzzle.EntryCount = static_cast<int>(texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) Puzzle.Entries[i + 1].Text = texts[i];
}

std::string Placement(int e) {
  const Entry& entry = Puzzle.Entries[e];
  if (entry.Dir != 'A' && entry.Dir != 'D') return "N";
  return std::string(1, entry.Dir) + " " + std::to_string(entry.Col) + " " + std::to_string(entry.Row);
}

}  // namespace gw::test
