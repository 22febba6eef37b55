#include "printing/clue_lists.h"

#include <algorithm>

#include "puzzle/puzzle_state.h"
#include "toolkit/boxes.h"

namespace gw {
namespace {

constexpr int FirstLineEnd = 31;  // characters of a clue on its first line
constexpr int LineRoom = 32;      // and on each further line
constexpr int MaxLinesPerClue = 4;
constexpr int TextStart = 5;      // position of the clue's text on every line

int TableSize() { return std::clamp(Puzzle.EntryCount, 0, MaxEntries); }

// Copies characters from..to (from 1) of clue to the line's positions from TextStart on.
void PutText(std::string& line, const std::string& clue, int from, int to) {
  const int count = std::min(to - from + 1, ClueWidth - TextStart + 1);
  line.replace(TextStart - 1, count, clue, from - 1, count);
}

void PutNumber(std::string& line, int clueNo) {
  const std::string number = (std::to_string(clueNo) + ".").substr(0, TextStart - 1);
  line.replace(0, number.size(), number);
}

// The position (from 1) after which the line that starts at start and may run to end is broken;
// 0 when no blank lies inside the line.
int BreakPosition(const std::string& clue, int start, int end) {
  if (clue[end - 1] == ' ') return end;
  for (int k = end - 1; k > start; --k)
    if (clue[k - 1] == ' ') return k;
  return 0;
}

// True when the column has room for one more line; tells the user once when it has none.
bool HasRoom(ClueColumn& column) {
  if (column.Count < ClueLines) return true;
  if (!column.Full) {
    column.Full = true;
    MessageBox(ClueListFullMessage);
  }
  return false;
}

}  // namespace

void OrderEntries() {
  const auto first = Puzzle.Entries.begin() + 1;
  std::stable_sort(first, first + TableSize(), [](const Entry& a, const Entry& b) {
    return a.Row != b.Row ? a.Row < b.Row : a.Col < b.Col;
  });
}

void NumberClues() {
  int next = 1;
  for (int i = 1; i <= TableSize(); ++i) {
    Entry& entry = Puzzle.Entries[i];
    if (entry.Col == 0 || entry.Row == 0) continue;
    const Entry& before = Puzzle.Entries[i - 1];
    if (next > 1 && before.Col == entry.Col && before.Row == entry.Row) {
      entry.ClueNo = before.ClueNo;
    } else {
      entry.ClueNo = static_cast<std::uint8_t>(next++);
    }
  }
}

void ClearClueColumn(ClueColumn& column) {
  for (int l = 1; l <= ClueLines; ++l) column.Lines[l] = std::string(ClueWidth, ' ');
}

void AddClue(int i, ClueColumn& column) {
  if (!HasRoom(column)) return;
  const std::string& clue = Puzzle.Entries[i].Clue.str();
  const int length = static_cast<int>(clue.size());
  PutNumber(column.Lines[column.Count + 1], Puzzle.Entries[i].ClueNo);
  int start = 1;
  int end = FirstLineEnd;
  for (int used = 0; used < MaxLinesPerClue; ++used) {
    if (!HasRoom(column)) return;
    std::string& line = column.Lines[++column.Count];
    if (length <= end) {
      PutText(line, clue, start, length);
      return;
    }
    const int cut = BreakPosition(clue, start, end);
    if (cut == 0) {
      MessageBox(ClueTooLongMessage);
      return;
    }
    PutText(line, clue, start, cut);
    start = cut + 1;
    end = cut + LineRoom;
  }
}

}  // namespace gw
