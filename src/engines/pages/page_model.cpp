#include "engines/pages/page_model.h"

#include <algorithm>

#include "base/toolkit/utilities.h"

namespace gw {
namespace {

int TableSize(const Puzzle& puzzle) { return std::clamp(puzzle.EntryCount, 0, MaxEntries); }

}  // namespace

void PreparePrintOrder(Puzzle& puzzle) {
  const auto first = puzzle.Entries.begin() + 1;
  std::stable_sort(first, first + TableSize(puzzle), [](const Entry& a, const Entry& b) {
    return a.Row != b.Row ? a.Row < b.Row : a.Col < b.Col;
  });
  int next = 1;
  for (int i = 1; i <= TableSize(puzzle); ++i) {
    Entry& entry = puzzle.Entries[i];
    if (entry.Col == 0 || entry.Row == 0) continue;
    const Entry& before = puzzle.Entries[i - 1];
    if (next > 1 && before.Col == entry.Col && before.Row == entry.Row) {
      entry.ClueNo = before.ClueNo;
    } else {
      entry.ClueNo = static_cast<std::uint8_t>(next++);
    }
  }
}

PageModel BuildPageModel(const Puzzle& puzzle) {
  PageModel model;
  model.Title = puzzle.Title.str();
  model.Width = std::clamp(puzzle.GridWidth, 0, MaxGridWidth);
  model.Height = std::clamp(puzzle.GridHeight, 0, MaxGridHeight);
  model.Squares.resize(static_cast<std::size_t>(model.Width * model.Height));
  for (int x = 1; x <= model.Width; ++x) {
    for (int y = 1; y <= model.Height; ++y) {
      PageSquare& square = model.At(x, y);
      square.Character = puzzle.Grid[x][y];
      square.Used = square.Character != ' ';
    }
  }
  for (int i = 1; i <= TableSize(puzzle); ++i) {
    const Entry& entry = puzzle.Entries[i];
    const bool inGrid = entry.Col >= 1 && entry.Row >= 1 && entry.Col <= model.Width && entry.Row <= model.Height;
    if (inGrid && entry.ClueNo != 0) model.At(entry.Col, entry.Row).ClueNo = entry.ClueNo;
    if (entry.Dir == 'A') model.Across.push_back({entry.ClueNo, entry.Clue.str(), i});
    if (entry.Dir == 'D') model.Down.push_back({entry.ClueNo, entry.Clue.str(), i});
  }
  return model;
}

PageModel CutToUsedSquares(const PageModel& model) {
  const UsedBox box = BoxOfUsed(model.Width, model.Height, [&](int x, int y) { return model.At(x, y).Used; });
  if (box.left == 0) return model;
  PageModel cut = model;
  cut.Width = box.Width();
  cut.Height = box.Height();
  cut.Left = model.Left + box.left - 1;
  cut.Top = model.Top + box.top - 1;
  cut.Squares.clear();
  for (int y = box.top; y <= box.bottom; ++y)
    for (int x = box.left; x <= box.right; ++x) cut.Squares.push_back(model.At(x, y));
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
    if (entry.Clue.empty()) return {PrintRefusal::MissingClue, i};
  }
  return anyPlaced ? PrintCheck{} : PrintCheck{PrintRefusal::NothingPlaced};
}

std::string RefusalText(const Puzzle& puzzle, const PrintCheck& check) {
  switch (check.Refusal) {
    case PrintRefusal::None:
      return "";
    case PrintRefusal::NoEntries:
      return NoEntriesText();
    case PrintRefusal::OneEntry:
      return "Only one " + Noun + " has been entered so far!";
    case PrintRefusal::MissingClue:
      return puzzle.Entries[check.Entry].Text.str() + " does not have a clue.";
    case PrintRefusal::NothingPlaced:
      return "No " + Noun + "s have been placed in the grid!";
  }
  return "";
}

std::string FullRefusalText(const Puzzle& puzzle, const PrintCheck& check) {
  if (check.Refusal != PrintRefusal::MissingClue) return RefusalText(puzzle, check);
  std::vector<std::string> missing;
  for (int i = 1; i <= TableSize(puzzle); ++i) {
    const Entry& entry = puzzle.Entries[i];
    if (entry.Placed() && entry.Clue.empty()) missing.push_back(entry.Text.str());
  }
  if (missing.size() < 2) return RefusalText(puzzle, check);
  return ListedText(missing) + " do not have a clue.";
}

}  // namespace gw
