/*
 * Compares entries by the set of byte values in their texts, to tell why one is not in the grid.
 * WhyLeftOut matches against the entries placed now, while SomeLayoutMayPlaceMore borrows its
 * length test but matches against every other entry, as another layout could place those too. The
 * grid's squares are never read, so NoCrossingPlace is what remains when the other two reasons
 * fail.
 */
#include "engines/construction/left_out.h"

#include <algorithm>
#include <bitset>

namespace gw {
namespace {

std::bitset<256> CharactersOf(const std::string& text) {
  std::bitset<256> characters;
  // Where char is signed, a byte above 127 would without the cast become a huge index, and set
  // would throw.
  for (const char c : text) characters.set(static_cast<unsigned char>(c));
  return characters;
}

}  // namespace

LeftOutReason WhyLeftOut(const Puzzle& puzzle, int e) {
  const std::string text = puzzle.Entries[e].Text.str();
  std::bitset<256> placed;
  bool anyPlaced = false;
  for (int i = 1; i <= puzzle.EntryCount; ++i) {
    if (i == e || !puzzle.Entries[i].Placed()) continue;
    anyPlaced = true;
    placed |= CharactersOf(puzzle.Entries[i].Text.str());
  }
  // The longer side decides: in a grid 15 wide and 10 high, a text of 12 passes, as it can still
  // lie across.
  if (text.size() > static_cast<std::size_t>(std::max(puzzle.GridWidth, puzzle.GridHeight)))
    return LeftOutReason::LongerThanGrid;
  // With nothing placed there is nothing to cross, so no digit tells anything.
  if (anyPlaced && (CharactersOf(text) & placed).none()) return LeftOutReason::NoSharedDigit;
  return LeftOutReason::NoCrossingPlace;
}

bool SomeLayoutMayPlaceMore(const Puzzle& puzzle) {
  const bool nonePlaced = PlacedCount(puzzle) == 0;
  for (int e = 1; e <= puzzle.EntryCount; ++e) {
    if (puzzle.Entries[e].Placed() || WhyLeftOut(puzzle, e) == LeftOutReason::LongerThanGrid) continue;
    if (nonePlaced) return true;
    const std::bitset<256> digits = CharactersOf(puzzle.Entries[e].Text.str());
    for (int i = 1; i <= puzzle.EntryCount; ++i)
      if (i != e && (CharactersOf(puzzle.Entries[i].Text.str()) & digits).any()) return true;
  }
  return false;
}

std::string LeftOutText(LeftOutReason reason) {
  switch (reason) {
    case LeftOutReason::LongerThanGrid: return "longer than the grid";
    case LeftOutReason::NoSharedDigit: return "shares no digit with any placed " + Noun;
    case LeftOutReason::NoCrossingPlace: return "no crossing place left";
  }
  return "";
}

}  // namespace gw
