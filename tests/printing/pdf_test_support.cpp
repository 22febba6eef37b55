/*
 * Builds fonts, clues, puzzles and page models whose sizes can be worked out by hand.
 * FortyEntryPuzzle starts from the puzzle of a new session and takes its clues from FortyClue;
 * PrintedModel orders a puzzle in place before building its model.
 */
#include "printing/pdf_test_support.h"

#include <cstdio>

#include "printing/print_test_support.h"
#include "support/temp_directory.h"

namespace gw::test {

FontMetrics EvenMetrics(double advance) {
  FontMetrics metrics;
  metrics.advance.fill(advance);
  return metrics;
}

std::string FortyClue(char dir, int k) {
  char token[8];
  std::snprintf(token, sizeof token, "%c%02d", dir, k);
  const char* const words[] = {"seven", "times", "eight", "minus", "the", "number", "of", "days", "in", "a", "week"};
  std::string clue = token;
  const std::string end = std::string(" z") + token;
  for (int w = 0;; ++w) {
    const std::string word = std::string(" ") + words[w % 11];
    // The closing token is counted before a word is added, so it always fits whole within MaxClue.
    if (clue.size() + word.size() + end.size() > MaxClue) break;
    clue += word;
  }
  return clue + end;
}

void FortyEntryPuzzle(Puzzle& puzzle) {
  puzzle = StartSession().puzzle;
  puzzle.GridWidth = 24;
  puzzle.GridHeight = 14;
  puzzle.Title = "Forty";
  int i = 0;
  for (int k = 0; k < 20; ++k) {
    const std::string digits = std::to_string(100 + 37 * k).substr(0, 3);
    // The last entry across starts at column 13 and ends at 15, short of the entries down, which
    // begin at 17.
    PutEntry(puzzle, ++i, digits, 1 + 4 * (k % 4), 1 + 2 * (k / 4), 'A', FortyClue('A', k + 1));
  }
  for (int k = 0; k < 20; ++k) {
    const std::string digits = std::to_string(10 + 4 * k).substr(0, 2);
    // The last one starts in row 13 and its two digits end in row 14, the bottom of the grid.
    PutEntry(puzzle, ++i, digits, 17 + 2 * (k % 4), 1 + 3 * (k / 4), 'D', FortyClue('D', k + 1));
  }
}

PageModel PrintedModel(Puzzle& puzzle) {
  PreparePrintOrder(puzzle);
  return BuildPageModel(puzzle);
}

std::filesystem::path Saved(const std::filesystem::path& path, const std::string& bytes) {
  WriteBytes(path, bytes);
  return path;
}

}  // namespace gw::test
