// Times the PDF of the largest puzzle: 24 by 14 squares, 40 entries whose clues fill the text
// printout's four lines, blank pages and solution, drawn into memory.
#include <benchmark/benchmark.h>

#include <string>

#include "engines/pages/pdf_pages.h"

namespace gw {
namespace {

// A clue of the text printout's full four lines: 96 characters broken at blanks.
std::string FourLineClue(int k) {
  std::string clue = "Clue " + std::to_string(k) + ":";
  const char* const words[] = {"seven", "times", "eight", "minus", "the", "number", "of", "days", "in", "a", "week"};
  for (int w = 0; clue.size() + 7 <= 96; ++w) clue += std::string(" ") + words[(w + k) % 11];
  return clue;
}

// Twenty entries across on the odd rows and twenty down on the right, as a full puzzle might hold them.
PageModel LargestPuzzle() {
  PageModel model;
  model.title = "Forty numbers of the week";
  model.width = 24;
  model.height = 14;
  model.squares.resize(24 * 14);
  int number = 0;
  for (int k = 0; k < 20; ++k) {
    const int col = 1 + 4 * (k % 4), row = 1 + 2 * (k / 4);
    for (int i = 0; i < 3; ++i) model.At(col + i, row) = {true, static_cast<char>('0' + (k + i) % 10), 0};
    model.At(col, row).clueNo = ++number;
    model.across.push_back({number, FourLineClue(number), number});
  }
  for (int k = 0; k < 20; ++k) {
    const int col = 17 + 2 * (k % 4), row = 1 + 3 * (k / 4);
    for (int i = 0; i < 2; ++i) model.At(col, row + i) = {true, static_cast<char>('0' + (k + i) % 10), 0};
    model.At(col, row).clueNo = ++number;
    model.down.push_back({number, FourLineClue(number), number});
  }
  return model;
}

void PdfOfTheLargestPuzzle(benchmark::State& state) {
  const PageModel model = LargestPuzzle();
  const PdfOptions options{{"a4", 595.276, 841.89}, true, true};
  for (auto _ : state) {
    const Outcome<PdfResult> pdf = RenderPdf(model, options);
    if (!pdf.ok()) {
      state.SkipWithError(pdf.message().c_str());
      return;
    }
    benchmark::DoNotOptimize(pdf->bytes.data());
  }
}

BENCHMARK(PdfOfTheLargestPuzzle)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace gw
