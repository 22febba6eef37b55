/*
 * Turns the puzzle state into strings of printer bytes, one for the blank puzzle and one for the
 * solution. For the blank page, BuildGridPicture draws the squares, WriteClueNumbers then
 * overwrites parts of their borders, and BlankPuzzlePage sets the picture above the clue lists.
 * Clue numbers must be assigned beforehand, since entries with ClueNo 0 are skipped.
 */
#include "printing/print_pages.h"

#include <algorithm>

#include "puzzle/puzzle_state.h"

namespace gw {
namespace {

constexpr char Shade = '\xB1';
constexpr const char* LineEnd = "\r\n";
constexpr const char* PageEnd = "\f\r\n";

// The three rows of a used square: corners, edges and a blank middle.
constexpr const char* BoxRows[3] = {"\xDA\xC4\xBF", "\xB3 \xB3", "\xC0\xC4\xD9"};

int Width() { return std::clamp(Puzzle.GridWidth, 0, MaxGridWidth); }
int Height() { return std::clamp(Puzzle.GridHeight, 0, MaxGridHeight); }

void AddLine(std::string& page, const std::string& line) { page += line + LineEnd; }

std::string TitleLine() {
  std::string line = Puzzle.Title.str();
  line.resize(40, ' ');
  return line + "Name:                   Form:" + std::string(11, ' ');
}

}  // namespace

GridPicture BuildGridPicture() {
  GridPicture picture(3 * Height() + 2, std::string(3 * Width() + 2, Shade));
  for (int x = 1; x <= Width(); ++x) {
    for (int y = 1; y <= Height(); ++y) {
      if (Puzzle.Grid[x][y] == ' ') continue;
      // Square (x, y) fills rows 3y - 2 to 3y and columns 3x - 2 to 3x, counted from 0, so (2, 1)
      // takes columns 4 to 6 of rows 1 to 3.
      for (int r = 0; r < 3; ++r) picture[3 * y - 2 + r].replace(3 * x - 2, 3, BoxRows[r]);
    }
  }
  return picture;
}

void WriteClueNumbers(GridPicture& picture) {
  for (int i = 1; i <= std::clamp(Puzzle.EntryCount, 0, MaxEntries); ++i) {
    const Entry& entry = Puzzle.Entries[i];
    // Unplaced entries and those outside the grid are passed over, which keeps the indexes below
    // inside the picture.
    if (entry.Col < 1 || entry.Row < 1 || entry.Col > Width() || entry.Row > Height() || entry.ClueNo == 0) continue;
    const std::string digits = std::to_string(entry.ClueNo);
    std::string& row = picture[3 * entry.Row - 2];
    row[3 * entry.Col - 2] = digits[0];
    if (entry.ClueNo > 9) row[3 * entry.Col - 1] = digits[1];
  }
}

std::string BlankPuzzlePage(const GridPicture& picture, const ClueColumn& across, const ClueColumn& down) {
  std::string page;
  AddLine(page, TitleLine());
  AddLine(page, " ");
  for (const std::string& row : picture) AddLine(page, row + " ");
  AddLine(page, " ");
  // 13 characters and 27 blanks make 40, the 36 of a clue line plus the gap of 4, so the second
  // heading stands over its list.
  AddLine(page, "Across Clues:" + std::string(27, ' ') + "Down Clues:");
  const std::string noLine(ClueWidth, ' ');
  for (int l = 1; l <= std::max(across.Count, down.Count); ++l) {
    AddLine(page, (l <= across.Count ? across.Lines[l] : noLine) + "    " + (l <= down.Count ? down.Lines[l] : noLine));
  }
  return page + PageEnd;
}

std::string SolutionPage() {
  std::string page;
  AddLine(page, "Solution for: " + Puzzle.Title.str());
  AddLine(page, " ");
  for (int y = 1; y <= Height(); ++y) {
    std::string line = "   ";
    for (int x = 1; x <= Width(); ++x) line += std::string(" ") + Puzzle.Grid[x][y];
    AddLine(page, line + " ");
  }
  return page + PageEnd;
}

}  // namespace gw
