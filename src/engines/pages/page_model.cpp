/*
 * Turns a puzzle into the page model that the printouts are drawn from, and decides beforehand
 * whether there is anything to print. Numbering sorts the puzzle's own entries table, so it has to
 * run before the model is built, which copies the clue numbers as it finds them. The check hands
 * back a reason and an entry index, and the two message functions turn these into text against the
 * same puzzle.
 */
#include "engines/pages/page_model.h"

#include <algorithm>

#include "base/toolkit/utilities.h"

namespace gw {
namespace {

// The table is used from index 1, and clamping keeps a count out of range from running the loops
// past its end.
int TableSize(const Puzzle& puzzle) { return std::clamp(puzzle.EntryCount, 0, MaxEntries); }

}  // namespace

void PreparePrintOrder(Puzzle& puzzle) {
  const auto first = puzzle.Entries.begin() + 1;
  // Stable, so entries that start in the same square keep their order in the table.
  std::stable_sort(first, first + TableSize(puzzle),
                   [](const Entry& a, const Entry& b) { return a.Row != b.Row ? a.Row < b.Row : a.Col < b.Col; });
  int next = 1;
  for (int i = 1; i <= TableSize(puzzle); ++i) {
    Entry& entry = puzzle.Entries[i];
    if (entry.Col == 0 || entry.Row == 0) continue;
    const Entry& before = puzzle.Entries[i - 1];
    // Sorting has put entries with the same start next to each other, so a look at the one before
    // is enough: starts at row 1, columns 1, 1 and 3 get 1, 1 and 2. Until a number has been given
    // out there is none to share, which also keeps the unused entry 0 out of it.
    if (next > 1 && before.Col == entry.Col && before.Row == entry.Row) {
      entry.ClueNo = before.ClueNo;
    } else {
      entry.ClueNo = static_cast<std::uint8_t>(next++);
    }
  }
}

PageModel BuildPageModel(const Puzzle& puzzle) {
  PageModel model;
  model.title = puzzle.Title.str();
  model.width = std::clamp(puzzle.GridWidth, 0, MaxGridWidth);
  model.height = std::clamp(puzzle.GridHeight, 0, MaxGridHeight);
  // Width and height must be set by now, since At works out its index from the width.
  model.squares.resize(static_cast<std::size_t>(model.width * model.height));
  for (int x = 1; x <= model.width; ++x) {
    for (int y = 1; y <= model.height; ++y) {
      PageSquare& square = model.At(x, y);
      square.character = puzzle.Grid[x][y];
      square.used = square.character != ' ';
    }
  }
  for (int i = 1; i <= TableSize(puzzle); ++i) {
    const Entry& entry = puzzle.Entries[i];
    const bool inGrid = entry.Col >= 1 && entry.Row >= 1 && entry.Col <= model.width && entry.Row <= model.height;
    if (inGrid && entry.ClueNo != 0) model.At(entry.Col, entry.Row).clueNo = entry.ClueNo;
    if (entry.Dir == 'A') model.across.push_back({entry.ClueNo, entry.Clue.str(), i});
    if (entry.Dir == 'D') model.down.push_back({entry.ClueNo, entry.Clue.str(), i});
  }
  return model;
}

PageModel CutToUsedSquares(const PageModel& model) {
  const UsedBox box = BoxOfUsed(model.width, model.height, [&](int x, int y) { return model.At(x, y).used; });
  // A left of 0 means that no square is used.
  if (box.left == 0) return model;
  PageModel cut = model;
  cut.width = box.Width();
  cut.height = box.Height();
  // Offsets add up over repeated cuts: a left of 3 cut again from column 2 gives 3 + 2 - 1 = 4.
  cut.left = model.left + box.left - 1;
  cut.top = model.top + box.top - 1;
  cut.squares.clear();
  // Rows outside, columns inside, the order in which At reads the squares.
  for (int y = box.top; y <= box.bottom; ++y)
    for (int x = box.left; x <= box.right; ++x) cut.squares.push_back(model.At(x, y));
  return cut;
}

PrintCheck CheckPrintable(const Puzzle& puzzle) {
  if (puzzle.EntryCount == 0) return {PrintRefusal::NoEntries};
  if (puzzle.EntryCount == 1) return {PrintRefusal::OneEntry};
  bool anyPlaced = false;
  for (int i = 1; i <= TableSize(puzzle); ++i) {
    const Entry& entry = puzzle.Entries[i];
    if (!entry.Placed()) continue;
    anyPlaced = true;
    // The first placed entry without a clue ends the check; entries not placed may lack one.
    if (entry.Clue.empty()) return {PrintRefusal::MissingClue, i};
  }
  return anyPlaced ? PrintCheck{} : PrintCheck{PrintRefusal::NothingPlaced};
}

std::string RefusalText(const Puzzle& puzzle, const PrintCheck& check) {
  switch (check.refusal) {
    case PrintRefusal::None: return "";
    case PrintRefusal::NoEntries: return NoEntriesText();
    case PrintRefusal::OneEntry: return "Only one " + Noun + " has been entered so far!";
    // The index holds only while the table has not been sorted again since the check.
    case PrintRefusal::MissingClue: return puzzle.Entries[check.entry].Text.str() + " does not have a clue.";
    case PrintRefusal::NothingPlaced: return "No " + Noun + "s have been placed in the grid!";
  }
  return "";
}

std::string FullRefusalText(const Puzzle& puzzle, const PrintCheck& check) {
  if (check.refusal != PrintRefusal::MissingClue) return RefusalText(puzzle, check);
  std::vector<std::string> missing;
  for (int i = 1; i <= TableSize(puzzle); ++i) {
    const Entry& entry = puzzle.Entries[i];
    if (entry.Placed() && entry.Clue.empty()) missing.push_back(entry.Text.str());
  }
  // With a single entry missing its clue, the singular wording fits.
  if (missing.size() < 2) return RefusalText(puzzle, check);
  return ListedText(missing) + " do not have a clue.";
}

}  // namespace gw
