/*
 * Runs a scrolling list in one loop, where a key either ends it with a result or changes the
 * chosen index. The first visible index then follows the choice, and the rows are redrawn from
 * both. That state lives only for one call.
 */
#include "screens/console/list_picker.h"

#include <algorithm>

#include "screens/console/boxes.h"
#include "screens/console/console.h"
#include "screens/console/keys.h"

namespace gw {
namespace {

struct PickerState {
  int count = 0, first = 0, chosen = 0;
};

void DrawRows(const ListPicker& picker, const PickerState& state) {
  const PickerPlace& place = picker.place;
  const PickerColours& colours = picker.colours;
  for (int row = 0; row < place.rows; ++row) {
    const int k = state.first + row;
    SetTextColour(colours.text);
    SetBackColour(colours.back);
    // Blanking first keeps a shorter line from leaving the tail of a longer one, and empties rows
    // past the end.
    WriteAt(place.left, place.top + row, std::string(static_cast<std::size_t>(place.room), ' '));
    if (k >= state.count) continue;
    if (k == state.chosen) {
      SetTextColour(colours.chosenText);
      SetBackColour(colours.chosenBack);
    }
    WriteAt(place.left, place.top + row, picker.lineOf(static_cast<std::size_t>(k)));
  }
  SetTextColour(colours.text);
  SetBackColour(colours.back);
  if (picker.besideList) picker.besideList(static_cast<std::size_t>(state.chosen));
}

// Moves the choice for an extended key, keeping it in sight; false for a key that does nothing.
bool Move(const ListPicker& picker, PickerState& state, unsigned char key) {
  const int last = state.count - 1, page = picker.place.rows;
  const bool round = picker.ends == PickerEnds::GoRound;
  if (round && key == KeyUp && state.chosen == 0) key = KeyEnd;
  if (round && key == KeyDown && state.chosen == last) key = KeyHome;
  const int steps[][2] = {{KeyUp, -1},     {KeyDown, 1},         {KeyPgUp, -page},
                          {KeyPgDn, page}, {KeyHome, -last - 1}, {KeyEnd, last + 1}};
  for (const auto& [code, step] : steps) {
    if (key != code) continue;
    state.chosen = std::clamp(state.chosen + step, 0, last);
    // Scrolls no further than needed: with 5 rows, first 0 and chosen now 7, the lower bound 3
    // becomes first. The place must have at least one row, or the bounds would cross.
    state.first = std::clamp(state.first, state.chosen - page + 1, state.chosen);
    return true;
  }
  return false;
}

}  // namespace

std::optional<std::size_t> PickFromList(const ListPicker& picker, std::size_t count) {
  if (count == 0) return std::nullopt;
  PickerState state{static_cast<int>(count)};
  DrawRows(picker, state);
  for (;;) {
    const unsigned char key = ReadKey();
    // The code after a 0 is read even when Move ignores it, or the next pass would take it for a
    // plain key.
    if (key == 0 && Move(picker, state, ReadKey())) {
      DrawRows(picker, state);
    } else if (key == KeyReturn) {
      return static_cast<std::size_t>(state.chosen);
    } else if (key == KeyEsc) {
      return std::nullopt;
    }
  }
}

}  // namespace gw
