/*
 * Builds the two sample puzzles in memory and spells out the saved form of the small one. Both
 * builders replace the whole session, fill the puzzle and mark it unsaved last. Entries, columns
 * and rows count from 1, and the grid is indexed by column first. SumsLines is written by hand,
 * not taken from the puzzle, so it must be changed together with MakeSumsPuzzle.
 */
#include "files/sample_puzzles.h"

#include "support/screen_test.h"

namespace gw::test {

void MakeSumsPuzzle(Session& session) {
  session = StartSession();
  Puzzle& puzzle = session.puzzle;
  puzzle.GridWidth = 5;
  puzzle.GridHeight = 3;
  puzzle.EntryCount = 2;
  puzzle.Title = "Sums";
  puzzle.Entries[1] = Entry{"123", 1, 1, 'A', 1, "Count up"};
  puzzle.Entries[2] = Entry{"345", 3, 1, 'D', 2, "Three more"};
  // The strings count from 0 and the grid from 1: Grid[3][2] is rows[1][2], the '4'.
  const char* rows[] = {"123  ", "  4  ", "  5  "};
  for (int y = 1; y <= 3; ++y)
    for (int x = 1; x <= 5; ++x) puzzle.Grid[x][y] = rows[y - 1][x - 1];
  session.unsaved = true;
}

std::vector<std::string> SumsLines() {
  return {"5",        "3",   "2", "2", "SUMS.TT", "Sums", "123",        "1",     "1",     "A",    "1",
          "Count up", "345", "3", "1", "D",       "2",    "Three more", "123  ", "  4  ", "  5  "};
}

std::string JoinLines(const std::vector<std::string>& lines, const std::string& eol) {
  std::string text;
  for (const std::string& line : lines) text += line + eol;
  return text;
}

void MakeFullPuzzle(Session& session) {
  session = StartSession();
  Puzzle& puzzle = session.puzzle;
  puzzle.GridWidth = MaxGridWidth;
  puzzle.GridHeight = MaxGridHeight;
  puzzle.EntryCount = MaxEntries;
  puzzle.Title = "  Caf\x82 na\xEFve \x9C 5 \xA4 sums  ";
  puzzle.FileName = "FULL.TT";
  puzzle.ScreenMode = 1;
  for (int i = 1; i <= MaxEntries; ++i) {
    Entry& e = puzzle.Entries[i];
    // Kind 0 is unplaced, 1 across, 2 down. Placed entries end at the far edge: entry 4 is 5 long
    // and starts in column 24 - 5 + 1 = 20, so it ends in column 24.
    const int kind = i % 3;
    const int length = kind == 1 ? 1 + (i % MaxGridWidth) : 1 + (i % MaxGridHeight);
    std::string text;
    for (int k = 0; k < length; ++k) text.push_back(static_cast<char>('0' + (i + k) % 10));
    e.Text = text;
    e.Dir = kind == 0 ? 'N' : kind == 1 ? 'A' : 'D';
    e.Col = kind == 0 ? 0 : kind == 1 ? MaxGridWidth - length + 1 : 1 + (i % MaxGridWidth);
    e.Row = kind == 0 ? 0 : kind == 1 ? 1 + (i % MaxGridHeight) : MaxGridHeight - length + 1;
    e.ClueNo = static_cast<std::uint8_t>(i == MaxEntries ? 255 : kind == 0 ? 0 : i);
    e.Clue = i == 1 ? std::string(MaxClue, '\x85') : "  Clue " + std::to_string(i) + " \x81\x8A ";
  }
  for (int x = 1; x <= MaxGridWidth; ++x)
    for (int y = 1; y <= MaxGridHeight; ++y)
      puzzle.Grid[x][y] = (x + y) % 4 == 0 ? ' ' : static_cast<char>(33 + (x * 14 + y) % 220);
  // The placed entries stand in the grid, as a file that is not damaged has them: each writes
  // its digits, and then takes the squares as the later ones left them.
  for (const bool write : {true, false})
    for (int i = 1; i <= MaxEntries; ++i) {
      Entry& e = puzzle.Entries[i];
      if (!e.Placed()) continue;
      std::string text = e.Text;
      // Where entries cross, the later one wins. Entry 4 writes 45678 in row 5, entry 23 then puts
      // its 3 in column 24, and the second pass makes entry 4's text 45673.
      for (std::size_t k = 0; k < text.size(); ++k) {
        char& square = puzzle.Grid[e.Col + (e.Dir == 'A' ? k : 0)][e.Row + (e.Dir == 'D' ? k : 0)];
        if (write) square = text[k];
        text[k] = square;
      }
      e.Text = text;
      // This comes between the passes, so entry 28, which ends in this square, takes the blank
      // into its text. It is reached only because the last entry is a placed one: 40 % 3 is 1.
      if (write && i == MaxEntries) puzzle.Grid[MaxGridWidth][1] = ' ';  // a row that ends in an empty square
    }
  session.unsaved = true;
}

}  // namespace gw::test
