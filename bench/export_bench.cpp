// Times the whole export of a 24 by 14 puzzle of 40 entries to each format: read, order, render
// and write, in this process and as the separate process a folder loop starts; and the PDF
// export as a process side by side with the ipuz export.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "commands/commands.h"
#include "engines/files/puzzle_store.h"
#include "support/classroom_puzzle.h"

extern char** environ;

namespace gw {
namespace {

const char* const Formats[] = {"pdf", "ipuz", "txt", "html"};

// A folder holding the classroom puzzle as CLASS.GWF, made once and entered.
struct BenchFolder {
  BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "gridwise-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return;
    path = pattern;
    std::filesystem::current_path(path);
    ok = WritePuzzleAt("CLASS.GWF", test::ClassroomPuzzle()).ok();
  }
  ~BenchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  std::filesystem::path path;
  bool ok = false;
};

BenchFolder& Folder() {
  static BenchFolder folder;
  return folder;
}

std::string Output(const benchmark::State& state) { return std::string("class.") + Formats[state.range(0)]; }

void ExportInProcess(benchmark::State& state) {
  if (!Folder().ok) return state.SkipWithError("no puzzle file");
  const Arguments args = {"class", Output(state)};
  for (auto _ : state)
    if (RunExportCommand(args) != 0) return state.SkipWithError("the export failed");
  state.SetLabel(Formats[state.range(0)]);
}

// One export as a user's loop runs it: start the program, wait for it to end.
bool ExportProcess(const std::string& output) {
  const char* argv[] = {GRIDWISE_BUILT_BINARY, "export", "class", output.c_str(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int started = posix_spawn(&child, argv[0], &actions, nullptr, const_cast<char**>(argv), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  return started == 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void ExportAsProcess(benchmark::State& state) {
  if (!Folder().ok) return state.SkipWithError("no puzzle file");
  const std::string output = Output(state);
  for (auto _ : state)
    if (!ExportProcess(output)) return state.SkipWithError("the program failed");
  state.SetLabel(Formats[state.range(0)]);
}

double SecondsOf(const std::string& output) {
  const auto start = std::chrono::steady_clock::now();
  if (!ExportProcess(output)) return -1;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The PDF and the ipuz export as processes, turn about, so that both meet the same load of a
// shared machine; the counters are the mean of each and their ratio.
void PdfAgainstIpuzAsProcesses(benchmark::State& state) {
  if (!Folder().ok) return state.SkipWithError("no puzzle file");
  double pdf = 0, ipuz = 0;
  for (auto _ : state) {
    const double onePdf = SecondsOf("class.pdf");
    const double oneIpuz = SecondsOf("class.ipuz");
    if (onePdf < 0 || oneIpuz < 0) return state.SkipWithError("the program failed");
    pdf += onePdf;
    ipuz += oneIpuz;
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["pdf_ms"] = pdf / runs * 1e3;
  state.counters["ipuz_ms"] = ipuz / runs * 1e3;
  state.counters["ratio"] = pdf / ipuz;
}

void EachFormat(benchmark::internal::Benchmark* b) {
  for (int i = 0; i < static_cast<int>(std::size(Formats)); ++i) b->Arg(i);
  b->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
}

// Real time: the output is flushed to disk, as Save flushes it, and that is waiting, not work.
BENCHMARK(ExportInProcess)->Apply(EachFormat);
BENCHMARK(ExportAsProcess)->Apply(EachFormat);
BENCHMARK(PdfAgainstIpuzAsProcesses)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace gw
