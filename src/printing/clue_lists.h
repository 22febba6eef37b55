// Clue numbers in reading order of the start squares, and the printed Across and Down lists.
#pragma once

#include <array>
#include <string>

namespace gw {

constexpr int ClueLines = 120;  // room of one printed list
constexpr int ClueWidth = 36;

// One printed list of clues: lines 1 to ClueLines of ClueWidth characters each.
struct ClueColumn {
  std::array<std::string, ClueLines + 1> Lines;  // 0 unused
  int Count = 0;                                 // lines used so far
  bool Full = false;                             // a clue found no room; told once per list
};

// Sorts Entries 1 to EntryCount, stably, by Row and then Col; unplaced entries come first.
void OrderEntries();
// Numbers the distinct start squares 1, 2, ... in table order; unplaced entries keep their ClueNo.
void NumberClues();
void ClearClueColumn(ClueColumn& column);
// Lays entry i's number and clue, word-wrapped on up to four lines, onto the next lines of column.
void AddClue(int i, ClueColumn& column);

inline const char* const ClueTooLongMessage = "Clue contains a word which is too long!";
inline const char* const ClueListFullMessage = " The clue list is full: the clues that follow are left out! ";

}  // namespace gw
