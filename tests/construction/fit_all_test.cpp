// The fit of all: legal layouts by a check of the test's own, never fewer placed than
// Create's construction, the same layout every time; the box shrink; the mended rule.
#include "engines/construction/fit_all.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "base/puzzle/puzzle.h"
#include "engines/construction/placement.h"
#include "engines/construction/search.h"

namespace gw {
namespace {

// Builds a puzzle ready for a fit, with an empty grid and the entries sorted longest first. Each
// clue is made from its text, so a later check can tell whether the two were parted when records
// moved.
Puzzle Created(const std::vector<std::string>& texts, int width = MaxGridWidth, int height = MaxGridHeight) {
  Puzzle puzzle;
  puzzle.GridWidth = width;
  puzzle.GridHeight = height;
  ClearFit(puzzle);
  // Has to be set before the sort, which goes no further than EntryCount.
  puzzle.EntryCount = static_cast<int>(texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    puzzle.Entries[i + 1].Text = texts[i];
    puzzle.Entries[i + 1].Clue = "clue of " + texts[i];
  }
  SortEntries(puzzle);
  return puzzle;
}

// The squares as the placed entries fill them, and which entry lies on each, each way.
struct Laid {
  char grid[MaxGridWidth + 2][MaxGridHeight + 2];
  // 0 means no entry, which works because entries count from 1. Two slots let an entry across and
  // one down share a square, while two of the same direction collide.
  int owner[MaxGridWidth + 2][MaxGridHeight + 2][2];  // the entry across, the entry down
};

// Lays the entries out square by square; why they do not fit together, or empty.
std::string LayEntries(const Puzzle& p, Laid& laid) {
  // The full array is blanked and not just the puzzle's grid, since Illegal compares squares up to
  // the maximum size.
  for (auto& column : laid.grid)
    for (char& c : column) c = ' ';
  for (auto& column : laid.owner)
    for (auto& o : column) o[0] = o[1] = 0;
  for (int e = 1; e <= p.EntryCount; ++e) {
    const Entry& entry = p.Entries[e];
    if (!entry.Placed()) continue;
    const bool across = entry.Dir == 'A';
    const int length = static_cast<int>(entry.Text.size());
    // Comes before any square is touched, as these positions index the arrays. For 123456789 at A
    // 1 1 in a grid 8 wide, 1 + 9 - 1 = 9 is past the edge.
    if (entry.Col < 1 || entry.Row < 1 || entry.Col + (across ? length - 1 : 0) > p.GridWidth ||
        entry.Row + (across ? 0 : length - 1) > p.GridHeight)
      return entry.Text.str() + " leaves the grid";
    for (int k = 0; k < length; ++k) {
      const int x = entry.Col + (across ? k : 0), y = entry.Row + (across ? 0 : k);
      if (laid.grid[x][y] != ' ' && laid.grid[x][y] != entry.Text[static_cast<std::size_t>(k)])
        return entry.Text.str() + " disagrees at a crossing";
      // The digits agree by now, so this catches what the check above lets through, such as 00 on
      // the first two squares of 00214.
      if (laid.owner[x][y][across ? 0 : 1] != 0) return entry.Text.str() + " lies on an entry of its own direction";
      laid.grid[x][y] = entry.Text[static_cast<std::size_t>(k)];
      laid.owner[x][y][across ? 0 : 1] = e;
    }
  }
  return "";
}

// Every run of two or more filled squares, across and down, is exactly one entry, whole.
bool RunsAreEntries(const Puzzle& p, const Laid& laid) {
  for (int across = 0; across <= 1; ++across) {
    const int lines = across ? p.GridHeight : p.GridWidth, along = across ? p.GridWidth : p.GridHeight;
    for (int line = 1; line <= lines; ++line) {
      auto at = [&](int m) { return across ? laid.grid[m][line] : laid.grid[line][m]; };
      for (int n = 1, end; n <= along; n = end + 1) {
        // Set before the blank test, so that a blank square moves the loop on by one and a run
        // moves it past its last digit.
        end = n;
        if (at(n) == ' ') continue;
        while (end + 1 <= along && at(end + 1) != ' ') ++end;
        // A lone filled square is just an entry of the other direction passing through.
        if (end == n) continue;
        // The owner of the first square is enough: an entry that began earlier would have made the
        // run longer, so equal lengths mean the same squares. With 123 above 456 and 14 down
        // column 1, column 2 reads 25 with no owner, and the check fails.
        const int e = across ? laid.owner[n][line][0] : laid.owner[line][n][1];
        if (e == 0 || static_cast<int>(p.Entries[e].Text.size()) != end - n + 1) return false;
      }
    }
  }
  return true;
}

// The placed entries are one group, joined where they share a square.
bool Connected(const Puzzle& p, const Laid& laid) {
  std::set<int> reached;
  std::vector<int> todo;
  // The first placed entry is the starting point. With none placed, both counts at the end are 0
  // and the empty layout passes.
  for (int e = 1; e <= p.EntryCount && todo.empty(); ++e)
    if (p.Entries[e].Placed()) todo.push_back(e), reached.insert(e);
  while (!todo.empty()) {
    const Entry& entry = p.Entries[todo.back()];
    todo.pop_back();
    for (int k = 0; k < static_cast<int>(entry.Text.size()); ++k) {
      const int x = entry.Col + (entry.Dir == 'A' ? k : 0), y = entry.Row + (entry.Dir == 'A' ? 0 : k);
      // An entry is queued once, when insert first accepts it, so crossings back to known entries
      // do not keep the loop going.
      for (const int other : laid.owner[x][y])
        if (other != 0 && reached.insert(other).second) todo.push_back(other);
    }
  }
  return static_cast<int>(reached.size()) == PlacedCount(p);
}

// Why the layout breaks the rules, or empty: written from the rules, not from the engine.
std::string Illegal(const Puzzle& p) {
  Laid laid;
  // Comes first because the later checks read laid, which is complete only when no fault is
  // returned.
  if (std::string fault = LayEntries(p, laid); !fault.empty()) return fault;
  // Runs over the maximum size, so a digit left outside a smaller grid is a fault as well.
  for (int x = 1; x <= MaxGridWidth; ++x)
    for (int y = 1; y <= MaxGridHeight; ++y)
      if (laid.grid[x][y] != p.Grid[x][y]) return "the grid holds more or less than the entries";
  if (!RunsAreEntries(p, laid)) return "a run of squares is not one entry";
  if (!Connected(p, laid)) return "the entries are not one connected group";
  return "";
}

// The check itself refuses what the rules refuse.
TEST(FitAllCheck, RefusesLayoutsThatBreakTheRules) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> entries;  // text, "A col row" or "D col row"
    const char* fault;
  };
  const Case cases[] = {
      {"a fit", {{"00214", "A 1 3"}, {"345", "D 5 2"}}, ""},
      {"00 on 00214", {{"00214", "A 1 3"}, {"00", "A 1 3"}, {"345", "D 5 2"}}, "00 lies on an entry of its own direction"},
      {"side by side", {{"123", "A 1 1"}, {"456", "A 1 2"}, {"14", "D 1 1"}}, "a run of squares is not one entry"},
      {"apart", {{"123", "A 1 1"}, {"456", "A 1 3"}}, "the entries are not one connected group"},
      {"crossing on another digit", {{"123", "A 1 1"}, {"56", "D 2 1"}}, "56 disagrees at a crossing"},
      {"past the edge", {{"123456789", "A 1 1"}}, "123456789 leaves the grid"},
  };
  for (const Case& c : cases) {
    Puzzle p;
    p.GridWidth = 8;
    p.GridHeight = 5;
    ClearFit(p);
    p.EntryCount = static_cast<int>(c.entries.size());
    for (int e = 1; e <= p.EntryCount; ++e) {
      const auto& [text, where] = c.entries[static_cast<std::size_t>(e - 1)];
      p.Entries[e].Text = text;
      // Column and row are one digit each: in "D 5 2", characters 2 and 4 give column 5 and row 2.
      const int col = where[2] - '0', row = where[4] - '0';
      // The 1 puts the first character on the given square. The next line sets the record whether
      // or not this call is made, so the check sees the entry in either case.
      if (col + static_cast<int>(text.size()) <= MaxGridWidth + 1) PlaceEntry(p, e, 1, col, row, where[0] == 'A');
      p.Entries[e].Col = col, p.Entries[e].Row = row, p.Entries[e].Dir = where[0];
    }
    EXPECT_EQ(Illegal(p), c.fault) << c.what;
  }
}

std::vector<std::string> RandomList(std::mt19937& random) {
  auto draw = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  const int longest = draw(2, 10);
  std::vector<std::string> texts(static_cast<std::size_t>(draw(2, 40)));
  for (std::string& t : texts) {
    t.resize(static_cast<std::size_t>(draw(2, longest)));
    // For each digit a draw of 0 or 1 picks the range 0 to 2 or 0 to 9, so low digits are frequent
    // and entries find squares to cross: 0 comes up with 1/2 * 1/3 + 1/2 * 1/10, about 22 times in
    // 100.
    for (char& c : t) c = static_cast<char>('0' + draw(0, draw(0, 1) == 0 ? 2 : 9));
  }
  return texts;
}

TEST(FitAllProperty, LegalNeverBehindTheConstructionAndTheSameEveryTime) {
  FitAllOptions quick;
  // Bounds the search, which runs twice for each of the 40 seeds.
  quick.effort = 5000;
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    std::mt19937 random(seed);
    const std::vector<std::string> texts = RandomList(random);
    // The sizes are drawn after the texts from the same generator, so a change to the draws in
    // RandomList changes the grids too. The standard leaves the distributions' results to the
    // library, so a seed may give another case elsewhere.
    const int width = std::uniform_int_distribution<int>(3, MaxGridWidth)(random);
    const int height = std::uniform_int_distribution<int>(3, MaxGridHeight)(random);
    Puzzle created = Created(texts, width, height);
    ConstructPuzzle(created);
    // Checked first, since the count of an illegal layout would be no measure for FitAll.
    ASSERT_EQ(Illegal(created), "") << "seed " << seed << ", Create's construction";
    Puzzle fitted = Created(texts, width, height);
    FitAll(fitted, quick);
    ASSERT_EQ(Illegal(fitted), "") << "seed " << seed;
    EXPECT_GE(PlacedCount(fitted), PlacedCount(created)) << "seed " << seed;
    // Built afresh, because FitAll writes its layout into the puzzle it is given.
    Puzzle again = Created(texts, width, height);
    FitAll(again, quick);
    EXPECT_EQ(again.Grid, fitted.Grid) << "seed " << seed;
    for (int e = 1; e <= fitted.EntryCount; ++e) {
      EXPECT_EQ(again.Entries[e], fitted.Entries[e]) << "seed " << seed;
      EXPECT_EQ(fitted.Entries[e].Clue.str(), "clue of " + fitted.Entries[e].Text.str()) << "seed " << seed;
    }
  }
}

// The teacher's list that Create's construction leaves three short of.
const std::vector<std::string> TeachersList = {"1235", "3534", "1884", "87",  "21",  "144",
                                               "365",  "60",   "1066", "4096", "720", "12"};

TEST(FitAll, PlacesTheTeachersListWholeAndSmallerThanTheConstruction) {
  // No size is given, so the grid is the largest one and the bound below has to be on the box the
  // entries use.
  Puzzle created = Created(TeachersList);
  ConstructPuzzle(created);
  EXPECT_EQ(PlacedCount(created), 9);
  Puzzle fitted = Created(TeachersList);
  FitAll(fitted);
  EXPECT_EQ(PlacedCount(fitted), 12);
  EXPECT_EQ(Illegal(fitted), "");
  const UsedBox box = FindUsedBox(fitted);
  // A 10 by 7 layout exists; this search finds one of 72 squares.
  EXPECT_LE(box.Width() * box.Height(), 72);
}

TEST(FitAll, EndsEarlyWhenTheProgressSaysSoWithALegalLayout) {
  Puzzle fitted = Created(TeachersList);
  int calls = 0;
  FitAllOptions options;
  options.progress = [&](long done, long effort) {
    EXPECT_LE(done, effort + 2 * MaxEntries * MaxEntries);
    // The first call gives 1 < 2 and lets the search go on, the second ends it. The count of
    // exactly 2 afterwards shows that no further call was made.
    return ++calls < 2;
  };
  FitAll(fitted, options);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(Illegal(fitted), "");
  // Nine is what ConstructPuzzle places of this list, so a search cut short still keeps to that
  // floor.
  EXPECT_GE(PlacedCount(fitted), 9);
}

TEST(FitAll, EdgeLists) {
  struct Case {
    std::vector<std::string> texts;
    int width, height, placed;
  };
  // The last number is the least that must be placed, not an exact count. Four times 11 goes into
  // a 2 by 2 block: two rows across and two columns down, each run a whole entry of its own.
  const Case cases[] = {
      {{}, 5, 5, 0},
      {{"123"}, 5, 5, 1},
      {{"123456"}, 5, 6, 1},            // longer than the grid is wide: down
      {{"1234567", "12"}, 5, 5, 0},     // nothing fits the grid but 12, with nothing to cross
      {{"11", "11", "11", "11"}, 3, 3, 4},
  };
  for (const Case& c : cases) {
    Puzzle puzzle = Created(c.texts, c.width, c.height);
    FitAll(puzzle);
    EXPECT_EQ(Illegal(puzzle), "") << c.texts.size();
    EXPECT_GE(PlacedCount(puzzle), c.placed) << c.texts.size();
  }
}

TEST(ShrinkToUsedBox, MovesTheEntriesAndTheGridToTheBox) {
  Puzzle puzzle = Created({"12345", "935"}, 8, 5);
  PlaceEntry(puzzle, 1, 1, 3, 3, true);
  // The second 2 is the position of the character that lies on (5, 3), so 935 begins one row
  // higher, in row 2.
  PlaceEntry(puzzle, 2, 2, 5, 3, false);  // the 3 of 935 on the 3 of 12345
  // The entries use columns 3 to 7 and rows 2 to 4, a box of 5 by 3. Everything moves two columns
  // left and one row up, so 12345 goes from (3, 3) to (1, 2) and 935 from (5, 2) to (3, 1).
  ShrinkToUsedBox(puzzle);
  EXPECT_EQ(puzzle.GridWidth, 5);
  EXPECT_EQ(puzzle.GridHeight, 3);
  EXPECT_EQ(puzzle.Entries[1].Col, 1);
  EXPECT_EQ(puzzle.Entries[1].Row, 2);
  EXPECT_EQ(puzzle.Entries[2].Col, 3);
  EXPECT_EQ(puzzle.Entries[2].Row, 1);
  EXPECT_EQ(std::string(1, puzzle.Grid[3][1]) + puzzle.Grid[1][2] + puzzle.Grid[5][2] + puzzle.Grid[3][3], "9155");
  EXPECT_EQ(puzzle.Grid[6][2], ' ');
  EXPECT_EQ(Illegal(puzzle), "");
}

TEST(ShrinkToUsedBox, NeverBelowThreeByThree) {
  Puzzle puzzle = Created({"12"}, 10, 10);
  // The box is 2 by 1 and both sides are raised to 3. The entry still moves to the corner, which
  // puts its 2 on (2, 1).
  PlaceEntry(puzzle, 1, 1, 6, 7, true);
  ShrinkToUsedBox(puzzle);
  EXPECT_EQ(puzzle.GridWidth, 3);
  EXPECT_EQ(puzzle.GridHeight, 3);
  EXPECT_EQ(puzzle.Entries[1].Col, 1);
  EXPECT_EQ(puzzle.Grid[2][1], '2');
}

}  // namespace
}  // namespace gw
