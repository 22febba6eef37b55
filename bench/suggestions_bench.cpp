// Times the clue suggestions for a whole puzzle: what F3 costs at a reply, and what gridwise
// clues costs for 40 entries, short ones and ones of the full 24 digits.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "engines/suggestions/clue_suggestions.h"

namespace gw {
namespace {

std::vector<std::string> Entries(int shortest, int longest) {
  std::mt19937 random(20261225);
  std::uniform_int_distribution<int> length(shortest, longest), digit(0, 9), first(1, 9);
  std::vector<std::string> entries;
  for (int i = 0; i < 40; ++i) {
    std::string entry(1, static_cast<char>('0' + first(random)));
    for (int n = length(random); static_cast<int>(entry.size()) < n;) entry += static_cast<char>('0' + digit(random));
    entries.push_back(entry);
  }
  return entries;
}

void SuggestForAPuzzle(benchmark::State& state) {
  const std::vector<std::string> entries = state.range(0) == 0 ? Entries(2, 6) : Entries(24, 24);
  for (auto _ : state)
    for (const std::string& entry : entries) benchmark::DoNotOptimize(SuggestClues(entry, 3));
  state.SetLabel(state.range(0) == 0 ? "40 entries of 2-6 digits" : "40 entries of 24 digits");
}

BENCHMARK(SuggestForAPuzzle)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gw
