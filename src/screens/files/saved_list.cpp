/*
 * Lays saved puzzles out as two aligned columns, name and title, and lets the user pick one
 * through the shared list picker. The widths are measured once over the whole list, then each line
 * is built on demand from them when the picker asks for it. The picked index leads back to the
 * puzzle, which is returned as a copy.
 */
#include "screens/files/saved_list.h"

#include <algorithm>

#include "screens/console/boxes.h"
#include "screens/console/console.h"
#include "screens/console/list_picker.h"

namespace gw {
namespace {

constexpr int HeadingRow = 8;
constexpr int FirstRow = 10;
constexpr int ShownRows = 13;  // rows 10 to 22
constexpr int HintRow = 24;
constexpr std::size_t NameRoom = 36;

struct ListView {
  // A reference, not a copy: the caller's vector must outlive the view.
  const std::vector<SavedPuzzle>& puzzles;
  std::size_t nameWidth = 0, lineWidth = 0;
};

std::string ShownName(const SavedPuzzle& puzzle) { return puzzle.baseName.substr(0, NameRoom); }

ListView ViewOf(const std::vector<SavedPuzzle>& puzzles) {
  ListView view{puzzles};
  std::size_t titleWidth = 0;
  for (const SavedPuzzle& puzzle : puzzles) {
    view.nameWidth = std::max(view.nameWidth, ShownName(puzzle).size());
    titleWidth = std::max(titleWidth, puzzle.title.size());
  }
  // One blank at each edge and two between the columns: a longest name of 8 and a longest title of
  // 20 give 32.
  view.lineWidth = 1 + view.nameWidth + 2 + titleWidth + 1;
  return view;
}

std::string LineOf(const ListView& view, std::size_t i) {
  const SavedPuzzle& puzzle = view.puzzles[i];
  std::string line = " " + ShownName(puzzle);
  // Pads a short name so that all titles start in the same column, 11 blanks and letters in when
  // the longest name has 8.
  line.resize(1 + view.nameWidth + 2, ' ');
  line += puzzle.title;
  line.resize(view.lineWidth, ' ');
  return line;
}

// The "3 of 20" of a list longer than its rows, so that the user knows there is more.
std::string PlaceText(const ListView& view, std::size_t chosen) {
  const std::size_t count = view.puzzles.size();
  if (count <= static_cast<std::size_t>(ShownRows)) return "";
  return "   " + std::to_string(chosen + 1) + " of " + std::to_string(count);
}

ListPicker PickerOf(const Palette& palette, const ListView& view) {
  ListPicker picker;
  picker.place = {.left = 2, .top = FirstRow, .rows = ShownRows, .room = ScreenWidth - 1};
  picker.colours = {.text = palette.text, .back = palette.back, .chosenText = White, .chosenBack = Cyan};
  // Both callbacks hold the view by reference, so the picker may be used only while that view
  // lives.
  picker.lineOf = [&view](std::size_t i) { return LineOf(view, i); };
  picker.besideList = [&view](std::size_t chosen) {
    WriteLineAt(2, HintRow, "\x18 \x19 to choose, <RETURN> to load, Esc to leave" + PlaceText(view, chosen));
  };
  return picker;
}

}  // namespace

std::optional<SavedPuzzle> ChooseSavedPuzzle(const Palette& palette, const std::string& heading,
                                             const std::vector<SavedPuzzle>& puzzles) {
  if (puzzles.empty()) return std::nullopt;
  SetWindow(1, 1, ScreenWidth, ScreenHeight);
  CursorOff();
  SetTextColour(palette.text);
  WriteLineAt(2, HeadingRow, heading);
  const ListView view = ViewOf(puzzles);
  const std::optional<std::size_t> chosen = PickFromList(PickerOf(palette, view), puzzles.size());
  ClearArea(1, HeadingRow, ScreenWidth - 1, ScreenHeight - HeadingRow, palette.back);
  if (!chosen) return std::nullopt;
  return puzzles[*chosen];
}

}  // namespace gw
