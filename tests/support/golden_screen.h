// Whole-screen goldens: the 80 by 25 screen written out as it should look, every character and
// every colour, and compared cell by cell with what the program shows. Each is a file,
// tests/<folder>/goldens/<name>.screen, of 25 rows of characters (as their Unicode forms), then
// 25 rows of 80 letters, one a cell, and then its legend: a line for each letter that the map
// uses, naming its colours in the PC's names ("g = light green on blue", "o = yellow on black").
//
//   const test::GoldenFile Home{"shell", "home_colour", test::ColourLegend};
//   EXPECT_TRUE(test::ScreenIs(Home));
//
// A character row may leave out its trailing blanks; a colour row has all 80 letters. A blank
// shows only its background, so a blank cell matches any letter of that background. A screen
// that differs fails with the golden and the screen side by side, the rows that differ marked
// and their columns pointed at, and the screen written out as a golden file; a missing file
// fails with the screen written out to start it from. With GRIDWISE_UPDATE_GOLDENS=1, ScreenIs
// writes the file of a screen that differs instead, and says so; the letters it writes are
// those the file had where they still fit, else those of the test's legend.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/console/terminal.h"

namespace gw::test {

// A letter of a colour map and the colours it stands for (PC colour numbers).
struct Paint {
  char letter;
  int fg, bg;
};
using Legend = std::vector<Paint>;

// A golden as its text.
struct Golden {
  std::string text;     // 25 rows, a newline after each, a first newline skipped
  std::string colours;  // the same for the colour map
  Legend legend;
};

// A golden kept in tests/<folder>/goldens/<name>.screen (an absolute folder stands for itself).
// The file's own legend says what its letters mean; this one gives the letters of a new file
// and of colours new to a file (support/golden_test.h has the program's legends).
struct GoldenFile {
  std::string folder, name;
  Legend legend;
};

// One cell as it is shown: its character as UTF-8 and its colours (-1: the terminal's own).
struct SeenCell {
  std::string ch = " ";
  int fg = -1, bg = -1;
};
using SeenScreen = std::vector<std::vector<SeenCell>>;  // rows of cells

// The console's screen now, cell by cell.
ScreenCells ConsoleCells();
// The cells of the in-memory screen, each byte as its Unicode form.
SeenScreen Seen(const ScreenCells& cells);

// The number of cells in which the screen differs from the golden; -1 for a faulty golden.
int DifferingCells(const SeenScreen& screen, const Golden& golden);
::testing::AssertionResult Matches(const SeenScreen& screen, const Golden& golden);
// The console's screen now against the golden.
::testing::AssertionResult ScreenIs(const Golden& golden);

// The same for a golden file; -1 for a missing file.
int DifferingCells(const SeenScreen& screen, const GoldenFile& file);
::testing::AssertionResult Matches(const SeenScreen& screen, const GoldenFile& file);
// The console's screen now against the file, or into it under GRIDWISE_UPDATE_GOLDENS=1.
::testing::AssertionResult ScreenIs(const GoldenFile& file);

}  // namespace gw::test
