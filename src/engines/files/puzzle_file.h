// The puzzle file: the lines that carry a puzzle between runs, written and read
// without any screen, so that Save, Load and the rescue file share one format.
#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "base/puzzle/puzzle.h"
#include "base/toolkit/outcome.h"

namespace gw {

// Room enough for the largest puzzle file (40 entries of the longest texts, any numbers).
constexpr std::size_t PuzzleFileCapacity = 8192;

// Writes the file bytes of puzzle into buffer and returns their number, with fileName
// standing in line 5. Allocates nothing and never throws, so the hangup path may use it.
std::size_t FormatPuzzleFile(const Puzzle& puzzle, std::string_view fileName, char* buffer, std::size_t capacity);
// The file bytes of puzzle as Save writes them.
std::string PuzzleFileText(const Puzzle& puzzle);

// Reads a puzzle file into the file fields of record. Succeeds when the file is whole and valid,
// else fails with the message that refuses it (without box padding); record is then of no use. A text longer
// than the puzzle holds (a file edited by hand) is cut, and told in cuts where given, one line
// each naming the file's line.
Status ReadPuzzleFile(std::istream& in, Puzzle& record, std::vector<std::string>* cuts = nullptr);

// Reads only the six lines before the entries (sizes, count, screen mode, file name, title)
// into record, as ReadPuzzleFile reads them; or the message that refuses them.
Status ReadPuzzleHeader(std::istream& in, Puzzle& record);

// Copies the fields that a puzzle file carries from one record to another.
void TakePuzzleFile(const Puzzle& from, Puzzle& to);

}  // namespace gw
