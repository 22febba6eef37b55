// What a printout shows, apart from how it is drawn: the text printer, the PDF and the exports
// are renderings of this one value, built from a puzzle without any screen.
#pragma once

#include <string>
#include <vector>

#include "base/puzzle/puzzle.h"

namespace gw {

struct PageSquare {
  bool used = false;     // holds a character of an entry
  char character = ' ';  // code page 437; blank for a square not used
  int clueNo = 0;        // the number in its top-left corner, 0 for none
};

struct PageClue {
  int number = 0;
  std::string text;  // code page 437
  int entry = 0;     // its place in the entries table, which is the print order
};

struct PageModel {
  std::string title;  // code page 437
  int width = 0;
  int height = 0;
  std::vector<PageSquare> squares;  // row by row, Width x Height
  std::vector<PageClue> across;     // in print order
  std::vector<PageClue> down;
  // The puzzle's column and row of square (1, 1): past 1 where the grid has been cut.
  int left = 1;
  int top = 1;

  // Square (x, y), both from 1.
  const PageSquare& At(int x, int y) const { return squares[(y - 1) * width + (x - 1)]; }
  PageSquare& At(int x, int y) { return squares[(y - 1) * width + (x - 1)]; }
};

// Sorts the entries by start square and numbers the clues, as printing the blank puzzle does;
// the Print command applies it to the puzzle itself, an export to its own copy.
void PreparePrintOrder(Puzzle& puzzle);

// The page model of puzzle as it stands (call PreparePrintOrder first for printed numbers).
PageModel BuildPageModel(const Puzzle& puzzle);

// The columns and rows from the first to the last that hold a used square; a model without
// one stays whole.
PageModel CutToUsedSquares(const PageModel& model);

// Why a puzzle cannot be printed, in the order the Print command tests it.
enum class PrintRefusal { None, NoEntries, OneEntry, MissingClue, NothingPlaced };
struct PrintCheck {
  PrintRefusal refusal = PrintRefusal::None;
  int entry = 0;  // the entry without a clue
};
PrintCheck CheckPrintable(const Puzzle& puzzle);
// The message of a refusal, for Print and export alike, without the blanks of a box and
// uncut. Empty for None.
std::string RefusalText(const Puzzle& puzzle, const PrintCheck& check);
// RefusalText, but a missing clue names every placed entry without one, as an export tells it
// to a teacher who mends them all at once.
std::string FullRefusalText(const Puzzle& puzzle, const PrintCheck& check);

}  // namespace gw
