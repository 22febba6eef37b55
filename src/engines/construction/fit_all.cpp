// The fit of all.
//
// Restarts of a greedy construction from a fixed seed, so that the same entries always give
// the same layout. A restart lays one entry in the grid, across or down (the first restart
// the longest across the middle, the others one drawn at random near the middle), then
// adds, again and again, the entry with the fewest places left that cross the grid: the
// entry most likely to be shut out later goes in while it still can. It takes the place
// that crosses the most and grows the box of used squares the least, with a little noise
// that grows from restart to restart, and the restart ends when no entry has a place. The
// best layout wins, and the first to compare is the one Create's construction makes,
// so the search never ends with fewer placed. The effort is a count of entries looked at,
// never the clock; once every entry is placed, a few more restarts look for a smaller box.
//
// The benchmark measured the choices (the table is in the README): the most constrained
// order alone left a school list short that the longest-first order placed whole, and the
// longest-first order alone fell behind on the lists that cannot be placed whole, so the
// restarts take the two by turns. Both place every 40-entry list of 2-8 digits whole,
// where the best of 300 random orders of Create's construction places one in two.
#include "engines/construction/fit_all.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "engines/construction/grid_index.h"
#include "engines/construction/placement.h"
#include "engines/construction/search.h"

namespace gw {
namespace {

// splitmix64: the same numbers on every machine and with every library.
struct Random {
  std::uint64_t state = 0x5EEDF17ull;
  std::uint64_t Next() {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  int Below(int n) { return n <= 1 ? 0 : static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
};

constexpr int RestartsAfterAllPlaced = 300;
// Small lists would otherwise restart thousands of times for nothing.
constexpr int MostRestarts = 5000;

using Lines = std::array<Mask, MaxGridHeight + 2>;

// Where an entry may lie: bit f of across[y] for its first square at (f, y), bit x of
// down[r] for its first square at (x, r).
struct Places {
  Lines across{};
  Lines down{};
  int count = 0;
};

struct Spot {
  int col = 0, row = 0;
  bool across = true;
};

bool Fittable(const std::string& t) { return !t.empty() && t.find(' ') == std::string::npos; }

// Every place of t that crosses the grid; on an empty grid, every place inside it.
Places FindPlaces(const Puzzle& puzzle, const GridIndex& g, const std::string& t, bool empty) {
  const int length = static_cast<int>(t.size());
  Places places;
  for (int y = 1; y <= puzzle.GridHeight; ++y) {
    if (!empty && g.Occupied(y) == 0) continue;
    Mask v = AgreeingAcross(g, t, y, Bits(1, puzzle.GridWidth - length + 1));
    if (!empty) {
      Mask touched = 0;
      for (int k = 0; k < length; ++k) touched |= g.Occupied(y) >> k;
      v &= touched;
    }
    places.across[static_cast<std::size_t>(y)] = v;
    places.count += std::popcount(v);
  }
  for (int row = 1; row <= puzzle.GridHeight - length + 1; ++row) {
    Mask touched = 0;
    Mask v = AgreeingDown(g, t, row, Bits(1, puzzle.GridWidth), touched);
    if (!empty) v &= touched;
    places.down[static_cast<std::size_t>(row)] = v;
    places.count += std::popcount(v);
  }
  return places;
}

class Search {
 public:
  Search(const Puzzle& puzzle, const FitAllOptions& options) : work_(puzzle), options_(options) {
    for (int i = 1; i <= work_.EntryCount; ++i)
      if (Fittable(work_.Entries[i].Text) && (Length(i) <= work_.GridWidth || Length(i) <= work_.GridHeight)) {
        byLength_.push_back(i);
        ++fittable_;
      }
    std::stable_sort(byLength_.begin(), byLength_.end(),
                     [&](int a, int b) { return Length(a) > Length(b); });
  }

  // The layout the puzzle came with, laid again entry by entry where each crosses those
  // already laid; it replaces best when every entry of it was legal and it ranks higher.
  void Replay(const Puzzle& incoming, Puzzle& best) {
    ClearFit(work_);
    index_.Build(work_);
    left_ = top_ = right_ = bottom_ = 0;
    std::vector<int> pending;
    for (int e = 1; e <= incoming.EntryCount; ++e)
      if (incoming.Entries[e].Placed() && Fittable(incoming.Entries[e].Text)) pending.push_back(e);
    if (pending.empty() || static_cast<int>(pending.size()) < PlacedCount(incoming)) return;
    for (bool laid = true, first = true; laid && !pending.empty(); first = false) {
      laid = false;
      for (auto it = pending.begin(); it != pending.end();) {
        const Entry& entry = incoming.Entries[*it];
        const Places places = FindPlaces(work_, index_, entry.Text, first);
        const Mask line = entry.Dir == 'A' ? places.across[static_cast<std::size_t>(entry.Row)]
                                           : places.down[static_cast<std::size_t>(entry.Row)];
        if (entry.Row < 1 || entry.Row > MaxGridHeight || entry.Col < 1 || entry.Col > MaxGridWidth ||
            ((line >> entry.Col) & 1) == 0) {
          ++it;
          continue;
        }
        Lay(*it, Spot{entry.Col, entry.Row, entry.Dir == 'A'});
        it = pending.erase(it);
        laid = true;
        if (first) break;
      }
    }
    if (pending.empty() && ScoreLayout(work_).BetterThan(ScoreLayout(best))) best = work_;
  }

  // The best layout of the restarts, or none better than best.
  bool Run(Puzzle& best) {
    LayoutScore bestScore = ScoreLayout(best);
    bool improved = false;
    int afterAll = 0;
    for (int restart = 0; fittable_ > 0; ++restart) {
      Restart(restart);
      const LayoutScore score = ScoreLayout(work_);
      if (score.BetterThan(bestScore)) {
        bestScore = score;
        best = work_;
        improved = true;
      }
      if (bestScore.placed >= fittable_ && ++afterAll > RestartsAfterAllPlaced) break;
      if (done_ >= options_.effort || restart + 1 >= MostRestarts) break;
      if (options_.progress && !options_.progress(done_, options_.effort)) break;
    }
    return improved;
  }

 private:
  int Length(int e) const { return static_cast<int>(work_.Entries[e].Text.size()); }

  void Restart(int restart) {
    ClearFit(work_);
    index_.Build(work_);
    noise_ = (restart % 4) * 8;
    longest_ = options_.order == FitOrder::Longest || (options_.order == FitOrder::Alternating && restart % 2 == 1);
    left_ = top_ = right_ = bottom_ = 0;
    const int first = restart == 0 ? byLength_.front() : byLength_[static_cast<std::size_t>(random_.Below(fittable_))];
    if (!LayFirst(first, restart == 0)) return;
    while (AddOne()) {
    }
  }

  // The first entry near the middle of the grid; exactly in it on the first restart.
  bool LayFirst(int e, bool middle) {
    const int length = Length(e);
    const bool acrossFits = length <= work_.GridWidth, downFits = length <= work_.GridHeight;
    if (!acrossFits && !downFits) return false;
    const bool across = acrossFits && (middle || !downFits || random_.Below(2) == 0);
    const int alongRoom = (across ? work_.GridWidth : work_.GridHeight) - length + 1;
    const int sideRoom = across ? work_.GridHeight : work_.GridWidth;
    const int along = 1 + (alongRoom - 1) / 2 + (middle ? 0 : Offset(alongRoom));
    const int side = 1 + (sideRoom - 1) / 2 + (middle ? 0 : Offset(sideRoom));
    Lay(e, across ? Spot{along, side, true} : Spot{side, along, false});
    return true;
  }

  // Up to a quarter of room either way.
  int Offset(int room) {
    const int reach = (room - 1) / 4;
    return random_.Below(2 * reach + 1) - reach;
  }

  void Lay(int e, const Spot& spot) {
    index_.Place(work_, e, 1, spot.col, spot.row, spot.across);
    const int last = Length(e) - 1;
    Grow(spot.col, spot.row);
    Grow(spot.col + (spot.across ? last : 0), spot.row + (spot.across ? 0 : last));
  }

  void Grow(int x, int y) {
    if (left_ == 0) left_ = right_ = x, top_ = bottom_ = y;
    left_ = std::min(left_, x);
    right_ = std::max(right_, x);
    top_ = std::min(top_, y);
    bottom_ = std::max(bottom_, y);
  }

  // Adds the entry that has the fewest places, or the longest that has one; false when
  // none has a place.
  bool AddOne() {
    int chosen = 0;
    Places chosenPlaces;
    for (const int e : byLength_) {
      if (work_.Entries[e].Placed()) continue;
      Places places = FindPlaces(work_, index_, work_.Entries[e].Text, false);
      ++done_;
      if (places.count == 0 || (chosen != 0 && places.count >= chosenPlaces.count)) continue;
      chosen = e;
      chosenPlaces = places;
      if (longest_ || places.count == 1) break;
    }
    if (chosen == 0) return false;
    Lay(chosen, BestSpot(chosen, chosenPlaces));
    return true;
  }

  int Area(int x, int y) const {
    return (std::max(right_, x) - std::min(left_, x) + 1) * (std::max(bottom_, y) - std::min(top_, y) + 1);
  }

  // The place that crosses most and grows the box least, give or take the noise.
  Spot BestSpot(int e, const Places& places) {
    const int last = Length(e) - 1;
    const int area = (right_ - left_ + 1) * (bottom_ - top_ + 1);
    Spot best;
    int bestKey = INT_MIN;
    auto consider = [&](int col, int row, bool across, int crossings) {
      const int endX = col + (across ? last : 0), endY = row + (across ? 0 : last);
      const int grown = std::max(Area(col, row), Area(endX, endY)) - area;
      const int key = crossings * 24 - grown + random_.Below(noise_ + 1);
      if (key > bestKey) bestKey = key, best = Spot{col, row, across};
    };
    for (int y = 1; y <= work_.GridHeight; ++y)
      for (Mask m = places.across[static_cast<std::size_t>(y)]; m != 0; m &= m - 1) {
        const int col = std::countr_zero(m);
        consider(col, y, true, std::popcount(index_.Occupied(y) & Bits(col, col + last)));
      }
    for (int row = 1; row <= work_.GridHeight; ++row)
      for (Mask m = places.down[static_cast<std::size_t>(row)]; m != 0; m &= m - 1) {
        const int col = std::countr_zero(m);
        int crossings = 0;
        for (int k = 0; k <= last; ++k) crossings += (index_.Occupied(row + k) >> col) & 1;
        consider(col, row, false, crossings);
      }
    return best;
  }

  Puzzle work_;
  const FitAllOptions& options_;
  GridIndex index_;
  Random random_;
  std::vector<int> byLength_;
  int fittable_ = 0;
  long done_ = 0;
  int noise_ = 0;
  bool longest_ = false;
  int left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
};

}  // namespace

bool LayoutScore::BetterThan(const LayoutScore& other) const {
  if (placed != other.placed) return placed > other.placed;
  if (box != other.box) return box < other.box;
  return crossings > other.crossings;
}

UsedBox FindUsedBox(const Puzzle& puzzle) {
  return BoxOfUsed(puzzle.GridWidth, puzzle.GridHeight, [&](int x, int y) { return puzzle.Grid[x][y] != ' '; });
}

LayoutScore ScoreLayout(const Puzzle& puzzle) {
  LayoutScore score;
  score.placed = PlacedCount(puzzle);
  const UsedBox box = FindUsedBox(puzzle);
  score.box = box.Width() * box.Height();
  std::array<std::array<int, MaxGridHeight + 1>, MaxGridWidth + 1> cover{};
  for (int i = 1; i <= puzzle.EntryCount; ++i) {
    const Entry& entry = puzzle.Entries[i];
    if (!entry.Placed()) continue;
    for (int k = 0; k < static_cast<int>(entry.Text.size()); ++k)
      if (++cover[entry.Col + (entry.Dir == 'A' ? k : 0)][entry.Row + (entry.Dir == 'A' ? 0 : k)] == 2)
        ++score.crossings;
  }
  return score;
}

void FitAll(Puzzle& puzzle, const FitAllOptions& options) {
  const Puzzle incoming = puzzle;
  ClearFit(puzzle);
  if (puzzle.EntryCount == 0) return;
  Puzzle best = puzzle;
  if (ConstructPuzzle(best) != FitResult::Fitted) ClearFit(best);
  Search search(puzzle, options);
  search.Replay(incoming, best);
  search.Run(best);
  // Only the layout moves across: the texts and clues stay the puzzle's own.
  for (int i = 1; i <= puzzle.EntryCount; ++i) {
    const Entry& laid = best.Entries[i];
    if (laid.Placed()) PlaceEntry(puzzle, i, 1, laid.Col, laid.Row, laid.Dir == 'A');
  }
}

void ShrinkToUsedBox(Puzzle& puzzle) {
  const UsedBox box = FindUsedBox(puzzle);
  if (box.left == 0) return;
  const int dx = box.left - 1, dy = box.top - 1;
  Puzzle moved = puzzle;
  ClearGrid(moved);
  moved.GridWidth = std::max(MinGridSize, box.Width());
  moved.GridHeight = std::max(MinGridSize, box.Height());
  for (int y = box.top; y <= box.bottom; ++y)
    for (int x = box.left; x <= box.right; ++x) moved.Grid[x - dx][y - dy] = puzzle.Grid[x][y];
  for (int i = 1; i <= moved.EntryCount; ++i) {
    Entry& entry = moved.Entries[i];
    if (!entry.Placed()) continue;
    entry.Col -= dx;
    entry.Row -= dy;
  }
  puzzle = moved;
}

}  // namespace gw
