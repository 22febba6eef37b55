// Small logic puzzles for the tests, drawn as rows of digits, with a count of their solutions
// by brute force: every answer of each entry's length tried, apart from the solver.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/puzzle/puzzle.h"

namespace gw::test {

// A puzzle whose grid is the rows (a full stop for a blank square) and whose entries are the
// runs of two or more digits, across then down, with the clues given by reference ("1 Across").
// The entries stand in the table row by row, as printing orders them.
Puzzle LogicPuzzle(const std::vector<std::string>& rows, const std::map<std::string, std::string>& clues);

// The index of the entry a reference names, by the grid's own numbering; 0 for none.
int EntryNamed(const Puzzle& puzzle, const std::string& reference);

// The solutions up to limit, each the answers of the entries in table order (empty for one
// not placed): every
// clue holds, the crossings agree, no answer starts with 0, and a clue that is no logic clue
// gives the stored answer.
std::vector<std::vector<std::string>> BruteSolutions(const Puzzle& puzzle, int limit = 2);

}  // namespace gw::test
