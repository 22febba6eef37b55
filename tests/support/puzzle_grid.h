// Setting up a puzzle for a test from rows of text, and reading the grid back the same way.
// In the rows a full stop stands for a blank square.
#pragma once

#include <string>
#include <vector>

namespace gw::test {

// Grid size and squares; rows not given, and squares past a row's end, are blank.
void SetGrid(int width, int height, const std::vector<std::string>& rows = {});
// The active grid, one text per row.
std::vector<std::string> GridRows();
// EntryCount and the texts of entries 1 on; every placement cleared.
void SetEntries(const std::vector<std::string>& texts);
// Where entry e lies, as "A 1 3" (direction, column, row) or "N".
std::string Placement(int e);

}  // namespace gw::test
