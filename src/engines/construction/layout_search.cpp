// The search of the fit of all.
//
// First, restarts of a greedy construction: a restart lays one entry (the first restart the
// longest across the middle, the others one drawn at random near the middle), then adds,
// again and again, the entry with the fewest places left that cross the grid (or, on every
// other restart, the longest that has one), at the place that crosses most and grows the box
// least, with a little noise, until no entry has a place.
//
// Then it improves the best layout by the order of LayoutScore with a large-neighbourhood
// search: an attempt cuts the best layout to a target shape (one that prints a larger square,
// one column fewer, the whole grid while entries are left out, or the layout's own box), lays
// the entries that fall outside again inside it, and then over and over takes out the entries
// near a random square and lays every left-out entry again, keeping the result unless it
// leaves out more. An attempt ends at the first layout that beats the best; when none of them
// does within its share of the work, the next ones get twice as much.
//
// Random numbers come from a fixed seed and the effort is counted in entries looked at, never
// in time, so the same entries always give the same layout.
#include "engines/construction/layout_search.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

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

constexpr int RestartsAfterAllPlaced = 60;
// Small lists would otherwise restart thousands of times for nothing.
constexpr int MostRestarts = 5000;
constexpr long RestartShare = 4;  // the restarts take at most a quarter of the effort
// The first attempts get this share of the effort for a list of 40, less for a shorter one;
// after this many rounds in a row that find nothing better, twice the work each, it stops.
constexpr long FirstAttemptShare = 256;
constexpr int StagnantRounds = 5;
constexpr long LoadWork = 4;  // laying a layout again, in entries looked at
constexpr long ProgressEvery = 4096;
// Entries laid in one search over the places of those left out, for a list of 40; a shorter
// list gets more, as each step costs it less and its few layouts are worth searching through.
constexpr int RepairSteps = 64;
constexpr int RepairBranches = 8;  // places tried of each

bool Fittable(const std::string& t) { return !t.empty() && t.find(' ') == std::string::npos; }

struct Shape {
  int width = 0, height = 0;
};

class Search {
 public:
  Search(const Puzzle& puzzle, const FitAllOptions& options);
  void Consider(const Puzzle& seed);
  void Run();
  Layout Centred() const;

 private:
  void Restart(int restart);
  bool LayFirst(int e, bool middle);
  int Offset(int room);
  bool AddOne(bool longest);
  Spot BestSpot(int e, const Places& places);
  template <std::size_t N>
  int BestSpots(int e, const Places& places, std::array<Spot, N>& spots);

  void Improve();
  bool Attempt(const Shape& shape, long budget);
  void Cut(const Shape& shape);
  void Ruin(const Layout& from);
  void Recreate(bool vary);
  void Repair(int steps);
  bool Deeper(int& steps, Layout& most, std::array<bool, MaxEntries + 1> putOff);
  std::optional<Shape> LargerSquare() const;
  std::optional<Shape> FewerColumns() const;
  bool CanHold(const Shape& shape) const;
  UsedBox BoxOf(const Layout& layout) const;

  bool Offer();
  bool Tick();
  bool Spent() const { return stopped_ || work_ >= options_.effort; }

  const FitAllOptions& options_;
  const int gridWidth_, gridHeight_;
  Board board_;
  Random random_;
  std::vector<int> byLength_;  // the entries that may lie in the grid, longest first
  long work_ = 0, nextTick_ = 0;
  bool stopped_ = false;
  int noise_ = 0;
  Layout best_;
  LayoutScore bestScore_;
};

Search::Search(const Puzzle& puzzle, const FitAllOptions& options)
    : options_(options), gridWidth_(puzzle.GridWidth), gridHeight_(puzzle.GridHeight), board_(puzzle) {
  for (int i = 1; i <= puzzle.EntryCount; ++i) {
    const int length = board_.Length(i);
    if (Fittable(puzzle.Entries[i].Text) && (length <= gridWidth_ || length <= gridHeight_)) byLength_.push_back(i);
  }
  std::stable_sort(byLength_.begin(), byLength_.end(),
                   [&](int a, int b) { return board_.Length(a) > board_.Length(b); });
  best_ = board_.Current();
  bestScore_ = board_.Score(options_.paper);
}

void Search::Consider(const Puzzle& seed) {
  Layout layout;
  for (int e = 1; e <= seed.EntryCount; ++e) {
    const Entry& entry = seed.Entries[e];
    if (!entry.Placed() || !Fittable(entry.Text)) continue;
    layout.spots[e] = Spot{entry.Col, entry.Row, entry.Dir == 'A'};
    layout.order[layout.count++] = static_cast<std::int8_t>(e);
  }
  if (layout.count == 0 || layout.count < PlacedCount(seed)) return;
  if (board_.Load(layout, gridWidth_, gridHeight_, 0, 0, [](int) { return true; }) == 0) Offer();
}

void Search::Run() {
  if (byLength_.empty()) return;
  int afterAll = 0;
  for (int restart = 0;; ++restart) {
    Restart(restart);
    Offer();
    if (bestScore_.placed >= static_cast<int>(byLength_.size()) && ++afterAll > RestartsAfterAllPlaced) break;
    if (work_ >= options_.effort / RestartShare || restart + 1 >= MostRestarts || !Tick()) break;
  }
  Improve();
}

Layout Search::Centred() const {
  const UsedBox box = BoxOf(best_);
  const int dx = (gridWidth_ - box.Width()) / 2 + 1 - box.left, dy = (gridHeight_ - box.Height()) / 2 + 1 - box.top;
  Layout moved = best_;
  for (int k = 0; k < moved.count; ++k) {
    Spot& spot = moved.spots[moved.order[k]];
    spot.col += dx;
    spot.row += dy;
  }
  moved.width = gridWidth_;
  moved.height = gridHeight_;
  return moved;
}

bool Search::Offer() {
  const LayoutScore score = board_.Score(options_.paper);
  if (!score.BetterThan(bestScore_)) return false;
  best_ = board_.Current();
  bestScore_ = score;
  return true;
}

bool Search::Tick() {
  if (work_ >= nextTick_) {
    nextTick_ = work_ + ProgressEvery;
    if (options_.progress && !options_.progress(std::min(work_, options_.effort), options_.effort)) stopped_ = true;
  }
  return !stopped_;
}

void Search::Restart(int restart) {
  board_.Clear(gridWidth_, gridHeight_);
  noise_ = (restart % 4) * 8;
  const int count = static_cast<int>(byLength_.size());
  const int first = restart == 0 ? byLength_.front() : byLength_[static_cast<std::size_t>(random_.Below(count))];
  if (!LayFirst(first, restart == 0)) return;
  while (AddOne(restart % 2 == 1)) {
  }
}

// The first entry near the middle of the grid; exactly in it when middle.
bool Search::LayFirst(int e, bool middle) {
  const int length = board_.Length(e);
  const bool acrossFits = length <= board_.Width(), downFits = length <= board_.Height();
  if (!acrossFits && !downFits) return false;
  const bool across = acrossFits && (middle || !downFits || random_.Below(2) == 0);
  const int alongRoom = (across ? board_.Width() : board_.Height()) - length + 1;
  const int sideRoom = across ? board_.Height() : board_.Width();
  const int along = 1 + (alongRoom - 1) / 2 + (middle ? 0 : Offset(alongRoom));
  const int side = 1 + (sideRoom - 1) / 2 + (middle ? 0 : Offset(sideRoom));
  board_.Lay(e, across ? Spot{along, side, true} : Spot{side, along, false});
  return true;
}

// Up to a quarter of room either way.
int Search::Offset(int room) {
  const int reach = (room - 1) / 4;
  return random_.Below(2 * reach + 1) - reach;
}

// Adds the entry that has the fewest places, or the longest that has one; false when none
// has a place. The entry most likely to be shut out later goes in while it still can.
bool Search::AddOne(bool longest) {
  int chosen = 0;
  Places chosenPlaces;
  for (const int e : byLength_) {
    if (board_.Laid(e)) continue;
    Places places = board_.PlacesOf(e);
    ++work_;
    if (places.count == 0 || (chosen != 0 && places.count >= chosenPlaces.count)) continue;
    chosen = e;
    chosenPlaces = places;
    if (longest || places.count == 1) break;
  }
  if (chosen == 0) return false;
  board_.Lay(chosen, BestSpot(chosen, chosenPlaces));
  return true;
}

// The place that crosses most and grows the box least, give or take the noise.
Spot Search::BestSpot(int e, const Places& places) {
  std::array<Spot, 1> best{};
  BestSpots(e, places, best);
  return best[0];
}

// The n best places by that key into spots, best first; returns how many there are, up to n.
template <std::size_t N>
int Search::BestSpots(int e, const Places& places, std::array<Spot, N>& spots) {
  const int last = board_.Length(e) - 1;
  const UsedBox& box = board_.Box();
  const int area = box.Width() * box.Height();
  std::array<int, N> keys{};
  int count = 0;
  auto consider = [&](const Spot& spot) {
    const int right = std::max(box.right, spot.col + (spot.across ? last : 0));
    const int bottom = std::max(box.bottom, spot.row + (spot.across ? 0 : last));
    const int grown = (right - std::min(box.left, spot.col) + 1) * (bottom - std::min(box.top, spot.row) + 1) - area;
    const int key = board_.CrossingsAt(e, spot) * 24 - grown + random_.Below(noise_ + 1);
    int k = count < static_cast<int>(N) ? count++ : static_cast<int>(N);
    for (; k > 0 && keys[k - 1] < key; --k)
      if (k < static_cast<int>(N)) keys[k] = keys[k - 1], spots[k] = spots[k - 1];
    if (k < static_cast<int>(N)) keys[k] = key, spots[k] = spot;
  };
  for (int y = 1; y <= board_.Height(); ++y)
    for (Mask m = places.across[y]; m != 0; m &= m - 1) consider(Spot{std::countr_zero(m), y, true});
  for (int row = 1; row <= board_.Height(); ++row)
    for (Mask m = places.down[row]; m != 0; m &= m - 1) consider(Spot{std::countr_zero(m), row, false});
  return count;
}

void Search::Improve() {
  if (bestScore_.placed == 0) return;
  const long size = static_cast<long>(byLength_.size());
  long budget = std::max(options_.effort / FirstAttemptShare * size / MaxEntries, 1L);
  for (int failed = 0; failed < StagnantRounds && !Spent();) {
    bool better = bestScore_.placed < static_cast<int>(size) && Attempt({gridWidth_, gridHeight_}, budget);
    for (const std::optional<Shape>& shape : {LargerSquare(), FewerColumns()})
      if (!better && shape && CanHold(*shape)) better = Attempt(*shape, budget);
    const UsedBox box = BoxOf(best_);
    if (!better) better = Attempt({box.Width(), box.Height()}, budget);
    failed = better ? 0 : failed + 1;
    if (!better) budget *= 2;
  }
}

// Ruins and recreates within shape, from the best layout cut to it; true when a layout
// beats the best.
bool Search::Attempt(const Shape& shape, long budget) {
  const long end = work_ + budget;
  Cut(shape);
  noise_ = 0;
  Recreate(false);
  if (Offer()) return true;
  Layout current = board_.Current();
  LayoutScore score = board_.Score(options_.paper);
  while (work_ < end && !Spent() && Tick()) {
    Ruin(current);
    noise_ = random_.Below(4) * 16;
    if (board_.LaidCount() > 0 && random_.Below(2) == 0)
      Repair(RepairSteps * MaxEntries / static_cast<int>(byLength_.size()));
    else
      Recreate(true);
    if (Offer()) return true;
    const LayoutScore tried = board_.Score(options_.paper);
    // Sideways moves keep the search from sticking, and so does a worse one every other time,
    // as long as it leaves out no more.
    const bool keep = tried.placed > score.placed ||
                      (tried.placed == score.placed && (!score.BetterThan(tried) || random_.Below(2) == 0));
    if (keep) current = board_.Current(), score = tried;
  }
  return false;
}

// The best layout on a board of shape, at the offset that keeps the most of it inside.
void Search::Cut(const Shape& shape) {
  const UsedBox box = BoxOf(best_);
  auto offsets = [](int spare, int from) {
    return spare >= 0 ? std::pair{spare / 2 + 1 - from, spare / 2 + 1 - from} : std::pair{1 - from + spare, 1 - from};
  };
  const auto [dx0, dx1] = offsets(shape.width - box.Width(), box.left);
  const auto [dy0, dy1] = offsets(shape.height - box.Height(), box.top);
  int bestDx = dx0, bestDy = dy0, most = -1, ties = 0;
  for (int dx = dx0; dx <= dx1; ++dx)
    for (int dy = dy0; dy <= dy1; ++dy) {
      int inside = 0;
      for (int k = 0; k < best_.count; ++k) {
        const int e = best_.order[k];
        const Spot& s = best_.spots[e];
        const int last = board_.Length(e) - 1;
        inside += s.col + dx >= 1 && s.row + dy >= 1 && s.col + dx + (s.across ? last : 0) <= shape.width &&
                  s.row + dy + (s.across ? 0 : last) <= shape.height;
      }
      if (inside > most) most = inside, ties = 0;
      if (inside == most && random_.Below(++ties) == 0) bestDx = dx, bestDy = dy;
    }
  board_.Load(best_, shape.width, shape.height, bestDx, bestDy, [](int) { return true; });
  work_ += LoadWork;
}

// Takes out of the board a few entries, those nearest a random square of the box (or, now
// and then, any), with those that then no longer join the rest.
void Search::Ruin(const Layout& from) {
  const int n = from.count;
  // Mostly a few entries, up to 7; now and then half of them or more, or all for a fresh
  // start, and that more often on a short list, where a fresh start costs little.
  const int kind = random_.Below(n <= 16 ? 16 : 64);
  const int k = kind == 0   ? n
                : kind == 1 ? n / 2 + random_.Below(n - n / 2) + 1
                            : 1 + random_.Below(std::min({n, 2 + n / 4, 7}));
  std::array<int, MaxEntries> keys{};
  const UsedBox box = BoxOf(from);
  const bool near = random_.Below(4) != 0;
  const int cx = box.left + random_.Below(box.Width()), cy = box.top + random_.Below(box.Height());
  for (int j = 0; j < n; ++j) {
    const int e = from.order[j];
    const Spot& s = from.spots[e];
    const int last = board_.Length(e) - 1;
    const int along =
        s.across ? std::max({0, s.col - cx, cx - s.col - last}) : std::max({0, s.row - cy, cy - s.row - last});
    const int side = s.across ? std::abs(s.row - cy) : std::abs(s.col - cx);
    keys[j] = (near ? std::max(along, side) * 64 : 0) + random_.Below(64);
  }
  std::array<int, MaxEntries> sorted = keys;
  std::nth_element(sorted.begin(), sorted.begin() + (k - 1), sorted.begin() + n);
  const int cutoff = sorted[k - 1];
  std::array<bool, MaxEntries + 1> out{};
  for (int j = 0, taken = 0; j < n && taken < k; ++j)
    if (keys[j] <= cutoff) out[from.order[j]] = true, ++taken;
  board_.Load(from, from.width, from.height, 0, 0, [&](int e) { return !out[e]; });
  work_ += LoadWork;
}

// Lays the entries left out wherever they still fit, the one with the fewest places first
// (or, now and then, the longest); on an empty board, one of them near the middle first.
void Search::Recreate(bool vary) {
  if (board_.LaidCount() == 0) {
    const int count = static_cast<int>(byLength_.size());
    for (int k = 0, from = vary ? random_.Below(count) : 0; k < count; ++k)
      if (LayFirst(byLength_[static_cast<std::size_t>((from + k) % count)], !vary)) break;
  }
  const bool longest = vary && random_.Below(4) == 0;
  while (AddOne(longest)) {
  }
}

// Lays the left-out entries by a search over their places, depth first: the entry with the
// fewest places first, at each of its most promising few, or else put off until another is
// laid; within steps. Leaves on the board the most laid that it reached.
void Search::Repair(int steps) {
  Layout most = board_.Current();
  if (!Deeper(steps, most, {}) && most.count > board_.LaidCount()) {
    board_.Load(most, most.width, most.height, 0, 0, [](int) { return true; });
    work_ += LoadWork;
  }
}

// True when every entry is laid.
bool Search::Deeper(int& steps, Layout& most, std::array<bool, MaxEntries + 1> putOff) {
  if (board_.LaidCount() > most.count) most = board_.Current();
  int chosen = 0, left = 0;
  Places chosenPlaces;
  for (const int e : byLength_) {
    if (board_.Laid(e) || putOff[e]) continue;
    ++left;
    Places places = board_.PlacesOf(e);
    ++work_;
    if (places.count == 0 || (chosen != 0 && places.count >= chosenPlaces.count)) continue;
    chosen = e;
    chosenPlaces = places;
  }
  if (left == 0) return board_.LaidCount() == static_cast<int>(byLength_.size());
  if (chosen == 0) return false;
  std::array<Spot, RepairBranches> spots{};
  const int count = BestSpots(chosen, chosenPlaces, spots);
  for (int k = 0; k < count; ++k) {
    if (--steps < 0) return false;
    board_.Lay(chosen, spots[k]);
    if (Deeper(steps, most, {})) return true;
    board_.Unlay();
  }
  putOff[chosen] = true;
  return Deeper(steps, most, putOff);
}

// The smallest printed square larger than the best's, with the largest box that prints it.
std::optional<Shape> Search::LargerSquare() const {
  double next = 0;
  for (int w = 1; w <= gridWidth_; ++w)
    for (int h = 1; h <= gridHeight_; ++h) {
      const double square = PrintedSquare(w, h, options_.paper);
      if (square > bestScore_.square && (next == 0 || square < next)) next = square;
    }
  if (next == 0) return std::nullopt;
  Shape shape;
  for (int w = 1; w <= gridWidth_; ++w)
    for (int h = 1; h <= gridHeight_; ++h)
      if (PrintedSquare(w, h, options_.paper) >= next)
        shape.width = std::max(shape.width, w), shape.height = std::max(shape.height, h);
  return shape;
}

// One column fewer than the best, as many rows as keep its printed square.
std::optional<Shape> Search::FewerColumns() const {
  const int width = bestScore_.columns - 1;
  int height = 0;
  for (int h = 1; h <= gridHeight_; ++h)
    if (PrintedSquare(width, h, options_.paper) >= bestScore_.square) height = h;
  if (width < 1 || height == 0) return std::nullopt;
  return Shape{width, height};
}

// Whether as many entries as the best places are short enough for the shape.
bool Search::CanHold(const Shape& shape) const {
  int fit = 0;
  for (const int e : byLength_) fit += board_.Length(e) <= std::max(shape.width, shape.height);
  return fit >= bestScore_.placed;
}

UsedBox Search::BoxOf(const Layout& layout) const {
  UsedBox box;
  for (int k = 0; k < layout.count; ++k) {
    const int e = layout.order[k];
    const Spot& s = layout.spots[e];
    const int last = board_.Length(e) - 1;
    const UsedBox one{s.col, s.row, s.col + (s.across ? last : 0), s.row + (s.across ? 0 : last)};
    if (box.left == 0) box = one;
    box = UsedBox{std::min(box.left, one.left), std::min(box.top, one.top), std::max(box.right, one.right),
                  std::max(box.bottom, one.bottom)};
  }
  return box;
}

}  // namespace

Layout SearchLayout(const Puzzle& puzzle, const std::vector<Puzzle>& seeds, const FitAllOptions& options) {
  Search search(puzzle, options);
  for (const Puzzle& seed : seeds) search.Consider(seed);
  search.Run();
  return search.Centred();
}

}  // namespace gw
