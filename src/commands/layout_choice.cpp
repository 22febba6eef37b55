/*
 * Reads the layout options into a LayoutChoice, lays a puzzle out by it and tells the result in
 * words. LayOut sets the grid size, sorts the entries, runs the quick construction or the longer
 * search, cuts the grid if asked and last mends the references between clues. LayoutSummary then
 * reads the finished puzzle, so it reports the cut grid. While the longer search runs, a
 * FitProgressLine shows its progress on a terminal.
 */
#include "commands/layout_choice.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "commands/new_command.h"
#include "engines/construction/fit_all.h"
#include "engines/construction/left_out.h"
#include "engines/construction/search.h"
#include "engines/logic/clue_references.h"
#include "engines/pages/pdf_pages.h"

namespace gw {
namespace {

// After a second, the share of the work done on standard error, where that is a terminal,
// written again only when the figure changes; the line is cleared when the fit ends.
class FitProgressLine {
 public:
  FitProgressLine() : start_(std::chrono::steady_clock::now()), shown_(isatty(STDERR_FILENO) == 1) {}
  ~FitProgressLine() {
    // The blanks cover the 15 characters of "Fitting... 100%", and the last return puts the cursor
    // at the start for whatever is written next.
    if (written_) std::fputs("\r                      \r", stderr);
  }
  bool operator()(long done, long effort) {
    if (!shown_ || std::chrono::steady_clock::now() - start_ < std::chrono::seconds(1)) return true;
    // No effort counts as finished, which also avoids a division by zero; 1 of 3 shows 33.
    const long percent = effort > 0 ? std::clamp(100 * done / effort, 0L, 100L) : 100;
    if (percent == percent_) return true;
    percent_ = percent;
    std::fprintf(stderr, "\rFitting... %3ld%%", percent);
    std::fflush(stderr);
    written_ = true;
    return true;
  }

 private:
  std::chrono::steady_clock::time_point start_;
  bool shown_;
  bool written_ = false;
  // Starts at a figure that cannot occur, so that even 0% is written the first time.
  long percent_ = -1;  // the figure on the line
};

}  // namespace

std::string GridSizeRange() {
  const std::string least = std::to_string(MinGridSize);
  return least + " to " + std::to_string(MaxGridWidth) + " across, " + least + " to " + std::to_string(MaxGridHeight) +
         " down";
}

std::string GridSizeText(int width, int height) { return std::to_string(width) + "x" + std::to_string(height); }

std::string LargestGridSize() { return GridSizeText(MaxGridWidth, MaxGridHeight); }

Status TakeFitOption(const std::string& value, LayoutChoice& choice) {
  if (value != "all" && value != "quick") return Failure{"--fit takes all or quick"};
  choice.quick = value == "quick";
  return {};
}

Status TakeSizeOption(const std::string& value, LayoutChoice& choice) {
  // Set for auto too, so that LayOut searches in the largest grid rather than the puzzle's own.
  choice.sized = true;
  choice.autoSize = value == "auto";
  // Starts from the largest grid each time: after "--size 10x10 --size auto" nothing of the 10 is
  // left. On a bad value choice is already changed, so the caller must drop it.
  choice.width = MaxGridWidth;
  choice.height = MaxGridHeight;
  if (choice.autoSize || ParseGridSize(value, choice.width, choice.height)) return {};
  return Failure{"--size takes WxH (" + GridSizeRange() + ") or auto"};
}

Status TakeEffortOption(const std::string& value, LayoutChoice& choice) {
  // At most three digits, so std::stoi can neither throw nor overflow. Anything else becomes 0 and
  // fails the range: "007" is 7, "+5" and "1000" are refused. A MostEffort above 999 would need a
  // longer limit here.
  const bool digits = !value.empty() && value.size() <= 3 && value.find_first_not_of("0123456789") == std::string::npos;
  const int times = digits ? std::stoi(value) : 0;
  if (times >= 1 && times <= MostEffort) {
    choice.effort = times;
    return {};
  }
  return Failure{"--effort takes a whole number from 1 to " + std::to_string(MostEffort)};
}

std::string EffortHelp(int column) {
  const std::string option = "  --effort N";
  // The size is cast to int so that a small column gives a negative number, not a huge one: the
  // option is 12 characters, so column 16 gives 4 blanks and column 10 gives -2, raised to 1.
  return option + std::string(static_cast<std::size_t>(std::max(1, column - static_cast<int>(option.size()))), ' ') +
         "the search for a layout N times as long (1 to " + std::to_string(MostEffort) + ", 1 unless given)\n";
}

// On failure the puzzle is already sorted and perhaps resized, so the caller must not keep it.
Status LayOut(Puzzle& puzzle, const LayoutChoice& choice) {
  // Taken before the sort and the new layout, as KeepReferences needs the old state to compare
  // with.
  const Puzzle before = puzzle;
  if (choice.sized) {
    puzzle.GridWidth = choice.width;
    puzzle.GridHeight = choice.height;
  }
  // Longest first as Create sorts, each entry keeping where it lies.
  std::stable_sort(puzzle.Entries.begin() + 1, puzzle.Entries.begin() + 1 + puzzle.EntryCount,
                   [](const Entry& a, const Entry& b) { return a.Text.size() > b.Text.size(); });
  // Made after the size is set, so it names the width that was really tried.
  const Failure nothing{"no answer is short enough to lie across a grid " + std::to_string(puzzle.GridWidth) + " wide"};
  if (choice.quick) {
    // Construction starts from an empty grid, without the old places.
    ClearFit(puzzle);
    if (ConstructPuzzle(puzzle) == FitResult::NothingFits) return nothing;
  } else {
    // Declared outside the callback and captured by reference: the figure last shown lives in this
    // one object, which outlasts the search and clears the line when the block ends.
    FitProgressLine line;
    FitAllOptions options;
    options.effort = DefaultFitEffort * choice.effort;
    options.paper = SystemPaper();
    options.progress = [&line](long done, long effort) { return line(done, effort); };
    FitAll(puzzle, options);
    // Only a grid with nothing in it is a failure; entries left out are told by LayoutSummary.
    if (PlacedCount(puzzle) == 0)
      return Failure{"no answer is short enough to lie across or down a grid of " +
                     GridSizeText(puzzle.GridWidth, puzzle.GridHeight)};
  }
  if (choice.autoSize) ShrinkToUsedBox(puzzle);
  // New clue numbers: "3 Across reversed" goes on naming the same answer.
  KeepReferences(before, puzzle);
  return {};
}

std::string LayoutSummary(const Puzzle& puzzle) {
  std::string summary = "Placed " + std::to_string(PlacedCount(puzzle)) + " of " + std::to_string(puzzle.EntryCount) +
                        " numbers in a " + GridSizeText(puzzle.GridWidth, puzzle.GridHeight) + " grid.\n";
  // Gathered apart, so that the second line is dropped when every entry has its place.
  std::string unplaced;
  for (int i = 1; i <= puzzle.EntryCount; ++i)
    if (!puzzle.Entries[i].Placed())
      unplaced += (unplaced.empty() ? "" : ", ") + puzzle.Entries[i].Text.str() + " (" +
                  LeftOutText(WhyLeftOut(puzzle, i)) + ")";
  if (!unplaced.empty()) summary += "Not placed: " + unplaced + "\n";
  return summary;
}

}  // namespace gw
