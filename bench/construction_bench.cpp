// Times the construction search against the plain scan on seeded sets of entries, sorted as
// Create leaves them, on a 24 by 14 grid; prints the medians and their ratio at the end.
// The search runs on a puzzle value of its own, with no screen.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "base/puzzle/puzzle.h"
#include "engines/construction/search.h"
#include "support/plain_fit.h"

namespace gw {
namespace {

// Each set becomes sixteen lists of digit strings fixed by the set's index and the list number, so
// both instantiations of Construct time the same input. SameResults runs both searches over these
// lists before the timed loop, and a mismatch ends the benchmark with an error instead of a time.
// The medians pass through MedianReporter to main, which pairs them by set name. A set's position
// in Sets serves as benchmark argument, as part of the seed and as the reporter's key back to the
// name.
struct EntrySet {
  const char* name;
  int count, shortest, longest;
  // A short alphabet raises the chance of equal characters: two random digits of "12" match half
  // the time, two of the ten digits one time in ten.
  const char* digits;
};

// clang-format off
const EntrySet Sets[] = {
    {"typical", 20, 3, 6, "0123456789"},
    {"full", 40, 2, 8, "0123456789"},
    {"long", 40, 10, 24, "0123456789"},
    {"hard", 40, 10, 24, "12"},
};
// clang-format on
constexpr int PuzzlesPerSet = 16;

using Texts = std::vector<std::string>;

// An empty 24 by 14 puzzle.
Puzzle EmptyPuzzle() {
  Puzzle puzzle;
  puzzle.GridWidth = MaxGridWidth;
  puzzle.GridHeight = MaxGridHeight;
  ClearFit(puzzle);
  return puzzle;
}

// Entries count from 1, so texts[0] goes to Entries[1]. Only the count and the texts are written;
// grid and placements stay as they were.
void LoadEntries(Puzzle& puzzle, const Texts& texts) {
  puzzle.EntryCount = static_cast<int>(texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) puzzle.Entries[i + 1].Text = texts[i];
}

// The entries in the order SortEntries gives them.
Texts SortedEntries(const EntrySet& set, std::uint32_t seed) {
  std::mt19937 random(seed);
  const std::string digits = set.digits;
  Texts texts(static_cast<std::size_t>(set.count));
  for (std::string& t : texts) {
    // Both bounds are inclusive: "typical" gives lengths 3, 4, 5 and 6.
    t.resize(static_cast<std::size_t>(std::uniform_int_distribution<int>(set.shortest, set.longest)(random)));
    for (char& ch : t) ch = digits[std::uniform_int_distribution<std::size_t>(0, digits.size() - 1)(random)];
  }
  Puzzle puzzle = EmptyPuzzle();
  LoadEntries(puzzle, texts);
  SortEntries(puzzle);
  for (int i = 1; i <= puzzle.EntryCount; ++i) texts[static_cast<std::size_t>(i - 1)] = puzzle.Entries[i].Text;
  return texts;
}

std::vector<Texts> Puzzles(const EntrySet& set) {
  std::vector<Texts> puzzles;
  // The pointer difference is the set's index, so set must refer to an element of Sets, not to a
  // copy. "full" has index 1 and gets seeds 1001 to 1016.
  for (int k = 0; k < PuzzlesPerSet; ++k) puzzles.push_back(SortedEntries(set, 1000u * (&set - Sets) + k + 1));
  return puzzles;
}

// Both searches must leave the same grid and placements for every puzzle of the set.
bool SameResults(const std::vector<Texts>& puzzles) {
  for (const Texts& texts : puzzles) {
    Puzzle expected = EmptyPuzzle();
    LoadEntries(expected, texts);
    // Copied before either search runs, so both start from the same state.
    Puzzle puzzle = expected;
    plain::Construct(expected);
    ConstructPuzzle(puzzle);
    if (expected.Grid != puzzle.Grid) return false;
    // Goes through the slots beyond EntryCount too, so a stray write there also counts as a
    // difference.
    for (int i = 1; i <= MaxEntries; ++i)
      if (!(expected.Entries[i] == puzzle.Entries[i])) return false;
  }
  return true;
}

template <bool Optimised>
void Construct(benchmark::State& state) {
  const EntrySet& set = Sets[state.range(0)];
  const std::vector<Texts> puzzles = Puzzles(set);
  if (!SameResults(puzzles)) {
    state.SkipWithError("the searches disagree");
    return;
  }
  Puzzle puzzle = EmptyPuzzle();
  std::size_t k = 0;
  for (auto _ : state) {
    // Cycles through the lists: the seventeenth iteration takes the first again. Loading is inside
    // the timing, the same work for both searches.
    LoadEntries(puzzle, puzzles[k++ % puzzles.size()]);
    if (Optimised)
      ConstructPuzzle(puzzle);
    else
      plain::Construct(puzzle);
    benchmark::DoNotOptimize(puzzle.Grid);
  }
  state.SetLabel(set.name);
}

void Sizes(benchmark::internal::Benchmark* b) {
  for (int i = 0; i < static_cast<int>(std::size(Sets)); ++i) b->Arg(i);
  // The repetitions are what yield a median for MedianReporter to collect.
  b->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
}

BENCHMARK(Construct<true>)->Name("ConstructPuzzle")->Apply(Sizes);
BENCHMARK(Construct<false>)->Name("PlainScan")->Apply(Sizes);

// Collects the medians for the closing table.
class MedianReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median") continue;
      const std::string name = run.run_name.function_name;
      if (name != "ConstructPuzzle" && name != "PlainScan") continue;  // another file's benchmark
      // args holds the argument as text: "2" leads to Sets[2], "long".
      const std::string set = Sets[std::atoi(run.run_name.args.c_str())].name;
      // In the benchmark's own unit, which Sizes sets to milliseconds.
      medians[set][name] = run.GetAdjustedRealTime();
    }
  }
  std::map<std::string, std::map<std::string, double>> medians;
};

}  // namespace
}  // namespace gw

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  gw::MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\nMedian time per construction (ms), 24 by 14 grid, %d seeded puzzles per set:\n", gw::PuzzlesPerSet);
  std::printf("%-8s %16s %12s %8s\n", "set", "ConstructPuzzle", "plain scan", "ratio");
  for (const gw::EntrySet& set : gw::Sets) {
    auto& m = reporter.medians[set.name];
    // A command-line filter can leave out either benchmark; such a set gets no row.
    if (m.count("ConstructPuzzle") == 0 || m.count("PlainScan") == 0) continue;
    // Above 1 the plain scan is the slower: 6 ms against 2 ms prints 3.0x.
    std::printf("%-8s %16.4f %12.4f %7.1fx\n", set.name, m["ConstructPuzzle"], m["PlainScan"],
                m["PlainScan"] / m["ConstructPuzzle"]);
  }
  benchmark::Shutdown();
  return 0;
}
