/*
 * Builds the printouts as strings of code page 437 bytes, line by line, each page closed by a form
 * feed. For the blank puzzle, the clues of both directions are merged into table order and laid
 * into two columns, which are then printed side by side below the grid picture. Problems met on
 * the way are collected beside the bytes and do not stop the page. The solution needs no clue
 * layout and reads the squares directly from the model.
 */
#include "engines/pages/text_pages.h"

#include <algorithm>

namespace gw {
namespace {

constexpr char Shade = '\xB1';
constexpr const char* LineEnd = "\r\n";
constexpr const char* PageEnd = "\f\r\n";

// The three rows of a used square: corners, edges and a blank middle.
constexpr const char* BoxRows[3] = {"\xDA\xC4\xBF", "\xB3 \xB3", "\xC0\xC4\xD9"};

void AddLine(std::string& page, const std::string& line) { page += line + LineEnd; }

// The title is padded or cut to exactly 40 characters, so that "Name:" starts in the same column
// whatever its length.
std::string TitleLine(const std::string& title) {
  std::string line = title;
  line.resize(40, ' ');
  return line + "Name:                   Form:" + std::string(11, ' ');
}

// The number's first digit replaces the top-left corner, a second one the edge beside it.
void WriteClueNumber(GridPicture& picture, int x, int y, int clueNo) {
  const std::string digits = std::to_string(clueNo);
  // Square (x, y) has its top-left corner at row 3y - 2, column 3x - 2, counted from 0. Clue 12 in
  // square (2, 1) thus puts '1' at row 1, column 4 and '2' at column 5.
  std::string& row = picture[static_cast<std::size_t>(3 * y - 2)];
  row[static_cast<std::size_t>(3 * x - 2)] = digits[0];
  if (clueNo > 9) row[static_cast<std::size_t>(3 * x - 1)] = digits[1];
}

// The clues of both lists in table order, so that the problems come in the order of the entries.
std::vector<std::pair<const PageClue*, bool>> InTableOrder(const PageModel& model) {
  // The pointers lead into the model's own lists, so the model must outlive the result.
  std::vector<std::pair<const PageClue*, bool>> clues;  // the clue, and whether it is across
  for (const PageClue& clue : model.across) clues.emplace_back(&clue, true);
  for (const PageClue& clue : model.down) clues.emplace_back(&clue, false);
  // Being stable, the sort keeps an across clue before a down clue of the same entry.
  std::stable_sort(clues.begin(), clues.end(),
                   [](const auto& a, const auto& b) { return a.first->entry < b.first->entry; });
  return clues;
}

}  // namespace

GridPicture BuildGridPicture(const PageModel& model) {
  // Everything starts as shade, so unused squares and the one-character frame need no drawing of
  // their own. A width of 15 gives rows of 47 characters.
  GridPicture picture(static_cast<std::size_t>(3 * model.height + 2),
                      std::string(static_cast<std::size_t>(3 * model.width + 2), Shade));
  for (int y = 1; y <= model.height; ++y) {
    for (int x = 1; x <= model.width; ++x) {
      const PageSquare& square = model.At(x, y);
      if (square.used)
        for (int r = 0; r < 3; ++r) picture[static_cast<std::size_t>(3 * y - 2 + r)].replace(3 * x - 2, 3, BoxRows[r]);
      // The number goes in after the box, whose top edge would otherwise overwrite it.
      if (square.clueNo != 0) WriteClueNumber(picture, x, y, square.clueNo);
    }
  }
  return picture;
}

std::string BlankPuzzlePage(const PageModel& model, const ClueColumn& across, const ClueColumn& down) {
  std::string page;
  AddLine(page, TitleLine(model.title));
  AddLine(page, " ");
  for (const std::string& row : BuildGridPicture(model)) AddLine(page, row + " ");
  AddLine(page, " ");
  AddLine(page, "Across Clues:" + std::string(27, ' ') + "Down Clues:");
  const std::string noLine(ClueWidth, ' ');
  for (int l = 1; l <= std::max(across.count, down.count); ++l) {
    // Lines count from 1. When the across list is the shorter one, blanks of ClueWidth stand in
    // for it and keep the down clues in their column.
    AddLine(page, (l <= across.count ? across.lines[l] : noLine) + "    " + (l <= down.count ? down.lines[l] : noLine));
  }
  return page + PageEnd;
}

TextPage BlankPuzzleText(const PageModel& model) {
  ClueColumn across;
  ClueColumn down;
  ClearClueColumn(across);
  ClearClueColumn(down);
  TextPage page;
  for (const auto& [clue, isAcross] : InTableOrder(model)) {
    if (const auto problem = AddClue(*clue, isAcross ? across : down)) page.problems.push_back(*problem);
  }
  // The page is put together only after the last clue, when both columns have their final counts.
  page.bytes = BlankPuzzlePage(model, across, down);
  return page;
}

std::string SolutionText(const PageModel& model) {
  std::string page;
  AddLine(page, "Solution for: " + model.title);
  AddLine(page, " ");
  for (int y = 1; y <= model.height; ++y) {
    std::string line = "   ";
    // Each square takes two characters, so the character of square x stands at index 2x + 2, the
    // first at 4.
    for (int x = 1; x <= model.width; ++x) line += std::string(" ") + model.At(x, y).character;
    AddLine(page, line + " ");
  }
  return page + PageEnd;
}

}  // namespace gw
