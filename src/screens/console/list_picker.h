// A list of lines with one chosen, moved by the arrow and page keys: the screens that let the
// user pick one of many (Load's saved puzzles, Print's printers) give it their rows, their
// place and their colours.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace gw {

struct PickerColours {
  int text = 0, back = 0;              // the rows' blanks and the lines not chosen
  int chosenText = 0, chosenBack = 0;  // the chosen line
};

// Where the list stands in the active window: its first row's first cell, how many lines are
// shown at once and how wide each row is blanked; a line is shown as lineOf gives it.
struct PickerPlace {
  int left = 1, top = 1, rows = 1, room = 0;
};

// What Up and Down do at the list's ends: stop there, or go round to the other end.
enum class PickerEnds { Stop, GoRound };

struct ListPicker {
  PickerPlace place;
  PickerColours colours;
  PickerEnds ends = PickerEnds::Stop;
  std::function<std::string(std::size_t)> lineOf;
  // Draws what the screen shows beside the list for the chosen line (may be empty); called
  // after each drawing of the rows, with the rows' colours set.
  std::function<void(std::size_t)> besideList;
};

// Shows count lines, the first chosen, and reads keys until Return takes the chosen one or
// Esc takes none. Up, Down, PgUp, PgDn, Home and End move; the chosen line stays in sight.
// Nothing is cleared on leaving: the screen does that.
std::optional<std::size_t> PickFromList(const ListPicker& picker, std::size_t count);

}  // namespace gw
