/*
 * Builds the puzzles that the file tests save, load and compare. MakeSumsPuzzle fills a session in
 * memory and SumsLines gives the same puzzle as the lines of its file, so a change to one needs
 * the same change in the other. Both makers replace the whole session, so callers make their own
 * changes afterwards.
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
  // The strings count from 0 and the grid from 1, column first: Grid[3][1] is rows[0][2], the '3'
  // that ends 123 and starts 345.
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
  // A hex escape runs on over every hex digit after it, so each one here is followed by a
  // character that is none, such as the v after \xEF.
  puzzle.Title = "  Caf\x82 na\xEFve \x9C 5 \xA4 sums  ";
  puzzle.FileName = "FULL.TT";
  puzzle.ScreenMode = 1;
  // Every square a digit but the last of row 1, so that a row ends in an empty square.
  for (int x = 1; x <= MaxGridWidth; ++x)
    for (int y = 1; y <= MaxGridHeight; ++y) puzzle.Grid[x][y] = static_cast<char>('0' + (x * 7 + y * 3) % 10);
  puzzle.Grid[MaxGridWidth][1] = ' ';
  // An entry across each row and down each of the first columns, reading their squares; the
  // rest not in the grid, of every length from 2 digits.
  const int downs = MaxEntries - 2 * MaxGridHeight + 1;
  // With 40 entries and 14 rows, downs is 13: entries 1 to 14 go across, 15 to 27 down, and 28 to
  // 40 stay out of the grid.
  for (int i = 1; i <= MaxEntries; ++i) {
    Entry& e = puzzle.Entries[i];
    std::string text;
    if (i <= MaxGridHeight) {
      e = Entry{"", 1, i, 'A', 0, ""};
      for (int x = 1; x <= (i == 1 ? MaxGridWidth - 1 : MaxGridWidth); ++x) text.push_back(puzzle.Grid[x][i]);
    } else if (i <= MaxGridHeight + downs) {
      e = Entry{"", i - MaxGridHeight, 1, 'D', 0, ""};
      for (int y = 1; y <= MaxGridHeight; ++y) text.push_back(puzzle.Grid[e.Col][y]);
    } else {
      e = Entry{"", 0, 0, 'N', 0, ""};
      for (std::size_t k = 0; k < 2 + i % (MaxEntryText - 1); ++k)
        text.push_back(static_cast<char>('0' + (i + k) % 10));
    }
    e.Text = text;
    e.ClueNo = static_cast<std::uint8_t>(i == MaxEntries ? 255 : e.Placed() ? i : 0);
    e.Clue = i == 1 ? std::string(MaxClue, '\x85') : "  Clue " + std::to_string(i) + " \x81\x8A ";
  }
  session.unsaved = true;
}

}  // namespace gw::test
