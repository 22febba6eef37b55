// The fit of all against Create's construction, against the simple baseline (the best of 300
// random orders of Create's construction) and against its own layouts from before it shaped
// the grid for the page (fit_all_before.h), on seeded lists in a 24 by 14 grid printed on A4.
// FitQuality prints, per set, the mean placed, how many lists have every entry placed, the
// printed square, the columns, the crossings, the box and the median time per list; FitAims
// the aims; FitAgainstHundredfoldEffort what a hundred times the work finds; and
// NewOf40AsProcess times the whole of gridwise new on each 40-answer list.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "base/puzzle/puzzle.h"
#include "engines/construction/fit_all.h"
#include "engines/construction/search.h"
#include "fit_all_before.h"

extern char** environ;

namespace gw {
namespace {

using Texts = std::vector<std::string>;

constexpr int ListsPerSet = 20;
constexpr int BaselineOrders = 300;
constexpr int HundredfoldLists = 3;  // of each set: a hundred times the work takes long

// Numbers a teacher puts in a list: years, squares, cubes, products of the tables, powers.
std::vector<std::string> SchoolNumbers() {
  std::vector<std::string> pool;
  for (const int year :
       {1066, 1215, 1492, 1588, 1666, 1776, 1805, 1815, 1884, 1914, 1918, 1939, 1945, 1969, 1989, 2000})
    pool.push_back(std::to_string(year));
  for (int n = 4; n <= 40; ++n) pool.push_back(std::to_string(n * n));
  for (int n = 2; n <= 12; ++n) pool.push_back(std::to_string(n * n * n));
  for (int a = 6; a <= 12; ++a)
    for (int b = a + 1; b <= 12; ++b) pool.push_back(std::to_string(a * b));
  for (int p = 4; p <= 16; ++p) pool.push_back(std::to_string(1 << p));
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

// The list Create's construction leaves three short of, as the tests know it.
Texts TeachersList(std::mt19937&) {
  return {"1235", "3534", "1884", "87", "21", "144", "365", "60", "1066", "4096", "720", "12"};
}

struct ListSet {
  const char* name;
  Texts (*make)(std::mt19937&);
  int lists;
  bool forty;  // a set of 40-answer lists, for the aim on them
};

// In the order of fit_all_before.h.
// clang-format off
const ListSet Sets[] = {
    {"40 of 2-8 digits", [](std::mt19937& r) { return RandomDigits(r, 40, 2, 8); }, ListsPerSet, true},
    {"20 of 3-6 digits", [](std::mt19937& r) { return RandomDigits(r, 20, 3, 6); }, ListsPerSet, false},
    {"school, 10-25", SchoolList, ListsPerSet, false},
    {"40 of 6-8 digits", [](std::mt19937& r) { return RandomDigits(r, 40, 6, 8); }, ListsPerSet, true},
    {"teacher's 12", TeachersList, 1, false},
};
// clang-format on

std::vector<Texts> Lists(int set) {
  std::mt19937 random(7000u + static_cast<unsigned>(set));
  std::vector<Texts> lists;
  for (int k = 0; k < Sets[set].lists; ++k) lists.push_back(Sets[set].make(random));
  return lists;
}

// The layout of fit_all_before.h for list k of set.
const LayoutBefore& Before(int set, int k) {
  int first = 0;
  for (int s = 0; s < set; ++s) first += Sets[s].lists;
  return FitAllBefore[first + k];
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

LayoutScore CreateWay(const Texts& texts) {
  Puzzle puzzle = Created(texts);
  ConstructPuzzle(puzzle);
  return ScoreLayout(puzzle, A4Paper);
}

// The best of Create's construction over random orders of the list, the first one sorted as
// Create sorts it; ends early when every entry is placed.
LayoutScore Baseline(const Texts& texts) {
  Puzzle puzzle = Created(texts);
  std::mt19937 random(99);
  LayoutScore best;
  for (int k = 0; k < BaselineOrders && best.placed < puzzle.EntryCount; ++k) {
    if (k > 0) std::shuffle(puzzle.Entries.begin() + 1, puzzle.Entries.begin() + 1 + puzzle.EntryCount, random);
    ClearFit(puzzle);
    ConstructPuzzle(puzzle);
    const LayoutScore score = ScoreLayout(puzzle, A4Paper);
    if (score.placed > best.placed) best = score;
  }
  return best;
}

LayoutScore FitOfAllWith(const Texts& texts, long effort) {
  Puzzle puzzle = Created(texts);
  FitAllOptions options;
  options.effort = effort;
  FitAll(puzzle, options);
  return ScoreLayout(puzzle, A4Paper);
}

LayoutScore FitOfAll(const Texts& texts) { return FitOfAllWith(texts, DefaultFitEffort); }

using Way = LayoutScore (*)(const Texts&);
struct NamedWay {
  const char* name;
  Way way;
};
const NamedWay Ways[] = {{"create", CreateWay}, {"best of 300 orders", Baseline}, {"fit of all", FitOfAll}};

double Millimetres(double points) { return points / PointsPerMm; }

struct Tally {
  double placed = 0, whole = 0, square = 0, columns = 0, crossings = 0, area = 0;
  std::vector<double> ms;
  void Add(const LayoutScore& s, int count) {
    placed += s.placed, whole += s.placed == count, square += Millimetres(s.square);
    columns += s.columns, crossings += s.crossings, area += s.area;
  }
  double MedianMs() {
    std::sort(ms.begin(), ms.end());
    return ms.empty() ? 0 : ms[ms.size() / 2];
  }
};

void FitQuality(benchmark::State& state) {
  for (auto _ : state) {
  }
  std::printf("\n%-18s %-20s %7s %6s %10s %8s %10s %6s %10s\n", "set", "way", "placed", "whole", "square mm", "columns",
              "crossings", "box", "time ms");
  for (int set = 0; set < static_cast<int>(std::size(Sets)); ++set) {
    const std::vector<Texts> lists = Lists(set);
    const double n = static_cast<double>(lists.size());
    for (const NamedWay& way : Ways) {
      Tally t;
      for (const Texts& list : lists) {
        const auto start = std::chrono::steady_clock::now();
        t.Add(way.way(list), static_cast<int>(list.size()));
        t.ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      }
      std::printf("%-18s %-20s %7.1f %3.0f/%-2.0f %10.1f %8.1f %10.1f %6.0f %10.2f\n", Sets[set].name, way.name,
                  t.placed / n, t.whole, n, t.square / n, t.columns / n, t.crossings / n, t.area / n, t.MedianMs());
    }
    Tally before;
    for (int k = 0; k < static_cast<int>(lists.size()); ++k) {
      const LayoutBefore& b = Before(set, k);
      before.Add(LayoutScore::Of(b.placed, b.columns, b.rows, b.crossings, A4Paper), static_cast<int>(lists[k].size()));
    }
    std::printf("%-18s %-20s %7.1f %3.0f/%-2.0f %10.1f %8.1f %10.1f %6.0f\n", Sets[set].name, "fit of all before",
                before.placed / n, before.whole, n, before.square / n, before.columns / n, before.crossings / n,
                before.area / n);
  }
}
BENCHMARK(FitQuality)->Iterations(1)->Unit(benchmark::kMillisecond);

// Against the layouts from before: never a smaller square where as many are placed, never
// fewer placed, and on the 40-answer sets squares at least a tenth larger on average.
void FitAims(benchmark::State& state) {
  for (auto _ : state) {
  }
  int smaller = 0, smallerButMore = 0, fewer = 0;
  std::printf("\n");
  for (int set = 0; set < static_cast<int>(std::size(Sets)); ++set) {
    const std::vector<Texts> lists = Lists(set);
    double gain = 0;
    for (int k = 0; k < static_cast<int>(lists.size()); ++k) {
      const LayoutBefore& b = Before(set, k);
      const LayoutScore before = LayoutScore::Of(b.placed, b.columns, b.rows, b.crossings, A4Paper);
      const LayoutScore now = FitOfAll(lists[static_cast<std::size_t>(k)]);
      const bool less = now.square < before.square;
      smaller += less && now.placed == before.placed;
      smallerButMore += less && now.placed > before.placed;
      fewer += now.placed < before.placed;
      if (less || now.placed < before.placed)
        std::printf("%s, list %d: %d placed, %.1f mm, where before %d, %.1f mm\n", Sets[set].name, k + 1, now.placed,
                    Millimetres(now.square), before.placed, Millimetres(before.square));
      gain += now.square / before.square - 1;
    }
    std::printf("%s: the square larger than before by %.1f %% on average%s\n", Sets[set].name,
                100 * gain / static_cast<double>(lists.size()), Sets[set].forty ? " (aim 10 %)" : "");
  }
  std::printf("lists with a smaller square than before and as many placed: %d (aim 0)\n", smaller);
  std::printf("lists with a smaller square than before and more placed: %d\n", smallerButMore);
  std::printf("lists with fewer placed than before: %d (aim 0)\n", fewer);
}
BENCHMARK(FitAims)->Iterations(1)->Unit(benchmark::kMillisecond);

// The default work against a hundred times as much, on the first lists of each set: the same
// placed, and a square within 5 % of it.
void FitAgainstHundredfoldEffort(benchmark::State& state) {
  for (auto _ : state) {
  }
  double worst = 1;
  int fewer = 0;
  std::printf("\n%-18s %5s %22s %22s\n", "set", "list", "placed, mm, columns", "at 100x");
  for (int set = 0; set < static_cast<int>(std::size(Sets)); ++set) {
    const std::vector<Texts> lists = Lists(set);
    for (int k = 0; k < std::min(HundredfoldLists, static_cast<int>(lists.size())); ++k) {
      const LayoutScore now = FitOfAll(lists[static_cast<std::size_t>(k)]);
      const LayoutScore more = FitOfAllWith(lists[static_cast<std::size_t>(k)], 100 * DefaultFitEffort);
      worst = std::min(worst, now.square / more.square);
      fewer += now.placed < more.placed;
      std::printf("%-18s %5d %8d %6.1f %6d %8d %6.1f %6d\n", Sets[set].name, k + 1, now.placed, Millimetres(now.square),
                  now.columns, more.placed, Millimetres(more.square), more.columns);
    }
  }
  std::printf("fewer placed than at 100x: %d lists; the square at least %.1f %% of 100x's (aim 95 %%)\n", fewer,
              100 * worst);
}
BENCHMARK(FitAgainstHundredfoldEffort)->Iterations(1)->Unit(benchmark::kMillisecond);

// A folder of its own for the lists and the puzzles, entered for the run.
struct ListFolder {
  ListFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "gridwise-fit-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return;
    path = pattern;
    ok = true;
  }
  ~ListFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  std::filesystem::path path;
  bool ok = false;
};

// gridwise new, as a teacher starts it, on list, with no options but the title.
bool NewProcess(const std::filesystem::path& list) {
  const char* argv[] = {GRIDWISE_BUILT_BINARY, "new", "bench", "--title", "Bench", "--force", list.c_str(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addchdir_np(&actions, list.parent_path().c_str());
  pid_t child = 0;
  const int started = posix_spawn(&child, argv[0], &actions, nullptr, const_cast<char**>(argv), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  return started == 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Each list of a 40-answer set once; the slowest is the counter.
void NewOf40AsProcess(benchmark::State& state) {
  ListFolder folder;
  if (!folder.ok) return state.SkipWithError("no folder");
  const int set = static_cast<int>(state.range(0));
  const std::vector<Texts> lists = Lists(set);
  std::size_t k = 0;
  double slowest = 0;
  for (auto _ : state) {
    const std::filesystem::path list = folder.path / "list.csv";
    {
      std::ofstream out(list);
      for (const std::string& answer : lists[k++ % lists.size()]) out << answer << "\n";
    }
    const auto start = std::chrono::steady_clock::now();
    if (!NewProcess(list)) return state.SkipWithError("the program failed");
    slowest = std::max(slowest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["slowest_ms"] = slowest * 1e3;
  state.SetLabel(Sets[set].name);
}
BENCHMARK(NewOf40AsProcess)->Arg(0)->Arg(3)->Iterations(ListsPerSet)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace gw
