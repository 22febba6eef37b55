// The printed Across and Down lists: each clue's number and text, word-wrapped on its lines.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engines/pages/page_model.h"

namespace gw {

constexpr int ClueLines = 120;  // room of one printed list
constexpr int ClueWidth = 36;

// One printed list of clues: lines 1 to ClueLines of ClueWidth characters each.
struct ClueColumn {
  std::array<std::string, ClueLines + 1> lines;  // 0 unused
  int count = 0;                                 // lines used so far
  bool full = false;                             // a clue found no room; reported once per list
};

// What the clue layout could not do.
enum class LayoutProblem { WordTooLong, ColumnFull };

void ClearClueColumn(ClueColumn& column);
// Lays the clue's number and text, word-wrapped on up to four lines, onto the next lines of
// column. A word too long for a line ends the clue there; a full column is reported for the
// first clue that finds no room.
std::optional<LayoutProblem> AddClue(const PageClue& clue, ClueColumn& column);

inline const char* const ClueTooLongMessage = "Clue contains a word which is too long!";
inline const char* const ClueListFullMessage = "The clue list is full: the clues that follow are left out!";
// The message that tells the user of a problem.
const char* LayoutProblemMessage(LayoutProblem problem);

}  // namespace gw
