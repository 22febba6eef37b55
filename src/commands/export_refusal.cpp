#include "commands/export_refusal.h"

#include "printing/page_model.h"

namespace gw {

std::string ExportRefusal(const PuzzleState& puzzle) {
  // The name of an entry in every message; the screen's Noun is not set up without a screen.
  const std::string noun = "number";
  const PrintCheck check = CheckPrintable(puzzle);
  switch (check.Refusal) {
    case PrintRefusal::None:
      return "";
    case PrintRefusal::NoEntries:
      return "No " + noun + "s have been entered yet!";
    case PrintRefusal::OneEntry:
      return "Only one " + noun + " has been entered so far!";
    case PrintRefusal::MissingClue:
      return puzzle.Entries[check.Entry].Text.str() + " does not have a clue.";
    case PrintRefusal::NothingPlaced:
      return "No " + noun + "s have been placed in the grid!";
  }
  return "";
}

}  // namespace gw
