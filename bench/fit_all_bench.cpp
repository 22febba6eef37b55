// The fit of all against Create's construction and against the simple baseline (the best
// of 300 random orders of Create's construction), on seeded lists in a 24 by 14 grid.
// FitQuality prints, per set, the mean placed and how many lists have every entry placed;
// the timed benchmarks give the median time of each way on the same lists.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "base/puzzle/puzzle.h"
#include "engines/construction/fit_all.h"
#include "engines/construction/search.h"

namespace gw {
namespace {

using Texts = std::vector<std::string>;

constexpr int ListsPerSet = 20;
constexpr int BaselineOrders = 300;

// Numbers a teacher puts in a list: years, squares, cubes, products of the tables, powers.
std::vector<std::string> SchoolNumbers() {
  // Builds the pool from overlapping groups: 64 arises as 8 * 8, as 4 cubed and as a power of two,
  // so repeats are removed at the end.
  std::vector<std::string> pool;
  for (const int year : {1066, 1215, 1492, 1588, 1666, 1776, 1805, 1815, 1884, 1914, 1918, 1939, 1945, 1969, 1989, 2000})
    pool.push_back(std::to_string(year));
  for (int n = 4; n <= 40; ++n) pool.push_back(std::to_string(n * n));
  for (int n = 2; n <= 12; ++n) pool.push_back(std::to_string(n * n * n));
  for (int a = 6; a <= 12; ++a)
    for (int b = a + 1; b <= 12; ++b) pool.push_back(std::to_string(a * b));
  for (int p = 4; p <= 16; ++p) pool.push_back(std::to_string(1 << p));
  // unique drops equal neighbours only, so the sort must come first. The order is that of texts,
  // not of values.
  std::sort(pool.begin(), pool.end());
  pool.erase(std::unique(pool.begin(), pool.end()), pool.end());
  return pool;
}

// Any position may get a 0, the first included. The generator is passed by reference, so the next
// list continues its sequence.
Texts RandomDigits(std::mt19937& random, int count, int shortest, int longest) {
  Texts texts(static_cast<std::size_t>(count));
  for (std::string& t : texts) {
    t.resize(static_cast<std::size_t>(std::uniform_int_distribution<int>(shortest, longest)(random)));
    for (char& ch : t) ch = static_cast<char>('0' + std::uniform_int_distribution<int>(0, 9)(random));
  }
  return texts;
}

Texts SchoolList(std::mt19937& random) {
  Texts pool = SchoolNumbers();
  std::shuffle(pool.begin(), pool.end(), random);
  // Shuffling and then cutting draws 10 to 25 different numbers. The pool must hold at least 25,
  // or resize would add empty texts; the 37 squares alone ensure that.
  pool.resize(static_cast<std::size_t>(std::uniform_int_distribution<int>(10, 25)(random)));
  return pool;
}

struct ListSet {
  const char* name;
  Texts (*make)(std::mt19937&);
};

const ListSet Sets[] = {
    {"40 of 2-8 digits", [](std::mt19937& r) { return RandomDigits(r, 40, 2, 8); }},
    {"20 of 3-6 digits", [](std::mt19937& r) { return RandomDigits(r, 20, 3, 6); }},
    {"school, 10-25", SchoolList},
    {"40 of 6-8 digits", [](std::mt19937& r) { return RandomDigits(r, 40, 6, 8); }},
};

// One generator serves all lists of a set, so they differ from each other, while the fixed seed
// per set gives the same lists on every call. That lets the ways be compared list by list.
std::vector<Texts> Lists(int set) {
  std::mt19937 random(7000u + static_cast<unsigned>(set));
  std::vector<Texts> lists;
  for (int k = 0; k < ListsPerSet; ++k) lists.push_back(Sets[set].make(random));
  return lists;
}

// The puzzle as Create leaves it for the construction: 24 by 14, the entries sorted.
Puzzle Created(const Texts& texts) {
  Puzzle puzzle;
  puzzle.GridWidth = MaxGridWidth;
  puzzle.GridHeight = MaxGridHeight;
  ClearFit(puzzle);
  puzzle.EntryCount = static_cast<int>(texts.size());
  // Texts count from 0, entries from 1, as slot 0 is unused.
  for (std::size_t i = 0; i < texts.size(); ++i) puzzle.Entries[i + 1].Text = texts[i];
  SortEntries(puzzle);
  return puzzle;
}

int CreateWay(const Texts& texts) {
  Puzzle puzzle = Created(texts);
  ConstructPuzzle(puzzle);
  return PlacedCount(puzzle);
}

// The best of Create's construction over random orders of the list, the first one
// sorted as Create sorts it; ends early when every entry is placed.
int Baseline(const Texts& texts) {
  Puzzle puzzle = Created(texts);
  // The fixed seed gives the same sequence of shuffles on each run.
  std::mt19937 random(99);
  int best = 0;
  for (int k = 0; k < BaselineOrders && best < puzzle.EntryCount; ++k) {
    // Shuffles slots 1 to EntryCount, leaving out slot 0 and the unused ones. Each round starts
    // from the order the last one left, and round 0 keeps the sorted order.
    if (k > 0) std::shuffle(puzzle.Entries.begin() + 1, puzzle.Entries.begin() + 1 + puzzle.EntryCount, random);
    // The entries carry their placements from the previous round with them and the grid still
    // holds its digits, so both are cleared before the next construction.
    ClearFit(puzzle);
    ConstructPuzzle(puzzle);
    best = std::max(best, PlacedCount(puzzle));
  }
  return best;
}

// The order is a template parameter so that each variant is a plain function that fits the Way
// pointer.
template <FitOrder Order>
int FitOfAll(const Texts& texts) {
  Puzzle puzzle = Created(texts);
  FitAllOptions options;
  options.order = Order;
  FitAll(puzzle, options);
  return PlacedCount(puzzle);
}

using Way = int (*)(const Texts&);
struct NamedWay {
  const char* name;
  Way way;
};
// The order matters twice: TimeWay picks a way by its index here, and FitQuality needs Baseline
// ahead of the fits that are compared with it.
const NamedWay Ways[] = {
    {"create", CreateWay},
    {"best of 300 orders", Baseline},
    {"fit of all", FitOfAll<FitOrder::Alternating>},
    {"fit of all, most constrained", FitOfAll<FitOrder::MostConstrained>},
    {"fit of all, longest first", FitOfAll<FitOrder::Longest>},
};

void FitQuality(benchmark::State& state) {
  // The loop is empty because the library expects it to run; the report below is made once,
  // outside the measured time.
  for (auto _ : state) {
  }
  std::printf("\n%-18s %-26s %12s %10s\n", "set", "way", "mean placed", "all placed");
  for (int set = 0; set < static_cast<int>(std::size(Sets)); ++set) {
    const std::vector<Texts> lists = Lists(set);
    // Placed counts of Baseline, one per list in list order, started afresh for each set.
    std::vector<int> baseline;
    for (const NamedWay& way : Ways) {
      int total = 0, whole = 0, behind = 0, shortOfWhole = 0;
      for (std::size_t k = 0; k < lists.size(); ++k) {
        const int placed = way.way(lists[k]);
        const int count = static_cast<int>(lists[k].size());
        total += placed;
        whole += placed == count;
        if (way.way == Baseline) baseline.push_back(placed);
        // For a list of 40, a baseline of 40 and a fit of 38 raise both counters; a baseline of 37
        // and a fit of 36 raise only behind.
        if (!baseline.empty() && way.way != Baseline && way.way != CreateWay) {
          behind += placed < baseline[k];
          shortOfWhole += baseline[k] == count && placed < count;
        }
      }
      std::printf("%-18s %-26s %12.1f %7d/%d", Sets[set].name, way.name, static_cast<double>(total) / ListsPerSet,
                  whole, ListsPerSet);
      if (way.way != Baseline && way.way != CreateWay)
        std::printf("   behind the baseline on %d, short where it is whole on %d", behind, shortOfWhole);
      std::printf("\n");
    }
  }
}
BENCHMARK(FitQuality)->Iterations(1)->Unit(benchmark::kMillisecond);

template <int W>
void TimeWay(benchmark::State& state) {
  const std::vector<Texts> lists = Lists(static_cast<int>(state.range(0)));
  std::size_t k = 0;
  // The measured time includes the copying and sorting in Created, which each way does for itself.
  for (auto _ : state) benchmark::DoNotOptimize(Ways[W].way(lists[k++ % lists.size()]));
  state.SetLabel(Sets[state.range(0)].name);
}

void EachSet(benchmark::internal::Benchmark* b) {
  for (int i = 0; i < static_cast<int>(std::size(Sets)); ++i) b->Arg(i);
  // As many iterations as lists, so each repetition takes every list of the set exactly once and
  // the five repetitions measure equal work.
  b->Unit(benchmark::kMillisecond)->Iterations(ListsPerSet)->Repetitions(5)->ReportAggregatesOnly(true);
}

// The template number is the index in Ways and must follow any change of order there.
BENCHMARK(TimeWay<0>)->Name("Create")->Apply(EachSet);
BENCHMARK(TimeWay<1>)->Name("BestOf300Orders")->Apply(EachSet);
BENCHMARK(TimeWay<2>)->Name("FitOfAll")->Apply(EachSet);
BENCHMARK(TimeWay<3>)->Name("FitOfAllMostConstrained")->Apply(EachSet);
BENCHMARK(TimeWay<4>)->Name("FitOfAllLongestFirst")->Apply(EachSet);

}  // namespace
}  // namespace gw
