// A puzzle: its entries, grid, title and file name, and the resets of each part.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace gw {

// A text with a fixed maximum length: storing a longer one keeps its first characters.
template <std::size_t Max>
class BoundedText {
 public:
  static constexpr std::size_t MaxLength = Max;
  BoundedText() = default;
  BoundedText(const std::string& s) { *this = s; }             // NOLINT: texts convert freely
  BoundedText(const char* s) : BoundedText(std::string(s)) {}  // NOLINT
  BoundedText& operator=(const std::string& s) {
    value_ = s.substr(0, Max);
    return *this;
  }
  BoundedText& operator=(const char* s) { return *this = std::string(s); }
  operator const std::string&() const { return value_; }  // NOLINT
  const std::string& str() const { return value_; }
  std::size_t size() const { return value_.size(); }
  bool empty() const { return value_.empty(); }
  char operator[](std::size_t i) const { return value_[i]; }
  bool operator==(const BoundedText&) const = default;
  friend bool operator==(const BoundedText& a, const std::string& b) { return a.value_ == b; }
  friend bool operator==(const BoundedText& a, const char* b) { return a.value_ == b; }

 private:
  std::string value_;
};

constexpr int MaxEntries = 40;
constexpr int MaxGridWidth = 24;
constexpr int MaxGridHeight = 14;
constexpr int MinGridSize = 3;  // the smallest side, across or down
constexpr std::size_t MaxTitle = 38;
constexpr std::size_t MaxEntryText = 24;
constexpr std::size_t MaxClue = 96;
constexpr std::size_t MaxFileName = 255;
constexpr std::uint8_t MonochromeScreen = 1;
constexpr std::uint8_t ColourScreen = 2;

// What an entry is called in every text that names one.
inline const std::string Noun = "number";
inline const std::string NounCap = "Number";

// One answer of the puzzle, its place in the grid and its clue.
struct Entry {
  // NOLINTBEGIN(readability-identifier-naming): named as the puzzle file names its fields
  BoundedText<MaxEntryText> Text;
  int Col = 0;
  int Row = 0;
  char Dir = 0;  // 'A' across, 'D' down, 'N' not placed
  std::uint8_t ClueNo = 0;
  BoundedText<MaxClue> Clue;
  // NOLINTEND(readability-identifier-naming)
  bool Placed() const { return Dir == 'A' || Dir == 'D'; }
  bool operator==(const Entry&) const = default;
};

struct Puzzle {
  // NOLINTBEGIN(readability-identifier-naming): named as the puzzle file names its fields
  std::array<Entry, MaxEntries + 1> Entries{};  // 1 to 40; 0 unused
  // Column first, both from 1; a blank is an empty square.
  std::array<std::array<char, MaxGridHeight + 1>, MaxGridWidth + 1> Grid{};
  int GridWidth = 0;
  int GridHeight = 0;
  int EntryCount = 0;
  BoundedText<MaxTitle> Title;
  BoundedText<MaxFileName> FileName;  // base name followed by ".TT"; empty without a file
  // The kind of screen chosen at start-up: saved with the puzzle, and taken from its file by Load.
  std::uint8_t ScreenMode = 0;
  // NOLINTEND(readability-identifier-naming)
  // Whole: a field added above is compared with the rest.
  bool operator==(const Puzzle&) const = default;
};

// The resets, over all 40 records and all 24 x 14 squares.
void ClearPlacements(Puzzle& puzzle);
void ClearGrid(Puzzle& puzzle);
void ClearFit(Puzzle& puzzle);
// No entries, title or file name, and the largest grid.
void ResetPuzzle(Puzzle& puzzle);

// The box of used squares, columns left to right and rows top to bottom; all 0 on an
// empty grid.
struct UsedBox {
  int left = 0, top = 0, right = 0, bottom = 0;
  int Width() const { return right - left + (left == 0 ? 0 : 1); }
  int Height() const { return bottom - top + (top == 0 ? 0 : 1); }
};

// The box of the squares (x, y), from 1, of a width by height grid for which used(x, y) holds.
template <class Used>
UsedBox BoxOfUsed(int width, int height, Used used) {
  UsedBox box;
  for (int y = 1; y <= height; ++y)
    for (int x = 1; x <= width; ++x) {
      if (!used(x, y)) continue;
      if (box.left == 0) box = UsedBox{x, y, x, y};
      box.left = std::min(box.left, x);
      box.right = std::max(box.right, x);
      box.bottom = y;
    }
  return box;
}

// Entries among 1 to EntryCount that lie in the grid.
int PlacedCount(const Puzzle& puzzle);

// "No numbers have been entered yet!"; the message is the text in the blanks of its box.
std::string NoEntriesText();
std::string NoEntriesMessage();

}  // namespace gw
