#include "screens/files/saved_list.h"

#include <algorithm>

#include "screens/console/boxes.h"
#include "screens/console/console.h"
#include "screens/console/keys.h"

namespace gw {
namespace {

constexpr int HeadingRow = 8;
constexpr int FirstRow = 10;
constexpr int ShownRows = 13;  // rows 10 to 22
constexpr int HintRow = 24;
constexpr std::size_t NameRoom = 36;

struct ListView {
  const std::vector<SavedPuzzle>& puzzles;
  std::size_t nameWidth = 0, lineWidth = 0;
  int first = 0, chosen = 0;
};

std::string ShownName(const SavedPuzzle& puzzle) { return puzzle.baseName.substr(0, NameRoom); }

ListView ViewOf(const std::vector<SavedPuzzle>& puzzles) {
  ListView view{puzzles};
  std::size_t titleWidth = 0;
  for (const SavedPuzzle& puzzle : puzzles) {
    view.nameWidth = std::max(view.nameWidth, ShownName(puzzle).size());
    titleWidth = std::max(titleWidth, puzzle.title.size());
  }
  view.lineWidth = 1 + view.nameWidth + 2 + titleWidth + 1;
  return view;
}

std::string LineOf(const ListView& view, int i) {
  const SavedPuzzle& puzzle = view.puzzles[static_cast<std::size_t>(i)];
  std::string line = " " + ShownName(puzzle);
  line.resize(1 + view.nameWidth + 2, ' ');
  line += puzzle.title;
  line.resize(view.lineWidth, ' ');
  return line;
}

// The "3 of 20" of a list longer than its rows, so that the user knows there is more.
std::string PlaceText(const ListView& view) {
  const int count = static_cast<int>(view.puzzles.size());
  if (count <= ShownRows) return "";
  return "   " + std::to_string(view.chosen + 1) + " of " + std::to_string(count);
}

void DrawRows(const Palette& palette, const ListView& view) {
  const int count = static_cast<int>(view.puzzles.size());
  for (int row = 0; row < ShownRows; ++row) {
    const int i = view.first + row;
    SetTextColour(palette.text);
    SetBackColour(palette.back);
    WriteLineAt(2, FirstRow + row, "");
    if (i >= count) continue;
    if (i == view.chosen) {
      SetTextColour(White);
      SetBackColour(Cyan);
    }
    WriteAt(2, FirstRow + row, LineOf(view, i));
  }
  SetTextColour(palette.text);
  SetBackColour(palette.back);
  WriteLineAt(2, HintRow, "\x18 \x19 to choose, <RETURN> to load, Esc to leave" + PlaceText(view));
}

// Moves the choice for an extended key, keeping it in sight; false for a key that does nothing.
bool Move(ListView& view, unsigned char key) {
  const int last = static_cast<int>(view.puzzles.size()) - 1;
  const int steps[][2] = {{KeyUp, -1},          {KeyDown, 1},         {KeyPgUp, -ShownRows},
                          {KeyPgDn, ShownRows}, {KeyHome, -last - 1}, {KeyEnd, last + 1}};
  for (const auto& [code, step] : steps) {
    if (key != code) continue;
    view.chosen = std::clamp(view.chosen + step, 0, last);
    view.first = std::clamp(view.first, view.chosen - ShownRows + 1, view.chosen);
    return true;
  }
  return false;
}

}  // namespace

std::optional<SavedPuzzle> ChooseSavedPuzzle(const Palette& palette, const std::string& heading,
                                             const std::vector<SavedPuzzle>& puzzles) {
  if (puzzles.empty()) return std::nullopt;
  SetWindow(1, 1, ScreenWidth, ScreenHeight);
  CursorOff();
  SetTextColour(palette.text);
  WriteLineAt(2, HeadingRow, heading);
  ListView view = ViewOf(puzzles);
  DrawRows(palette, view);
  std::optional<SavedPuzzle> chosen;
  for (;;) {
    const unsigned char key = ReadKey();
    if (key == 0 && Move(view, ReadKey())) {
      DrawRows(palette, view);
    } else if (key == KeyReturn) {
      chosen = puzzles[static_cast<std::size_t>(view.chosen)];
      break;
    } else if (key == KeyEsc) {
      break;
    }
  }
  ClearArea(1, HeadingRow, ScreenWidth - 1, ScreenHeight - HeadingRow, palette.back);
  return chosen;
}

}  // namespace gw
