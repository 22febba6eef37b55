// Puzzles for the file tests: the small Sums puzzle and a full one.
#pragma once

#include <string>
#include <vector>

#include "screens/session/session.h"

namespace gw::test {

// A fresh session on the 5 by 3 puzzle Sums, unsaved, printed once, on a colour screen (no
// file name yet).
void MakeSumsPuzzle(Session& session);
// The lines of Sums saved under the name sums, without their line ends.
std::vector<std::string> SumsLines();
// Lines joined, each ended by eol.
std::string JoinLines(const std::vector<std::string>& lines, const std::string& eol = "\r\n");

// A fresh session, unsaved, on 40 entries on a 24 by 14 grid, with blanks around texts and
// code page 437 accents, every direction, clue numbers up to 255 and a grid full of different characters.
void MakeFullPuzzle(Session& session);

}  // namespace gw::test
