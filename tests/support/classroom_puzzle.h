// A full-size puzzle as a teacher makes one: 40 entries constructed on a 24 by 14 grid, every one
// placed, with clues that wrap, carry accents and look like markup. Header-only, so that the
// benchmarks build it as the tests do.
#pragma once

#include <array>
#include <string>

#include "base/puzzle/puzzle.h"
#include "engines/construction/search.h"
#include "support/plain_fit.h"

namespace gw::test {

// clang-format off
inline constexpr std::array<const char*, MaxEntries> ClassroomEntries = {
    "9790",  "39",     "20",    "133",    "39584",  "652",   "8205",  "94454", "91",    "87983",
    "65",    "888080", "108",   "05469",  "5162",   "167",   "400769", "72247", "104",  "9029",
    "115",   "06",     "292245", "55",    "19526",  "154",   "644507", "0615", "90589", "1418",
    "335169", "357",   "71866", "73372",  "874",    "906460", "79",    "43",    "9432",  "97530",
};
// clang-format on

// The clue of the entry at i (from 1) of ClassroomEntries, code page 437.
inline std::string ClassroomClue(int i) {
  switch (i) {
    case 1: return "Caf\x82 bill in pence";  // an accent beyond ASCII
    case 2: return "<b>5</b> & \"6\"";       // text that must never turn into markup
    case 3: return "The number of pupils in the whole school when every class is full, less the teachers";
    default:
      return "Clue " + std::to_string(i) + ": a number of " +
             std::to_string(std::string(ClassroomEntries[i - 1]).size()) + " digits";
  }
}

// The puzzle as construction leaves it: longest entries first, no clue numbers yet.
inline Puzzle ClassroomPuzzle() {
  Puzzle puzzle;
  puzzle.GridWidth = MaxGridWidth;
  puzzle.GridHeight = MaxGridHeight;
  puzzle.EntryCount = MaxEntries;
  puzzle.Title = "Class 5 \x82 sums";
  puzzle.FileName = "CLASS.TT";
  puzzle.ScreenMode = 2;
  for (int i = 1; i <= MaxEntries; ++i) {
    puzzle.Entries[i].Text = ClassroomEntries[i - 1];
    puzzle.Entries[i].Clue = ClassroomClue(i);
  }
  SortEntries(puzzle);
  plain::Construct(puzzle);
  return puzzle;
}

}  // namespace gw::test
