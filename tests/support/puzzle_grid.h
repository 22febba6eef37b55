// Setting up a puzzle for a test from rows of text, and reading the grid back the same way.
// In the rows a full stop stands for a blank square.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "base/puzzle/puzzle.h"

namespace gw::test {

// Grid size and squares; rows not given, and squares past a row's end, are blank.
void SetGrid(Puzzle& puzzle, int width, int height, const std::vector<std::string>& rows = {});
// The active grid, one text per row.
std::vector<std::string> GridRows(const Puzzle& puzzle);
// EntryCount and the texts of entries 1 on; every placement cleared.
void SetEntries(Puzzle& puzzle, const std::vector<std::string>& texts);
// Where entry e lies, as "A 1 3" (direction, column, row) or "N".
std::string Placement(const Puzzle& puzzle, int e);

}  // namespace gw::test

namespace gw {

// How a failed comparison shows a puzzle: its fields, the entries that are set and every
// row of the grid, found by gtest beside the type.
void PrintTo(const Puzzle& puzzle, std::ostream* out);

}  // namespace gw
