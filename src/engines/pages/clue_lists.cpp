#include "engines/pages/clue_lists.h"

#include <algorithm>

namespace gw {
namespace {

constexpr int FirstLineEnd = 31;  // characters of a clue on its first line
constexpr int LineRoom = 32;      // and on each further line
constexpr int MaxLinesPerClue = 4;
constexpr int TextStart = 5;  // position of the clue's text on every line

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

// A clue that finds no room; the list is reported full only the first time.
std::optional<LayoutProblem> NoRoom(ClueColumn& column) {
  if (column.full) return std::nullopt;
  column.full = true;
  return LayoutProblem::ColumnFull;
}

}  // namespace

void ClearClueColumn(ClueColumn& column) {
  for (int l = 1; l <= ClueLines; ++l) column.lines[l] = std::string(ClueWidth, ' ');
}

std::optional<LayoutProblem> AddClue(const PageClue& clue, ClueColumn& column) {
  if (column.count >= ClueLines) return NoRoom(column);
  const std::string& text = clue.text;
  const int length = static_cast<int>(text.size());
  PutNumber(column.lines[column.count + 1], clue.number);
  int start = 1;
  int end = FirstLineEnd;
  for (int used = 0; used < MaxLinesPerClue; ++used) {
    if (column.count >= ClueLines) return NoRoom(column);
    std::string& line = column.lines[++column.count];
    if (length <= end) {
      PutText(line, text, start, length);
      return std::nullopt;
    }
    const int cut = BreakPosition(text, start, end);
    if (cut == 0) return LayoutProblem::WordTooLong;
    PutText(line, text, start, cut);
    start = cut + 1;
    end = cut + LineRoom;
  }
  return std::nullopt;
}

const char* LayoutProblemMessage(LayoutProblem problem) {
  return problem == LayoutProblem::WordTooLong ? ClueTooLongMessage : ClueListFullMessage;
}

}  // namespace gw
