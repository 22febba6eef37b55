// Writes the puzzle files that the browser tests export and solve:
//   SUMS.GWF    the 5 by 3 puzzle Sums
//   MARKUP.GWF  Sums with a title in accents and clues that look like markup
//   SIGNS.GWF   Sums with the signs that HTML escapes in its title and clues
//   FIXED.GWF   Sums with one clue corrected: the same title and answers
//   CORNER.GWF  two entries that start on one square, Across and Down
//   FORTY.GWF   40 entries on the largest grid, every one placed by the real construction
//   ATccrr.GWF  Frame: four entries whose used squares start at column cc, row rr of the
//               largest grid, for each place in Origins
//   web_puzzles FOLDER
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "base/puzzle/puzzle.h"
#include "engines/construction/search.h"
#include "engines/files/puzzle_file.h"

namespace {

bool WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  return static_cast<bool>(out.flush());
}

gw::Puzzle Start(int width, int height, const std::string& title, const std::string& name) {
  gw::Puzzle puzzle;
  gw::ClearFit(puzzle);
  puzzle.GridWidth = width;
  puzzle.GridHeight = height;
  puzzle.Title = title;
  puzzle.FileName = name + ".TT";
  puzzle.ScreenMode = 2;
  return puzzle;
}

void Place(gw::Puzzle& puzzle, int i, const std::string& text, int col, int row, char dir, const std::string& clue) {
  gw::Entry& entry = puzzle.Entries[i];
  entry.Text = text;
  entry.Col = col;
  entry.Row = row;
  entry.Dir = dir;
  entry.Clue = clue;
  for (std::size_t k = 0; k < text.size(); ++k) {
    const int offset = static_cast<int>(k);
    puzzle.Grid[dir == 'A' ? col + offset : col][dir == 'D' ? row + offset : row] = text[k];
  }
  puzzle.EntryCount = std::max(puzzle.EntryCount, i);
}

gw::Puzzle Sums(const std::string& name, const std::string& title, const std::string& across, const std::string& down) {
  gw::Puzzle puzzle = Start(5, 3, title, name);
  Place(puzzle, 1, "345", 3, 1, 'D', down);
  Place(puzzle, 2, "123", 1, 1, 'A', across);
  return puzzle;
}

gw::Puzzle Corner() {
  gw::Puzzle puzzle = Start(3, 3, "Corner", "CORNER");
  Place(puzzle, 1, "13", 1, 1, 'D', "Thirteen");
  Place(puzzle, 2, "12", 1, 1, 'A', "Twelve");
  return puzzle;
}

// Two entries start on the first square; the others run round a corner to the last row.
gw::Puzzle Frame(int col, int row, const std::string& name) {
  gw::Puzzle puzzle = Start(gw::MaxGridWidth, gw::MaxGridHeight, "Frame", name);
  Place(puzzle, 1, "1234", col, row, 'A', "Count to four");
  Place(puzzle, 2, "18", col, row, 'D', "Eighteen");
  Place(puzzle, 3, "4567", col + 3, row, 'D', "Four to seven");
  Place(puzzle, 4, "257", col + 1, row + 3, 'A', "Ends in seven");
  return puzzle;
}

// Where Frame starts: the corners of the largest grid, and places between.
constexpr int Origins[][2] = {{1, 1}, {2, 1}, {1, 2}, {6, 3}, {13, 1}, {1, 9}, {21, 11}};

std::string OriginName(int col, int row) {
  char name[16];
  std::snprintf(name, sizeof name, "AT%02d%02d", col, row);
  return name;
}

// Random entries of 2 to 7 digits, constructed as Create does it; the first seed that places
// all 40 wins, so the puzzle is the same on every run.
bool Forty(gw::Puzzle& puzzle) {
  for (unsigned seed = 1; seed <= 500; ++seed) {
    puzzle = Start(gw::MaxGridWidth, gw::MaxGridHeight, "Forty numbers", "FORTY");
    std::mt19937 random(seed);
    puzzle.EntryCount = gw::MaxEntries;
    for (int i = 1; i <= gw::MaxEntries; ++i) {
      std::string text(2 + random() % 6, '0');
      for (char& ch : text) ch = static_cast<char>('0' + random() % 10);
      puzzle.Entries[i].Text = text;
      puzzle.Entries[i].Clue = "Number " + std::to_string(i) + " of forty";
    }
    gw::SortEntries(puzzle);
    if (gw::ConstructPuzzle(puzzle) == gw::FitResult::Fitted && gw::PlacedCount(puzzle) == gw::MaxEntries) return true;
  }
  return false;
}

bool Save(const gw::Puzzle& puzzle, const std::string& folder, const std::string& name) {
  return WriteFile(folder + "/" + name + ".GWF", gw::PuzzleFileText(puzzle));
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() != 1) {
    std::fputs("usage: web_puzzles FOLDER\n", stderr);
    return 2;
  }
  const std::string& folder = args.back();
  gw::Puzzle forty;
  if (!Forty(forty)) {
    std::fputs("web_puzzles: no seed placed all forty entries\n", stderr);
    return 1;
  }
  bool ok = Save(Sums("SUMS", "Sums", "Count up", "Three more"), folder, "SUMS") &&
            Save(Sums("MARKUP", "Caf\x82 \x9C sums", "</script><b>5</b> & \"6\"", "<img src=x onerror=alert(1)> \xAB"),
                 folder, "MARKUP") &&
            Save(Sums("SIGNS", "3 < 5 & 4", "<b>bold</b>", "&amp; &lt; as typed"), folder, "SIGNS") &&
            Save(Sums("FIXED", "Sums", "Count up by one", "Three more"), folder, "FIXED") &&
            Save(Corner(), folder, "CORNER") && Save(forty, folder, "FORTY");
  for (const auto& origin : Origins) {
    const std::string name = OriginName(origin[0], origin[1]);
    ok = ok && Save(Frame(origin[0], origin[1], name), folder, name);
  }
  if (!ok) std::fputs("web_puzzles: cannot write the puzzles\n", stderr);
  return ok ? 0 : 1;
}
