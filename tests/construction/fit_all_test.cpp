// The fit of all: legal layouts by a check of the test's own, never fewer placed than
// Create's construction, the same layout every time; the order of layouts, and on small lists
// the best layout that a search of the test's own over every layout finds; the box shrink;
// the mended rule.
#include "engines/construction/fit_all.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "base/puzzle/puzzle.h"
#include "engines/construction/placement.h"
#include "engines/construction/search.h"
#include "support/puzzle_grid.h"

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
  // clang-format off
  const Case cases[] = {
      {"a fit", {{"00214", "A 1 3"}, {"345", "D 5 2"}}, ""},
      {"00 on 00214", {{"00214", "A 1 3"}, {"00", "A 1 3"}, {"345", "D 5 2"}}, "00 lies on an entry of its own direction"},
      {"side by side", {{"123", "A 1 1"}, {"456", "A 1 2"}, {"14", "D 1 1"}}, "a run of squares is not one entry"},
      {"apart", {{"123", "A 1 1"}, {"456", "A 1 3"}}, "the entries are not one connected group"},
      {"crossing on another digit", {{"123", "A 1 1"}, {"56", "D 2 1"}}, "56 disagrees at a crossing"},
      {"past the edge", {{"123456789", "A 1 1"}}, "123456789 leaves the grid"},
  };
  // clang-format on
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
  quick.effort = 20000;  // past the restarts, well into the improving phase
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    std::mt19937 random(seed);
    const std::vector<std::string> texts = RandomList(random);
    const int width = std::uniform_int_distribution<int>(3, MaxGridWidth)(random);
    const int height = std::uniform_int_distribution<int>(3, MaxGridHeight)(random);
    Puzzle created = Created(texts, width, height);
    ConstructPuzzle(created);
    ASSERT_EQ(Illegal(created), "") << "seed " << seed << ", Create's construction";
    Puzzle fitted = Created(texts, width, height);
    FitAll(fitted, quick);
    ASSERT_EQ(Illegal(fitted), "") << "seed " << seed;
    EXPECT_GE(PlacedCount(fitted), PlacedCount(created)) << "seed " << seed;
    Puzzle again = Created(texts, width, height);
    FitAll(again, quick);
    EXPECT_EQ(again, fitted) << "seed " << seed;
    for (int e = 1; e <= fitted.EntryCount; ++e) {
      EXPECT_EQ(fitted.Entries[e].Clue.str(), "clue of " + fitted.Entries[e].Text.str()) << "seed " << seed;
    }
  }
}

// The teacher's list that Create's construction leaves three short of.
const std::vector<std::string> TeachersList = {"1235", "3534", "1884", "87",   "21",  "144",
                                               "365",  "60",   "1066", "4096", "720", "12"};

TEST(FitAll, PlacesTheTeachersListWholeInSquaresOfFifteenMillimetresAndNarrow) {
  Puzzle created = Created(TeachersList);
  ConstructPuzzle(created);
  EXPECT_EQ(PlacedCount(created), 9);
  for (const PaperSize& paper : {A4Paper, PaperSize{"letter", 612, 792}}) {
    Puzzle fitted = Created(TeachersList);
    FitAllOptions options;
    options.paper = paper;
    FitAll(fitted, options);
    EXPECT_EQ(Illegal(fitted), "") << paper.name;
    const LayoutScore score = ScoreLayout(fitted, paper);
    EXPECT_EQ(score.placed, 12) << paper.name;
    EXPECT_EQ(score.square, LargestSquare) << paper.name;
    // 7 columns by 8 rows is the narrowest at 15 mm (six columns need ten rows, which print
    // smaller); the fit of all before this order took 9 by 8.
    EXPECT_EQ(score.columns, 7) << paper.name;
    EXPECT_EQ(score.area, 56) << paper.name;
    // In the middle of the grid, where the screen shows it.
    const UsedBox box = FindUsedBox(fitted);
    EXPECT_EQ(box.left - 1, (MaxGridWidth - box.Width()) / 2) << paper.name;
    EXPECT_EQ(box.top - 1, (MaxGridHeight - box.Height()) / 2) << paper.name;
  }
}

// Each criterion counts only where those before it are equal.
TEST(LayoutScore, RanksMostPlacedThenLargestSquareThenFewestColumnsThenMostCrossingsThenSmallestBox) {
  struct Case {
    const char* what;
    LayoutScore better, worse;
  };
  // clang-format off
  const Case cases[] = {
      {"placed over square", {12, 20, 24, 11, 336}, {11, 42, 5, 11, 25}},
      {"square over columns", {12, 30, 16, 11, 224}, {12, 29, 12, 11, 168}},
      {"columns over crossings", {12, 30, 15, 11, 210}, {12, 30, 16, 20, 224}},
      {"crossings over box", {12, 30, 15, 12, 210}, {12, 30, 15, 11, 150}},
      {"box last", {12, 30, 15, 12, 150}, {12, 30, 15, 12, 210}},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_TRUE(c.better.BetterThan(c.worse)) << c.what;
    EXPECT_FALSE(c.worse.BetterThan(c.better)) << c.what;
    EXPECT_FALSE(c.better.BetterThan(c.better)) << c.what;
  }
  // The square is the page's: a strip of 20 by 4 prints smaller than 12 by 10 on A4.
  EXPECT_TRUE(LayoutScore::Of(20, 12, 10, 19, A4Paper).BetterThan(LayoutScore::Of(20, 20, 4, 19, A4Paper)));
  EXPECT_TRUE(LayoutScore::Of(20, 8, 9, 19, A4Paper).BetterThan(LayoutScore::Of(20, 10, 9, 19, A4Paper)))
      << "the same square, fifteen millimetres, in fewer columns";
}

// Every layout that the placement rules can build from the entries of p in its grid, each
// entry added where it crosses those before it: the best by the order. The rules look at
// nothing outside the grid, so a layout may lie anywhere in it: the search lays it out on a
// board twice as large, from its middle, and keeps its box within the grid's size.
class EveryLayout {
 public:
  EveryLayout(const Puzzle& p, const PaperSize& paper) : p_(p), paper_(paper) {
    for (int e = 1; e <= p.EntryCount; ++e)
      for (const bool across : {true, false}) {
        State first{std::vector<std::string>(Side, std::string(Side, ' ')), {}};
        first.at.assign(static_cast<std::size_t>(p.EntryCount + 1), {0, 0, 0});
        if (Fits(first, e, Side / 2, Side / 2, across)) Add(first, e, Side / 2, Side / 2, across), Visit(first);
      }
  }
  LayoutScore best;

 private:
  static constexpr std::size_t Side = 2 * MaxGridWidth + 4;
  struct State {
    std::vector<std::string> rows;
    std::vector<std::array<int, 3>> at;  // x, y, and 1 across, 2 down, 0 not placed
  };
  struct Box {
    int left = 99, top = 99, right = 0, bottom = 0;
    void Take(int x, int y) {
      left = std::min(left, x), top = std::min(top, y), right = std::max(right, x), bottom = std::max(bottom, y);
    }
  };
  static bool Held(const State& s, int x, int y) {
    return s.rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] != ' ';
  }
  int Length(int e) const { return static_cast<int>(p_.Entries[e].Text.size()); }
  Box BoxOf(const State& s) const {
    Box box;
    for (int e = 1; e <= p_.EntryCount; ++e)
      if (const auto [x, y, dir] = s.at[static_cast<std::size_t>(e)]; dir != 0)
        box.Take(x, y), box.Take(x + (dir == 1 ? Length(e) - 1 : 0), y + (dir == 1 ? 0 : Length(e) - 1));
    return box;
  }
  // Within the grid's size, with the others.
  bool Fits(const State& s, int e, int x, int y, bool across) const {
    Box box = BoxOf(s);
    box.Take(x, y);
    box.Take(x + (across ? Length(e) - 1 : 0), y + (across ? 0 : Length(e) - 1));
    return box.left >= 1 && box.top >= 1 && box.right < static_cast<int>(Side) - 1 &&
           box.bottom < static_cast<int>(Side) - 1 && box.right - box.left < p_.GridWidth &&
           box.bottom - box.top < p_.GridHeight;
  }
  // The rules: the squares before and after blank; every square blank with blank squares
  // beside it, or holding the entry's character; no two neighbouring squares already held; at
  // least one crossing.
  bool MayLie(const State& s, int e, int x, int y, bool across) const {
    const std::string& t = p_.Entries[e].Text;
    const int n = Length(e), ax = across ? 1 : 0, ay = across ? 0 : 1;
    if (!Fits(s, e, x, y, across) || Held(s, x - ax, y - ay) || Held(s, x + ax * n, y + ay * n)) return false;
    bool crosses = false, before = false;
    for (int k = 0; k < n; ++k) {
      const int cx = x + ax * k, cy = y + ay * k;
      const bool held = Held(s, cx, cy);
      if (held &&
          (s.rows[static_cast<std::size_t>(cy)][static_cast<std::size_t>(cx)] != t[static_cast<std::size_t>(k)] ||
           before))
        return false;
      if (!held && (Held(s, cx + ay, cy + ax) || Held(s, cx - ay, cy - ax))) return false;
      crosses |= held;
      before = held;
    }
    return crosses;
  }
  void Add(State& s, int e, int x, int y, bool across) const {
    const std::string& t = p_.Entries[e].Text;
    for (int k = 0; k < Length(e); ++k)
      s.rows[static_cast<std::size_t>(y + (across ? 0 : k))][static_cast<std::size_t>(x + (across ? k : 0))] =
          t[static_cast<std::size_t>(k)];
    s.at[static_cast<std::size_t>(e)] = {x, y, across ? 1 : 2};
  }
  void Visit(const State& s) {
    const Box box = BoxOf(s);
    std::string key;  // where each entry lies from the box's corner
    std::map<std::pair<int, int>, int> cover;
    int placed = 0, crossings = 0;
    for (int e = 1; e <= p_.EntryCount; ++e) {
      const auto [x, y, dir] = s.at[static_cast<std::size_t>(e)];
      key += dir == 0
                 ? "-,"
                 : std::to_string(x - box.left) + ":" + std::to_string(y - box.top) + ":" + std::to_string(dir) + ",";
      if (dir == 0) continue;
      ++placed;
      for (int k = 0; k < Length(e); ++k) crossings += ++cover[{x + (dir == 1 ? k : 0), y + (dir == 1 ? 0 : k)}] == 2;
    }
    if (!seen_.insert(key).second) return;
    const LayoutScore score =
        LayoutScore::Of(placed, box.right - box.left + 1, box.bottom - box.top + 1, crossings, paper_);
    if (score.BetterThan(best)) best = score;
    for (int e = 1; e <= p_.EntryCount; ++e) {
      if (s.at[static_cast<std::size_t>(e)][2] != 0) continue;
      for (const bool across : {true, false})
        for (int x = box.left - Length(e); x <= box.right + 1; ++x)
          for (int y = box.top - Length(e); y <= box.bottom + 1; ++y) {
            if (!MayLie(s, e, x, y, across)) continue;
            State next = s;
            Add(next, e, x, y, across);
            Visit(next);
          }
    }
  }
  const Puzzle& p_;
  const PaperSize& paper_;
  std::set<std::string> seen_;
};

// On a card small enough that every column and row changes the printed square, the fit of
// all reaches the best that a search over every layout finds: as many placed, the same
// square, as few columns.
TEST(FitAll, OnSmallListsReachesTheBestOfEveryLayout) {
  const PaperSize card{"card", 230, 330};
  struct Case {
    std::vector<std::string> texts;
    int width, height;
  };
  // clang-format off
  const Case cases[] = {
      {{"1235", "3534", "1884", "87", "21"}, 8, 8},
      {{"144", "1066", "365", "60", "4096", "12"}, 9, 7},
      {{"123", "345", "531", "24", "52", "14"}, 8, 6},
      {{"60504", "69549", "85", "31"}, 5, 6},  // 31 can never be placed
      {{"11", "11", "11", "11"}, 3, 3},
  };
  // clang-format on
  for (const Case& c : cases) {
    Puzzle fitted = Created(c.texts, c.width, c.height);
    const LayoutScore best = EveryLayout(fitted, card).best;
    FitAllOptions options;
    options.paper = card;
    FitAll(fitted, options);
    const LayoutScore score = ScoreLayout(fitted, card);
    EXPECT_EQ(Illegal(fitted), "") << c.texts.front();
    EXPECT_EQ(score.placed, best.placed) << c.texts.front();
    EXPECT_EQ(score.square, best.square) << c.texts.front();
    EXPECT_EQ(score.columns, best.columns) << c.texts.front();
  }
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
  // clang-format off
  const Case cases[] = {
      {{}, 5, 5, 0},
      {{"123"}, 5, 5, 1},
      {{"123456"}, 5, 6, 1},            // longer than the grid is wide: down
      {{"1234567", "12"}, 5, 5, 0},     // nothing fits the grid but 12, with nothing to cross
      {{"11", "11", "11", "11"}, 3, 3, 4},
  };
  // clang-format on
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
